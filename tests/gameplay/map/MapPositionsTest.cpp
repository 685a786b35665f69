/*
 * Checks the map queries that place characters: random walkable points, the closest reachable
 * point and the starting places of seekers. The first two work on a baked navigation mesh together
 * with groups of box volumes, so those tests bake first and then edit the map's groups. The seeker
 * test needs neither and builds its segments by hand.
 */
#include "engine/math/Random.h"
#include "gameplay/map/NavMeshHelper.h"
#include "gameplay/map/PositionSeekeerManager.h"
#include "gameplay/map/PositionSeekerStartGame.h"
#include "gameplay/support/AIWorld.h"

namespace {

class MapPositionsTest : public AIWorld {};

TEST_F(MapPositionsTest, RandomPositionsAreWalkableAndInsideTheRoamingVolumes) {
    // Two volumes over a yard with a block in the middle whose top is out of reach.
    AddBox({0, 2, 0}, {8, 4, 8});
    // Centre and size: this volume covers x from -22 to -2 and z from -20 to 20. The east one
    // added below covers 10 to 20 on both axes, so the two leave a gap that no point may fall
    // into.
    MapPositionsHandler& map = BakeAndMap({-12, 1, 0}, {20, 4, 40});
    SceneObject& east = SceneObject::Create("east");
    BoxCollider& eastBox = east.Add<BoxCollider>();
    eastBox.isTrigger = true;
    eastBox.size = {10, 4, 10};
    east.SetPosition({15, 1, 15});
    map.groups.push_back({{&eastBox}, {}});

    for (int i = 0; i < 200; ++i) {
        const Vec3 point = NavMeshHelper::RandomPositionInMap();
        NavHit hit;
        // The small radius of 0.3 makes this fail for a point that is merely near the mesh, such
        // as one on top of the block.
        ASSERT_TRUE(NavMesh::SamplePosition(point, 0.3f, hit, NavArea::kWalkableMask)) << i;
        const bool west = point.x >= -22.01f && point.x <= -1.99f && std::abs(point.z) <= 20.01f;
        const bool eastern = std::abs(point.x - 15) <= 5.01f && std::abs(point.z - 15) <= 5.01f;
        EXPECT_TRUE(west || eastern) << point.x << ", " << point.z;
    }
}

TEST_F(MapPositionsTest, ClosestPointIsPulledIntoTheNearestVolumeThenOntoTheMesh) {
    MapPositionsHandler& map = BakeAndMap({-10, 1, 0}, {10, 4, 10});
    const Vec3 closest = NavMeshHelper::ClosestPointOnNavMesh({20, 5, 0});
    // The volume spans x from -15 to -5, so 20 is pulled to its edge at -5, and the height then
    // drops to the ground.
    EXPECT_NEAR(closest.x, -5, 0.3f);
    EXPECT_NEAR(closest.y, 0, 0.3f);

    // A volume far off the mesh: the search radius grows to 40 before it gives up on it.
    SceneObject& high = SceneObject::Create("high");
    BoxCollider& highBox = high.Add<BoxCollider>();
    highBox.size = {2, 2, 2};
    map.groups.clear();
    map.groups.push_back({{&highBox}, {}});
    // From 31 up the ground lies within the radius of 40; from 46 it does not, and the point stays
    // up in the air.
    for (const auto& [height, onMesh] : {std::pair{31.0f, true}, {46.0f, false}}) {
        high.SetPosition({0, height, 0});
        const Vec3 point = NavMeshHelper::ClosestPointOnNavMesh({0, height, 0});
        EXPECT_EQ(point.y < 1, onMesh) << height;
    }

    map.groups.clear();
    Ref<BoxCollider> none;
    // With no volume to search the answer is an infinite position, which a caller has to tell from
    // a real one.
    EXPECT_EQ(map.FindClosestPositionInMap(Vec3(0), none), Vec3(kInfinity));
    map.groups.push_back({});
    EXPECT_FALSE(map.groups[0].GetRandomInteractable());
}

TEST_F(MapPositionsTest, SeekersAreSharedOverSegmentsBySizeAndStandInRows) {
    SceneObject& root = SceneObject::Create("starts");
    PositionSeekeerManager& manager = root.Add<PositionSeekeerManager>();
    for (const float size : {6.0f, 10.0f, 4.0f}) {
        PositionSeekerStartGame& segment = root.AddChild("segment").Add<PositionSeekerStartGame>();
        segment.Size = size;
        manager.rootPositions.emplace_back(&segment);
    }
    EXPECT_EQ(manager.GetCharacterPositions(5).size(), 5u);
    // The sizes 10, 6 and 4 would give shares of 2.5, 1.5 and 1; whole numbers that still add up
    // to five are expected, in the sorted order.
    EXPECT_EQ(manager.quantityByGroup, (std::vector<int>{3, 1, 1}));
    EXPECT_EQ(manager.rootPositions[0]->Size, 10);

    SceneObject& lone = SceneObject::Create("lone");
    lone.SetPosition({1, 0, 2});
    lone.SetEuler({0, 90, 0});
    PositionSeekerStartGame& segment = lone.Add<PositionSeekerStartGame>();
    const auto places = segment.GetPositions(7, 3);
    ASSERT_EQ(places.size(), 7u);
    // Rows of 3 along the segment's X (world -Z once turned), the next rows behind (world -X).
    EXPECT_TRUE(IsNear(places[1].position, {1, 0, -1}));
    EXPECT_TRUE(IsNear(places[3].position, {-2, 0, 2}));
    EXPECT_TRUE(IsNear(places[6].position, {-5, 0, 2}));
    EXPECT_NEAR(places[6].eulerAngle.y, 90, 1e-3f);
    // A segment too small yields no places at all and not a shortened row.
    segment.Size = 2;
    EXPECT_TRUE(segment.GetPositions(3, 3).empty());
}

}  // namespace
