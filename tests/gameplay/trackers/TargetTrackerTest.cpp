/*
 * Checks which marker the tracker chooses and how it shows the way there: a line along the nav
 * mesh in exact mode, a turning arrow otherwise. The fixture raises a wall and bakes before it
 * spawns the tracker, and Place registers markers with it. Each test picks the mode, steps the
 * engine and reads the result from the line's points or the arrow's transform.
 */
#include "engine/render/LineRenderer.h"
#include "engine/scene/Template.h"
#include "gameplay/support/AIWorld.h"
#include "gameplay/trackers/ITrackable.h"
#include "gameplay/trackers/TargetTracker.h"

namespace {

/// A marker the test makes trackable or not.
class Marker : public Component, public ITrackable {
public:
    bool trackable = true;
    SceneObject& Anchor() override { return Object(); }
    bool GetCanBeTracked() const override { return trackable; }
};

/// The yard with a wall across the way east, and the user's tracker at the origin with its arrow and line.
class TargetTrackerTest : public AIWorld {
protected:
    TargetTrackerTest() {
        // Spans x from 4.5 to 5.5 and z from -8 to 8, so the straight way from the origin to (10,
        // 0, 0) is blocked. It must stand before the bake, or the mesh would run through it.
        AddBox({5, 1.5f, 0}, {1, 3, 16});
        BakeAndMap();
        const Template recipe("TargetTracker", [](SceneObject& root) {
            TargetTracker& tracker = root.Add<TargetTracker>();
            SceneObject& arrow = root.AddChild("Arrow");
            arrow.AddChild("picture");
            // Starts hidden, so that a test can tell when the tracker itself shows it.
            arrow.SetActive(false);
            tracker.arrow = &arrow;
            tracker.lineRenderer = &root.AddChild("Path").Add<LineRenderer>();
        });
        tracker = recipe.Spawn({0, 0, 0}).Get<TargetTracker>();
    }

    Marker& Place(Vec3 at) {
        SceneObject& object = SceneObject::Create("marker");
        object.SetPosition(at);
        Marker& marker = object.Add<Marker>();
        tracker->AddTrackable(&marker);
        return marker;
    }

    /// Where the drawn line ends, on the ground.
    Vec3 LineEnd() const {
        // An empty line yields a point far from any marker, so a distance check fails instead of
        // reading a missing last point.
        const std::vector<Vec3>& points = tracker->lineRenderer->positions;
        return points.empty() ? Vec3(-99) : Vec3(points.back().x, 0, points.back().z);
    }

    Ref<TargetTracker> tracker;
};

TEST_F(TargetTrackerTest, TheLineRunsRoundTheWallToTheTargetItKeepsWhileTrackable) {
    tracker->SetIsExactPosition(true);
    Marker& east = Place({10, 0, 0});
    Marker& north = Place({0, 0, 10});
    Step();
    EXPECT_TRUE(tracker->lineRenderer->Object().IsActive());
    EXPECT_LT(glm::distance(LineEnd(), Vec3(10, 0, 0)), 0.5f) << "of two at the same distance, the first added";
    EXPECT_GT(tracker->lineRenderer->positions.size(), 2u) << "along the walkable path, round the wall";

    // Now 3 away against 10 for the east marker, so a choice by distance alone would switch.
    north.Object().SetPosition({0, 0, 3});
    Step();
    EXPECT_LT(glm::distance(LineEnd(), Vec3(10, 0, 0)), 0.5f) << "a trackable target is kept";
    east.trackable = false;
    Step();
    EXPECT_LT(glm::distance(LineEnd(), Vec3(0, 0, 3)), 0.5f) << "the nearest one takes over in the same frame";

    north.trackable = false;
    Step();
    EXPECT_FALSE(tracker->lineRenderer->Object().IsActive());
    EXPECT_FALSE(tracker->arrow->IsActive());
}

TEST_F(TargetTrackerTest, TheArrowTurnsFlatTowardTheTargetAndItsPictureSlidesOut) {
    tracker->SetIsExactPosition(false);
    // No step has run yet, so SetIsExactPosition itself must have shown the arrow.
    EXPECT_TRUE(tracker->arrow->IsActive()) << "shown at once";
    EXPECT_FALSE(tracker->lineRenderer->Object().IsActive());
    Step();
    EXPECT_FALSE(tracker->arrow->IsActive()) << "and hidden again with nothing to point at";

    Place({0, 0, -8});
    Run(3);
    EXPECT_TRUE(tracker->arrow->IsActive());
    // The arrow points along its own up axis; a dot product above 0.95 allows about 18 degrees of
    // error.
    EXPECT_GT(glm::dot(tracker->arrow->Up(), Vec3(0, 0, -1)), 0.95f);
    // Measured in the arrow's space, where the picture ends up radius units along the up axis
    // whichever way the arrow is turned.
    const Vec3 picture = tracker->arrow->Child(0).LocalPosition();
    EXPECT_LT(glm::distance(picture, Vec3(0, tracker->radius, 0)), 0.01f);
}

}  // namespace
