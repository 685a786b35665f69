#include <cstdio>

#include "combat/spots/MapSetup.h"
#include "combat/spots/TowerSpot.h"
#include "combat/spots/TrapSpot.h"
#include "content/defence/DefenceTemplates.h"
#include "content/levels/CottageLevel.h"
#include "content/scenes/CottageFixture.h"
#include "content/scenes/CottagePlan.h"
#include "content/scenes/LobbyViews.h"
#include "content/scenes/VolumeProbe.h"
#include "content/scenes/WallGaps.h"
#include "core/GameLayers.h"
#include "core/level/LevelManager.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "gameplay/map/MapPositionsHandler.h"
#include "gameplay/map/NavMeshHelper.h"
#include "gameplay/map/PositionSeekeerManager.h"
#include "gameplay/world/toys/ToyDestination.h"
#include "gameplay/world/usable/Effector.h"

namespace {

using namespace CottagePlan;

/// A point in every room, on the porch and round the yard, each in open floor.
const struct {
    const char* name;
    Vec3 at;
} kRooms[] = {
    {"living room", {-15, 0, -6}}, {"kitchen", {14, 0, 6}},     {"nursery", {-15, 0, 24}},
    {"bedroom", {10, 0, 20}},      {"porch", {-14, 0, -19}},    {"front yard", {0, 0, -45}},
    {"back yard", {0, 0, 60}},     {"west yard", {-50, 0, 10}}, {"east yard", {50, 0, 20}},
};

TEST_F(CottageTest, BakesOneMeshThatJoinsEveryRoomThePorchAndTheYard) {
    LoadCottage();
    std::printf("The cottage's walkable mesh baked in %.0f ms\n", NavMesh::BakeMilliseconds());
    const Ref<WalkableMeshBaker> baker = Scenes::FindFirst<WalkableMeshBaker>();
    ASSERT_TRUE(baker);
    EXPECT_TRUE(baker->Baked());

    for (const auto& from : kRooms) {
        for (const auto& to : kRooms) {
            const NavPath path = Path(from.at, to.at);
            ASSERT_EQ(path.status, NavPathStatus::Complete) << from.name << " to " << to.name;
            EXPECT_LT(glm::distance(path.corners.back(), to.at), 0.5f) << from.name << " to " << to.name;
        }
    }
    // Through the house, not round it: the kitchen's back door and the front door both open onto the yard.
    EXPECT_LT(Path({14, 0, 6}, {-15, 0, -6}).Length(), 45.0f) << "kitchen to living room through their doorway";
    EXPECT_LT(Path({-14, 0, -19}, {-15, 0, -6}).Length(), 16.0f) << "the porch through the front door";
    EXPECT_LT(Path({40, 0, 0}, {20, 0, 0}).Length(), 24.0f) << "the east yard through the back door";

    // The fence closes the yard: the meadow beyond it is not walkable at all.
    NavHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, -70}, 4, hit));
    EXPECT_FALSE(NavMesh::SamplePosition({80, 0, 10}, 4, hit));
}

TEST_F(CottageTest, NoGardenBushLeavesAGapNarrowerThanABodyByAWall) {
    LoadCottage();
    const std::vector<std::string> squeezed = PiecesSqueezedAgainstAWall({"bush"});
    EXPECT_TRUE(squeezed.empty()) << fmt::format("{}", fmt::join(squeezed, "\n"));
}

TEST_F(CottageTest, RoamingVolumesHoldOnlyGroundThatEveryoneCanReach) {
    LoadCottage();
    const Ref<LevelManager> level = LevelManager::Instance;
    ASSERT_TRUE(level && level->MapPositionsHandler);
    const MapPositionsHandler& map = *level->MapPositionsHandler;
    const Vec3 home = kRooms[0].at;
    int volumes = 0;
    for (const MapPositionsHandler::Group& group : map.groups) {
        for (const Ref<BoxCollider>& volume : group.boxColliders) {
            ++volumes;
            for (int i = 0; i < 60; ++i) {
                const Vec3 drawn = MapPositionsHandler::RandomPositionInCollider(volume);
                Vec3 snapped;
                ASSERT_TRUE(map.ClosestOnNavMesh(drawn, snapped)) << volume->Object().Name();
                EXPECT_LT(snapped.y, 1.0f) << volume->Object().Name() << ": on the floor, not on a sofa, at "
                                           << snapped.x << ", " << snapped.z;
                EXPECT_LT(glm::distance(Vec2(snapped.x, snapped.z), Vec2(drawn.x, drawn.z)), 8.0f)
                    << volume->Object().Name();
                const NavPath path = Path(home, snapped);
                ASSERT_EQ(path.status, NavPathStatus::Complete)
                    << volume->Object().Name() << " at " << snapped.x << ", " << snapped.z;
                EXPECT_LT(glm::distance(path.corners.back(), snapped), 0.5f) << volume->Object().Name();
            }
        }
    }
    EXPECT_EQ(volumes, 14) << "a volume a room, four in the kitchen, three in the bedroom, five round the house";
    const std::vector<std::string> astray = PointsNearestAVolumeBehindAWall(map, home, {0});
    EXPECT_TRUE(astray.empty()) << astray.size()
                                << " points nearer a volume behind a wall, the first: " << astray.front();

    // What the AI asks: a point outside the fence is pulled back into the yard.
    const Vec3 pulled = NavMeshHelper::ClosestPointOnNavMesh({0, 0, -90});
    EXPECT_GT(pulled.z, kFenceMin.y);
    EXPECT_EQ(Path(home, pulled).status, NavPathStatus::Complete);
}

/// The least distance between a start point and a seeker's start or the end of its walk out.
constexpr float kHeadStart = 25;
constexpr float kHeadStartInSight = 50;

TEST_F(CottageTest, StartPointsStandOnTheMeshAndSeekersHaveOpenGroundAhead) {
    LoadCottage();
    const Ref<LevelManager> level = LevelManager::Instance;
    ASSERT_TRUE(level && level->PositionSeekeerManager);
    const Vec3 home = kRooms[0].at;
    NavHit hit;
    for (const CharacterPosition& point : level->characterPositions) {
        ASSERT_TRUE(NavMesh::SamplePosition(point.position, 0.5f, hit)) << point.position.x << ", " << point.position.z;
        EXPECT_EQ(Path(home, hit.position).status, NavPathStatus::Complete);
    }
    for (int seekers = 1; seekers <= 6; ++seekers) {
        const std::vector<CharacterPosition> starts = level->PositionSeekeerManager->GetCharacterPositions(seekers);
        ASSERT_EQ(starts.size(), static_cast<size_t>(seekers));
        for (const CharacterPosition& start : starts) {
            const Vec3 at = start.position;
            ASSERT_TRUE(NavMesh::SamplePosition(at, 0.5f, hit)) << at.x << ", " << at.z;
            EXPECT_EQ(Path(home, hit.position).status, NavPathStatus::Complete);
            const Vec3 ahead = FromEuler(start.eulerAngle) * kForward * CottageLevel::kSeekerClearAhead;
            NavHit edge;
            EXPECT_FALSE(NavMesh::Raycast(hit.position, hit.position + ahead, edge))
                << "from " << at.x << ", " << at.z << " an edge at " << edge.position.x << ", " << edge.position.z;
        }
    }
    // Whoever starts anywhere gets a head start: no seeker starts, or walks out, near a start point, and one in
    // the open is further still or behind a wall.
    const Vec3 eye{0, 3, 0};
    for (const CharacterPosition& start : level->PositionSeekeerManager->GetCharacterPositions(6)) {
        const Vec3 ahead = FromEuler(start.eulerAngle) * kForward * CottageLevel::kSeekerClearAhead;
        for (const CharacterPosition& point : level->characterPositions) {
            const Vec3 at = point.position;
            for (const Vec3& seeker : {start.position, start.position + ahead}) {
                const float away = glm::distance(at, seeker);
                EXPECT_GT(away, kHeadStart) << at.x << ", " << at.z;
                const bool hidden =
                    Physics::Linecast(seeker + eye, at + eye, LayerMask::Of(Layers::kDefault), QueryTriggers::Ignore)
                        .has_value();
                EXPECT_TRUE(hidden || away > kHeadStartInSight) << at.x << ", " << at.z << " seen from " << away;
            }
        }
    }
}

TEST_F(CottageTest, TheLevelRuntimeFindsItsCamerasMapAndPlaces) {
    LoadCottage();
    const Ref<LevelManager> level = LevelManager::Instance;
    ASSERT_TRUE(level);
    EXPECT_EQ(&level->Object().OwningScene(), scene.operator->());
    EXPECT_EQ(Scenes::FindAll<LevelManager>().size(), 1u);
    EXPECT_EQ(level->characterPositions.size(), 16u) << "as many as the largest level's cast";
    EXPECT_EQ(level->MapPositionsHandler->groups.size(), 2u);

    // The lobby shows one of the map cameras: all start off, each looks at the house.
    ASSERT_EQ(level->mapCameras.size(), 3u);
    for (const Ref<VirtualCamera>& camera : level->mapCameras) {
        ASSERT_TRUE(camera);
        EXPECT_FALSE(camera->Enabled());
        const Vec3 toHouse = Normalized(Vec3(0, 0, 14) - camera->Object().Position());
        EXPECT_GT(glm::dot(camera->Object().Forward(), toHouse), 0.95f) << camera->Object().Name();
    }

    // Every place left for the usable things is there by its name, on walkable ground.
    const Ref<SceneObject> places = scene->Roots().front()->Find("places");
    ASSERT_TRUE(places);
    const Ref<SceneObject> usables = scene->Roots().front()->Find("usables");
    NavHit hit;
    for (const CottageLevel::Place& place : CottageLevel::Places()) {
        const Ref<SceneObject> mark = places->Find(place.name);
        ASSERT_TRUE(mark) << place.name;
        // Where a box, a ride or the toy box stands, its solid is no floor: its own test walks round it.
        const Ref<SceneObject> standing = usables ? usables->Find(place.name) : Ref<SceneObject>();
        if (standing && (standing->Get<Effector>() || standing->Get<ToyDestination>())) continue;
        EXPECT_TRUE(NavMesh::SamplePosition(mark->Position(), 1, hit)) << place.name;
    }

    Scenes::Unload(scene);
    Step(2);
    EXPECT_FALSE(LevelManager::Instance) << "the runtime goes with its scene";
}

}  // namespace

namespace {

// A tall phone sees the whole cottage from every lobby view; a wide screen the picture as framed.
TEST_F(CottageTest, EveryLobbyViewShowsTheWholeCottageOnEveryScreen) {
    LoadCottage();
    const Ref<SceneObject> cottage = scene->Roots().front()->Find("cottage");
    ASSERT_TRUE(cottage);
    const std::vector<Vec3> corners = LobbyViews::DrawnCorners(*cottage);
    ASSERT_FALSE(corners.empty());
    LobbyViews::ExpectEveryViewShows(corners, 1, [this] { Step(); });
}

TEST_F(CottageTest, TwoTowerSpotsTwoTrapSpotsAndThePickUpMarksCanBeWalkedToFromTheNursery) {
    DefenceTemplates::Define();
    LoadCottage();
    const std::vector<Ref<TowerSpot>> towers = Scenes::FindAll<TowerSpot>();
    const std::vector<Ref<TrapSpot>> traps = Scenes::FindAll<TrapSpot>();
    EXPECT_EQ(towers.size(), 2u);
    EXPECT_EQ(traps.size(), 2u);
    std::vector<Vec3> marks;
    for (const Ref<TowerSpot>& spot : towers) marks.push_back(spot->Object().Position());
    for (const Ref<TrapSpot>& spot : traps) marks.push_back(spot->Object().Position());
    const std::vector<Ref<MapSetup>> setups = Scenes::FindAll<MapSetup>();
    ASSERT_EQ(setups.size(), 1u);
    // The pick-ups are scattered into the level's own scene, over marks of its own.
    EXPECT_EQ(&setups.front()->Object().OwningScene(), scene.operator->());
    EXPECT_FALSE(setups.front()->randomPositions.empty());
    for (const Vec3& at : setups.front()->randomPositions) marks.push_back(at);
    for (const Vec3& at : marks) {
        EXPECT_EQ(Path({-15, 0, 24}, at).status, NavPathStatus::Complete) << at.x << ", " << at.z;
    }
}

}  // namespace
