#include "content/world/TrackWayPoints.h"
#include "content/world/WorldModels.h"
#include "content/world/WorldParts.h"
#include "content/world/WorldTemplates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Outline.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/effects/OccludedObjectsFader.h"
#include "gameplay/world/rides/Ferris.h"
#include "gameplay/world/rides/FerrisBox.h"
#include "gameplay/world/rides/Slide.h"
#include "gameplay/world/rides/Train.h"
#include "gameplay/world/rides/Trampoline.h"

namespace WorldTemplates {

namespace {

using namespace WorldModels;

/// Points along the slide's chute and the train's lap that its carriage drives through.
constexpr int kChutePoints = 8;
constexpr int kLapPoints = 14;
/// Where a baby's figure sits, over the top of the sled and the engine's seat.
constexpr float kSledSeat = 0.25f;
constexpr float kEngineSeat = 0.95f;
/// Degrees a second the wheel turns.
constexpr float kWheelSpeed = 25;
constexpr float kHintOverGondola = 1.5f;
/// Riders hop off this far beyond the end of the chute, and beside the end of the lap.
constexpr float kSlideExitGap = 2.5f;
constexpr float kTrainExitGap = 3;

/// The track under `ride`, its points in order as children of `doPath`, and the authoring step that reads them.
void LayTrack(TrackRide& ride, const std::vector<Vec3>& points) {
    ride.doPath = &ride.Object().AddChild("doPath");
    for (const Vec3& point : points) ride.doPath->AddChild("point", point);
    ride.Object().Add<TrackWayPoints>().ride = &ride;
}

}  // namespace

const TemplateOf<Slide>& SlideRide() {
    static const TemplateOf<Slide> slide("Slide", [](SceneObject& root) {
        WorldParts::Model(root, SlideFrame);
        WorldParts::MakeUsable(root, {0, 3, -2}, {6, 6, 17});
        Slide& ride = root.Add<Slide>();
        ride.tutorialKey = Effector::TutorialKey::SLIDE;
        ride.train = &root.AddChild("train", ChuteAt(0.03f));
        WorldParts::Model(*ride.train, Sled);
        ride.sitPos = &ride.train->AddChild("sitPos", {0, kSledSeat, 0});
        std::vector<Vec3> chute;
        for (int k = 1; k <= kChutePoints; ++k) chute.push_back(ChuteAt(static_cast<float>(k) / kChutePoints));
        LayTrack(ride, chute);
        ride.outPos = &root.AddChild("outPos", {0, 0, ChuteAt(1).z + kSlideExitGap});
        WorldParts::Highlight(ride, 10.5f);
    });
    return slide;
}

const TemplateOf<Train>& ToyTrain() {
    static const TemplateOf<Train> train("ToyTrain", [](SceneObject& root) {
        WorldParts::Model(root, TrainTrack);
        WorldParts::MakeUsable(root, {0, 1.5f, 0}, {6, 3, 5});
        Train& ride = root.Add<Train>();
        ride.tutorialKey = Effector::TutorialKey::TRAIN;
        // The engine stands at its station, the ride's own position, where it comes back to.
        ride.train = &root.AddChild("train");
        ride.train->SetLocalEuler({0, 90, 0});
        WorldParts::Model(*ride.train, Locomotive);
        ride.sitPos = &ride.train->AddChild("sitPos", {0, kEngineSeat, -0.55f});
        std::vector<Vec3> lap;
        for (int k = 1; k <= kLapPoints; ++k) lap.push_back(TrackAt(kTrainLap * k / kLapPoints));
        LayTrack(ride, lap);
        // Off the end of the lap, outside the oval.
        const Vec3 end = TrackAt(kTrainLap);
        ride.outPos = &root.AddChild("outPos", end + Normalized(end - kTrackCentre) * kTrainExitGap);
        WorldParts::Highlight(ride, 5);
    });
    return train;
}

const TemplateOf<Trampoline>& TrampolineRide() {
    static const TemplateOf<Trampoline> trampoline("Trampoline", [](SceneObject& root) {
        WorldParts::Model(root, TrampolineFrame);
        WorldParts::MakeUsable(root, {0, 1, 0}, {7, 2, 7});
        Trampoline& ride = root.Add<Trampoline>();
        ride.tutorialKey = Effector::TutorialKey::TRAMPOLINE;
        ride.destination = &root.AddChild("destination", {0, 0, 14});
        // Slow off the mat, quick at the top, slow onto the ground.
        ride.curve = Curve{{0, 0}, {0.25f, 0.2f}, {0.75f, 0.8f}, {1, 1}};
        WorldParts::Highlight(ride, 4.5f);
    });
    return trampoline;
}

const TemplateOf<Ferris>& FerrisWheel() {
    static const TemplateOf<Ferris> wheel("FerrisWheel", [](SceneObject& root) {
        WorldParts::Model(root, WheelStand);
        Ferris& ferris = root.Add<Ferris>();
        ferris.speed = kWheelSpeed;
        ferris.ferrisPivot = &root.AddChild("ferrisPivot", {0, kHubHeight, 0});
        WorldParts::Model(*ferris.ferrisPivot, Wheel);
        SceneObject& exit = root.AddChild("outPos1", {4, 0, 5.5f});
        // One hint for all the gondolas, over the one at the bottom where riders board.
        Ref<SceneObject> hint;
        for (int k = 0; k < kGondolas; ++k) {
            // The first hangs at the far right (+X), and the rest go round from there: one is at the bottom.
            const float angle = 2 * kPi * k / kGondolas;
            const Vec3 at{std::cos(angle) * kWheelRadius, std::sin(angle) * kWheelRadius, 0};
            SceneObject& gondola = ferris.ferrisPivot->AddChild("gondola", at);
            // Nothing stops at a gondola, so nothing keeps the camera out of one: it fades instead when it hides
            // the baby, as from up by the wheel once the ride is over.
            SceneObject& cage = WorldParts::Model(gondola, Gondola);
            BoxCollider& shape = cage.Add<BoxCollider>();
            shape.center = {0, (kGondolaFloor - 0.35f) / 2, 0};
            shape.size = {3.1f, 0.35f - kGondolaFloor, 3.1f};
            shape.SetEnabled(false);
            cage.Add<FadesInTheWay>();
            WorldParts::MakeUsable(gondola, {0, kGondolaFloor / 2, 0}, {3.6f, -kGondolaFloor, 3.6f});
            FerrisBox& box = gondola.Add<FerrisBox>();
            box.tutorialKey = Effector::TutorialKey::FERRIS;
            box.ferris = &ferris;
            box.sitPos = &gondola.AddChild("sitPos", {0, kGondolaFloor, 0});
            box.outPos1 = &exit;
            if (hint) {
                box.outline = &gondola.Add<Outline>();
                box.outline->SetEnabled(false);
                box.tutorialObject = hint;
            } else {
                WorldParts::Highlight(box, kHubHeight - kWheelRadius + kHintOverGondola, &root);
                hint = box.tutorialObject;
            }
            ferris.ferrisBoxes.emplace_back(&box);
        }
    });
    return wheel;
}

}  // namespace WorldTemplates
