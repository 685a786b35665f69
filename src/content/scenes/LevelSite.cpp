/*
 * Turns the tables of a plan into scene objects and wires them into a level. Fill comes first: it
 * creates the handler with its roaming groups, the seeker starts, the spawn points, the lobby
 * cameras and the empty marks. Its answer is then passed to PlaceUsable, directly or through
 * PlaceRidesAndHideBoxes, which spawns templates and adds what they offer to those same groups.
 * The groups must therefore be filled before anything usable is placed.
 */
#include "content/scenes/LevelSite.h"

#include <cstring>
#include <stdexcept>
#include <string>

#include "content/scenes/LobbyCamera.h"
#include "content/templates/CharacterTemplates.h"
#include "content/templates/ContentTemplates.h"
#include "content/world/WorldTemplates.h"
#include "core/GameLayers.h"
#include "core/level/LevelManager.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/map/IInteractable.h"
#include "gameplay/map/PositionSeekeerManager.h"
#include "gameplay/map/PositionSeekerStartGame.h"
#include "gameplay/world/rides/Ferris.h"
#include "gameplay/world/rides/FerrisBox.h"
#include "gameplay/world/usable/Effector.h"

namespace LevelSite {

namespace {

/// Roaming volumes reach this high over their floor: a point drawn in one is snapped to the floor beneath it, never
/// to the top of a sofa or a table.
constexpr float kVolumeHeight = 1;

}  // namespace

// The volume's flat min and max become a box standing on `height`: from (-26, -10) to (-2, 10) at
// height 0, the centre is (-14, 0.5, 0) and the size (24, 1, 20). `min` has to be the lower corner
// on both axes, or a size comes out negative. The group keeps a pointer to the collider, which the
// scene object owns.
void AddVolume(SceneObject& parent, MapPositionsHandler::Group& group, const Volume& plan) {
    const Vec3 centre((plan.min.x + plan.max.x) / 2, plan.height + kVolumeHeight / 2, (plan.min.y + plan.max.y) / 2);
    SceneObject& object = parent.AddChild(plan.name, centre);
    object.SetLayer(Layers::kSensor);
    BoxCollider& volume = object.Add<BoxCollider>();
    volume.isTrigger = true;
    volume.size = {plan.max.x - plan.min.x, kVolumeHeight, plan.max.y - plan.min.y};
    // Only sampled by their bounds: they take no part in the physics.
    volume.SetEnabled(false);
    group.boxColliders.push_back(&volume);
}

PositionSeekeerManager& BuildSeekerStarts(SceneObject& parent, std::span<const Segment> segments) {
    SceneObject& object = parent.AddChild("seeker starts");
    PositionSeekeerManager& starts = object.Add<PositionSeekeerManager>();
    starts.spacing = kSeekerSpacing;
    for (const Segment& plan : segments) {
        SceneObject& root = object.AddChild(plan.name);
        root.SetPosition(plan.start);
        root.SetEuler({0, plan.yaw, 0});
        PositionSeekerStartGame& segment = root.Add<PositionSeekerStartGame>();
        segment.Size = plan.size;
        // The far end is worked out through the root's transform, so position and yaw must be set
        // before this. A segment of size 12 from (-74, 0, 36) with yaw 90 faces +X and runs toward
        // -Z, ending at (-74, 0, 24).
        const Vec3 end = root.PointToWorld({plan.size, 0, 0});
        segment.StartPos = &root.AddChild("start");
        segment.EndPos = &root.AddChild("end");
        segment.EndPos->SetPosition(end);
        starts.rootPositions.push_back(&segment);
    }
    return starts;
}

void BuildMapCameras(SceneObject& parent, LevelManager& level, std::span<const MapView> views) {
    SceneObject& cameras = parent.AddChild("map cameras");
    for (const MapView& view : views) {
        SceneObject& object = cameras.AddChild(view.name);
        object.SetPosition(view.position);
        object.LookAt(view.lookAt);
        LobbyCamera& camera = object.Add<LobbyCamera>();
        camera.fieldOfView = view.fieldOfView;
        // The same point the object was just turned to: LobbyCamera measures from it when it
        // stands back or climbs on a narrow screen, so the two must agree.
        camera.target = view.lookAt;
        camera.keptAspect = view.keptAspect;
        camera.clearLeft = kLobbyButtonsAcross;
        // The lobby turns one on; play turns them all off again.
        camera.SetEnabled(false);
        level.mapCameras.push_back(&camera);
    }
}

// The handler, seeker starts and cameras hang under the level's own object, while the marks go
// under `parent`. Groups keep the plan's order, and each is complete before it is moved into the
// handler.
MapPositionsHandler& Fill(LevelManager& level, SceneObject& parent, const Plan& plan) {
    SceneObject& object = level.Object();
    SceneObject& positions = object.AddChild("map positions");
    MapPositionsHandler& map = positions.Add<MapPositionsHandler>();
    for (const std::vector<Volume>& volumes : plan.groups) {
        MapPositionsHandler::Group group;
        for (const Volume& volume : volumes) AddVolume(positions, group, volume);
        map.groups.push_back(std::move(group));
    }
    level.MapPositionsHandler = &map;
    level.PositionSeekeerManager = &BuildSeekerStarts(object, plan.seekerStarts);
    level.characterPositions.assign(plan.characters.begin(), plan.characters.end());
    level.charactersContainer = CharacterTemplates::Container();
    level.characterProperties = ContentTemplates::CharacterTunings();
    BuildMapCameras(object, level, plan.mapViews);

    SceneObject& places = parent.AddChild("places");
    for (const Place& place : plan.places) {
        SceneObject& mark = places.AddChild(place.name);
        mark.SetPosition(place.position);
        mark.SetEuler({0, place.yaw, 0});
    }
    return map;
}

SceneObject& PlaceUsable(MapPositionsHandler& map, SceneObject& parent, const Template& made, const Place& place) {
    SceneObject& root = made.Spawn(place.position, FromEuler({0, place.yaw, 0}), &parent);
    root.SetName(place.name);
    std::vector<Ref<IInteractable>> usable;
    // A wheel offers each of its boxes as a separate usable thing and is not listed itself;
    // otherwise the root's effector is the one entry. A template with neither is still spawned,
    // but adds nothing to a group.
    if (const Ref<Ferris> wheel = root.Get<Ferris>()) {
        for (const Ref<FerrisBox>& box : wheel->ferrisBoxes) usable.emplace_back(box);
    } else if (const Ref<Effector> effector = root.Get<Effector>()) {
        usable.emplace_back(effector);
    }
    float nearest = kInfinity;
    MapPositionsHandler::Group* best = nullptr;
    for (MapPositionsHandler::Group& group : map.groups) {
        float distance;
        Ref<BoxCollider> volume;
        group.FindClosestPosition(place.position, distance, volume);
        // Strictly nearer, so on a tie the earlier group keeps the object. With no groups at all
        // `best` stays null and the object stands unlisted.
        if (distance < nearest) {
            nearest = distance;
            best = &group;
        }
    }
    if (best) best->effectors.insert(best->effectors.end(), usable.begin(), usable.end());
    return root;
}

// Every one of the ten marks must be in `places`: Find throws at the first one missing, when those
// before it have already been spawned.
void PlaceRidesAndHideBoxes(MapPositionsHandler& map, SceneObject& parent, std::span<const Place> places) {
    using namespace WorldTemplates;
    const auto at = [places](const char* name) { return Find(places, name); };
    PlaceUsable(map, parent, FerrisWheel(), at("ferris wheel"));
    PlaceUsable(map, parent, ToyTrain(), at("toy train"));
    PlaceUsable(map, parent, SlideRide(), at("slide"));
    PlaceUsable(map, parent, TrampolineRide(), at("trampoline"));
    const Template* boxes[] = {&HideChest(), &LaundryBasket(), &Cupboard(),
                               &HideChest(), &LaundryBasket(), &HideChest()};
    const char* names[] = {"hide box 1", "hide box 2", "hide box 3", "hide box 4", "hide box 5", "hide box 6"};
    // The two arrays are paired by index, so they must stay equally long: i = 2 puts the cupboard
    // at "hide box 3".
    for (size_t i = 0; i < std::size(boxes); ++i) PlaceUsable(map, parent, *boxes[i], at(names[i]));
}

// Names are compared by their text, and the first match wins if two marks share one. The answer
// refers into the caller's array, which must outlive its use.
const Place& Find(std::span<const Place> places, const char* name) {
    for (const Place& place : places) {
        if (std::strcmp(place.name, name) == 0) return place;
    }
    throw std::invalid_argument(std::string("No place is marked \"") + name + "\"");
}

}  // namespace LevelSite
