/*
 * Loads the playground and the big house in turn and checks that each is laid out so that
 * characters can walk it and the lobby cameras can frame it. The fixture loads the scene of the
 * current table row and waits for its navigation mesh; the tests then read the live level through
 * the level manager, the mesh and searches of the scene. Most checks come down to a path from the
 * row's first spot to some start, exit or volume. The probes for wall gaps, stray volumes and
 * lobby framing live in helpers that return a list of offenders or make the expectations
 * themselves.
 */
#include <cstdio>

#include "combat/spots/BuildSpot.h"
#include "combat/spots/GoldCollect.h"
#include "combat/spots/PickUpSpot.h"
#include "content/defence/DefenceTemplates.h"
#include "content/levels/WalkableMeshBaker.h"
#include "content/rooms/Room.h"
#include "content/scenes/BigHouseScene.h"
#include "content/scenes/LevelSite.h"
#include "content/scenes/LobbyViews.h"
#include "content/scenes/PlaygroundScene.h"
#include "content/scenes/VolumeProbe.h"
#include "content/scenes/WallGaps.h"
#include "content/world/WorldTemplates.h"
#include "core/level/LevelManager.h"
#include "core/level/LevelManagerSpeedRun.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Scene.h"
#include "gameplay/map/MapPositionsHandler.h"
#include "gameplay/map/PositionSeekeerManager.h"
#include "gameplay/world/boxes/HideBox.h"
#include "gameplay/world/rides/Ferris.h"
#include "gameplay/world/rides/FerrisBox.h"
#include "gameplay/world/rides/TrackRide.h"
#include "gameplay/world/rides/Trampoline.h"
#include "support/EngineTest.h"

namespace {

// `at` lies on the floor itself, at height 0 or, upstairs, 12: it has to be within 0.6 of the
// mesh.
struct Spot {
    const char* name;
    Vec3 at;
};

// One row of expectations for a scene. The rows are filled by position, so a new field has to go
// into both of them at the same place.
struct SceneCase {
    const char* name;
    void (*build)(Scene&);
    /// A point of open floor in every room and round the grounds.
    std::vector<Spot> spots;
    // Expected both of the level's own bonus flag and of the presence of a speed run manager in
    // the scene.
    bool bonus;
    /// Build spots standing, and pick-up spots and coins scattered at the start.
    size_t buildSpots;
    size_t pickUps;
    size_t coins;
    /// What the lobby views frame.
    const char* house;
};

// The first spot of each row is the home that other tests measure reachability from, so it has to
// stay on the main mesh if the list is reordered.
const SceneCase kScenes[] = {
    {PlaygroundScene::kName,
     PlaygroundScene::Build,
     {{"clubhouse", {-14, 0, -5}},
      {"snack bar", {8, 0, 6}},
      {"play mat", {-46, 0, -30}},
      {"north park", {0, 0, 44}},
      {"south park", {-8, 0, -44}},
      {"west park", {-54, 0, 26}},
      {"east park", {54, 0, 16}}},
     true,
     0,
     0,
     0,
     "clubhouse building"},
    {BigHouseScene::kName,
     BigHouseScene::Build,
     {{"living room", {-32, 0, -4}},
      {"hall", {2, 0, -6}},
      {"kitchen", {24, 0, 6}},
      {"playroom", {-28, 0, 30}},
      {"dining room", {8, 0, 20}},
      {"laundry", {28, 0, 32}},
      {"nursery", {-28, 12, 30}},
      {"attic", {6, 12, 24}},
      {"bedroom", {26, 12, 22}},
      {"balcony", {10, 12, 11.5f}},
      {"front yard", {0, 0, -40}},
      {"back yard", {-20, 0, 80}},
      {"west yard", {-70, 0, 2}},
      {"east yard", {66, 0, -12}}},
     false,
     4,
     5,
     3,
     "big house"},
};

class LevelScenesTest : public EngineTest, public testing::WithParamInterface<SceneCase> {
protected:
    // Kept from the load so that tests can look up named objects under its first root.
    Ref<Scene> scene;

    void SetUp() override {
        EngineTest::SetUp();
        WorldTemplates::Define();
        DefenceTemplates::Define();
        Scenes::Define(GetParam().name, GetParam().build);
        scene = Scenes::Load(GetParam().name);
        for (int frame = 0; frame < 10 && !(scene && scene->IsLoaded() && NavMesh::IsBaked()); ++frame) Step();
        // A fatal failure in SetUp keeps the test body from running, so the tests use the scene
        // and the mesh without checking them again.
        ASSERT_TRUE(scene && scene->IsLoaded());
        ASSERT_TRUE(NavMesh::IsBaked());
    }

    // A path that fails still comes back, so callers look at its status before they trust its
    // corners or length.
    static NavPath Path(Vec3 from, Vec3 to) {
        NavPath path;
        NavMesh::CalculatePath(from, to, path);
        return path;
    }

    // Asks for a complete path and also that its last corner lies within 0.6 of the target, so a
    // path ending elsewhere does not pass. The assertion on the status guards `corners.back()`;
    // when it fails it leaves only this helper, and the calling test goes on to its next point.
    static void ExpectReachable(Vec3 from, Vec3 to, const std::string& what) {
        const NavPath path = Path(from, to);
        ASSERT_EQ(path.status, NavPathStatus::Complete) << what;
        EXPECT_LT(glm::distance(path.corners.back(), to), 0.6f) << what;
    }
};

// The names are those of the parents of the solid colliders. A bush 1.5 off a wall is reported,
// while one 0.02 off counts as flush and one 2 off leaves room for a body. Only pairs that overlap
// in height, and by at least 2 along the wall, are compared.
TEST_P(LevelScenesTest, NoBushOrBathtubLeavesAGapNarrowerThanABodyByAWall) {
    const std::vector<std::string> squeezed = PiecesSqueezedAgainstAWall({"bush", "bathtub"});
    EXPECT_TRUE(squeezed.empty()) << fmt::format("{}", fmt::join(squeezed, "\n"));
}

TEST_P(LevelScenesTest, OneMeshJoinsEveryRoomAndTheGroundsInsideTheFence) {
    std::printf("%s: the walkable mesh baked in %.0f ms\n", GetParam().name, NavMesh::BakeMilliseconds());
    const Ref<WalkableMeshBaker> baker = Scenes::FindFirst<WalkableMeshBaker>();
    ASSERT_TRUE(baker && baker->Baked());
    const std::vector<Spot>& spots = GetParam().spots;
    NavHit hit;
    for (const Spot& spot : spots) {
        ASSERT_TRUE(NavMesh::SamplePosition(spot.at, 0.6f, hit)) << spot.name;
        // Tries every ordered pair, 49 for the playground's seven spots and 196 for the big
        // house's fourteen. Both directions count because a jump may be one-way, as the one down
        // from the balcony is.
        for (const Spot& to : spots) ExpectReachable(spot.at, to.at, std::string(spot.name) + " to " + to.name);
    }
    // Beyond the fence nothing is walkable.
    for (Vec3 outside : {Vec3(0, 0, -120), Vec3(140, 0, 0), Vec3(-140, 0, 0), Vec3(0, 0, 150)}) {
        // With a reach of 4 this also fails when the mesh merely comes near one of these points.
        EXPECT_FALSE(NavMesh::SamplePosition(outside, 4, hit)) << outside.x << ", " << outside.z;
    }
}

TEST_P(LevelScenesTest, VolumesStartsAndMarksLieOnReachableGround) {
    const Ref<LevelManager> level = LevelManager::Instance;
    ASSERT_TRUE(level && level->MapPositionsHandler && level->PositionSeekeerManager);
    EXPECT_EQ(level->IsLevelBonus(), GetParam().bonus);
    EXPECT_EQ(static_cast<bool>(Scenes::FindFirst<LevelManagerSpeedRun>()), GetParam().bonus) << "its runtime";
    EXPECT_EQ(level->characterPositions.size(), 16u);
    const Vec3 home = GetParam().spots.front().at;
    const MapPositionsHandler& map = *level->MapPositionsHandler;
    for (const MapPositionsHandler::Group& group : map.groups) {
        for (const Ref<BoxCollider>& volume : group.boxColliders) {
            // The points are random, so each volume is drawn from 40 times to cover more than its
            // middle. A drawn point may lie off the mesh; the snapped one is what has to be
            // reachable.
            for (int i = 0; i < 40; ++i) {
                const Vec3 drawn = MapPositionsHandler::RandomPositionInCollider(volume);
                Vec3 snapped;
                ASSERT_TRUE(map.ClosestOnNavMesh(drawn, snapped)) << volume->Object().Name();
                ExpectReachable(home, snapped,
                                fmt::format("{} at {:.1f}, {:.1f}", volume->Object().Name(), snapped.x, snapped.z));
            }
        }
    }
    NavHit hit;
    for (const CharacterPosition& point : level->characterPositions) {
        ASSERT_TRUE(NavMesh::SamplePosition(point.position, 0.6f, hit)) << point.position.x << ", " << point.position.z;
        ExpectReachable(home, hit.position, "a start point");
    }
    // The start positions are asked for anew for each number of seekers from 1 to 6, since they
    // may differ with the count.
    for (int seekers = 1; seekers <= 6; ++seekers) {
        for (const CharacterPosition& start : level->PositionSeekeerManager->GetCharacterPositions(seekers)) {
            ASSERT_TRUE(NavMesh::SamplePosition(start.position, 0.6f, hit));
            ExpectReachable(home, hit.position, "a seeker's start");
            // Turns the forward vector by the start's rotation, then stretches it to the clear
            // distance the site promises a seeker.
            const Vec3 ahead = FromEuler(start.eulerAngle) * kForward * LevelSite::kSeekerClearAhead;
            NavHit edge;
            // The ray runs along the mesh and returns true when it meets an edge, so false means
            // open floor all the way ahead.
            EXPECT_FALSE(NavMesh::Raycast(hit.position, hit.position + ahead, edge))
                << "from " << start.position.x << ", " << start.position.z << " an edge at " << edge.position.x << ", "
                << edge.position.z;
        }
    }
    const Ref<SceneObject> places = scene->Roots().front()->Find("places");
    const Ref<SceneObject> usables = scene->Roots().front()->Find("usables");
    ASSERT_TRUE(places && usables);
    EXPECT_GE(places->Children().size(), 10u);
    // Marks that share their name with a usable are skipped as well as the lamps, and the rest get
    // a wider reach of 2.5, against 0.6 for start points.
    for (SceneObject* mark : places->Children()) {
        // Lamps hang; what stands on a mark is looked at by its exits below.
        if (mark->Name().starts_with("lamp") || usables->Find(mark->Name())) continue;
        EXPECT_TRUE(NavMesh::SamplePosition(mark->Position(), 2.5f, hit)) << mark->Name();
    }
    // The lobby cameras must be present but switched off right after the load.
    ASSERT_EQ(level->mapCameras.size(), 3u);
    for (const Ref<VirtualCamera>& camera : level->mapCameras) EXPECT_FALSE(camera->Enabled());
}

// Samples a grid with a step of 2 on both storeys and passes over places without reachable mesh. A
// point 10 from its volume in a straight line may walk less than 19 (10 * 1.5 + 4) to it; a longer
// way counts as round a wall.
TEST_P(LevelScenesTest, EveryWalkablePointIsNearestAVolumeOnItsOwnSide) {
    const std::vector<std::string> astray = PointsNearestAVolumeBehindAWall(
        *LevelManager::Instance->MapPositionsHandler, GetParam().spots.front().at, {0, Room::kStoreyHeight});
    // The message is built only when the check fails, so `front()` is not called on an empty list.
    EXPECT_TRUE(astray.empty()) << astray.size() << " points, the first: " << astray.front();
}

TEST_P(LevelScenesTest, EveryRideAndBoxIsThereAndLetsItsUserOutOnTheMesh) {
    int boxes = 0, rides = 0, wheels = 0;
    std::vector<std::pair<std::string, Vec3>> exits;
    for (const Ref<HideBox>& box : Scenes::FindAll<HideBox>()) {
        ++boxes;
        // Named after the parent, so that a failure tells which piece the box belongs to.
        exits.emplace_back(box->Object().Parent()->Name(), box->outPos->Position());
    }
    for (const Ref<TrackRide>& ride : Scenes::FindAll<TrackRide>()) {
        ++rides;
        exits.emplace_back(ride->Object().Name(), ride->outPos->Position());
    }
    for (const Ref<Trampoline>& trampoline : Scenes::FindAll<Trampoline>()) {
        ++rides;
        exits.emplace_back("trampoline landing", trampoline->destination->Position());
    }
    for (const Ref<Ferris>& wheel : Scenes::FindAll<Ferris>()) {
        ++wheels;
        // Each gondola contributes its first exit only, at its height when the test runs.
        for (const Ref<FerrisBox>& box : wheel->ferrisBoxes) exits.emplace_back("gondola", box->outPos1->Position());
    }
    EXPECT_EQ(Scenes::FindAll<BuildSpot>().size(), GetParam().buildSpots);
    EXPECT_EQ(Scenes::FindAll<PickUpSpot>().size(), GetParam().pickUps);
    EXPECT_EQ(Scenes::FindAll<GoldCollect>().size(), GetParam().coins);
    EXPECT_GE(boxes, 6);
    EXPECT_EQ(rides, 3) << "slide, train and trampoline";
    EXPECT_EQ(wheels, 1);
    // The AI finds them through the roaming groups.
    size_t listed = 0;
    for (const MapPositionsHandler::Group& group : LevelManager::Instance->MapPositionsHandler->groups) {
        listed += group.effectors.size();
    }
    // With six boxes and three rides this asks for at least 17 listed effectors.
    EXPECT_GE(listed, static_cast<size_t>(boxes + rides + 8));
    const Vec3 home = GetParam().spots.front().at;
    NavHit hit;
    for (const auto& [name, at] : exits) {
        // A gondola higher than 2 has no ground within the reach of 1 used below, so only those
        // low on the wheel are checked.
        if (name == "gondola" && at.y > 2) continue;
        ASSERT_TRUE(NavMesh::SamplePosition(at, 1, hit)) << name << " at " << at.x << ", " << at.z;
        ExpectReachable(home, hit.position, name);
    }
}

// A tall phone sees the whole house from every lobby view, not a slice of it; a wide screen the picture as framed.
TEST_P(LevelScenesTest, EveryLobbyViewShowsTheWholeHouseOnEveryScreen) {
    const Ref<SceneObject> house = scene->Roots().front()->Find(GetParam().house);
    ASSERT_TRUE(house);
    const std::vector<Vec3> corners = LobbyViews::DrawnCorners(*house);
    // With nothing drawn under the object the corner list is empty, and the check below would pass
    // without testing a point.
    ASSERT_FALSE(corners.empty());
    // An `across` of 1 allows the full half-width of the screen. The lambda lends the fixture's
    // frame step to the helper, which needs a frame after each change of screen size.
    LobbyViews::ExpectEveryViewShows(corners, 1, [this] { Step(); });
}

// The ferris wheel stands near the lobby views' edges, beside the house: they show it whole too, clear of the
// lobby's buttons.
TEST_P(LevelScenesTest, EveryLobbyViewShowsTheFerrisWheelWhole) {
    const std::vector<Ref<Ferris>> wheels = Scenes::FindAll<Ferris>();
    ASSERT_EQ(wheels.size(), 1u);
    // The gondolas hang outermost round the rim: the corners of the box round the whole wheel stand clear of it.
    std::vector<Vec3> corners;
    // Gathers the eight corners of each gondola's own box, which follow the rim more closely than
    // one box round the wheel would.
    for (const Ref<FerrisBox>& gondola : wheels.front()->ferrisBoxes) {
        for (const Vec3& corner : LobbyViews::DrawnCorners(gondola->Object())) corners.push_back(corner);
    }
    ASSERT_FALSE(corners.empty());
    LobbyViews::ExpectEveryViewShows(corners, 1, [this] { Step(); });
}

TEST_P(LevelScenesTest, TheBigHousesJumpsShortenTheWayDownAndOverTheGardenWall) {
    // The skip returns from the body, so the coordinates below are only tried in the big house.
    if (std::string(GetParam().name) != BigHouseScene::kName) GTEST_SKIP() << "the playground has no jumps";
    // Down from the balcony's gap into the hall, not round by the stairs; and never back up that way.
    const NavPath down = Path({4.5f, 12, 11.5f}, {4.5f, 0, 3});
    ASSERT_EQ(down.status, NavPathStatus::Complete);
    // The straight line is about 14.7, so 25 leaves room for the jump but not for a detour by the
    // stairs.
    EXPECT_LT(down.Length(), 25.0f);
    const NavPath up = Path({4.5f, 0, 3}, {4.5f, 12, 11.5f});
    // The way up must still be complete: its length, not a missing path, shows that the jump works
    // downwards only.
    ASSERT_EQ(up.status, NavPathStatus::Complete);
    EXPECT_GT(up.Length(), 40.0f) << "up by the stairs";
    // Over the garden wall both ways rather than round its ends.
    EXPECT_LT(Path({-32, 0, 65}, {-32, 0, 75}).Length(), 15.0f);
    // The points are 10 apart, so a limit of 15 leaves no room for a walk round the wall's ends.
    EXPECT_LT(Path({-32, 0, 75}, {-32, 0, 65}).Length(), 15.0f);
}

INSTANTIATE_TEST_SUITE_P(Scenes, LevelScenesTest, testing::ValuesIn(kScenes),
                         [](const testing::TestParamInfo<SceneCase>& info) {
                             // Compared as a string, since `==` on two `const char*` would compare
                             // addresses. Test names must be unique, so a third row would need a
                             // name of its own here.
                             return std::string(info.param.name) == PlaygroundScene::kName ? "Playground" : "BigHouse";
                         });

}  // namespace
