/*
 * Tests baking a navigation mesh from the test house and asking it for points, paths, rays and
 * random positions. The fixture bakes the house under the key "house" before a test's body runs,
 * and NavMesh is reached through static calls, so a test that bakes other geometry replaces the
 * mesh its later queries see. Bakes are cached by key for the length of a run, so different
 * geometry or links need a new key.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/math/Random.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/navigation/TestHouse.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace {

const NavLink kLinks[] = {TestHouse::kShedLink};

class NavMeshTest : public EngineTest {
protected:
    NavMeshTest() { EXPECT_TRUE(NavMesh::Bake(TestHouse::Build(), kLinks, "house")); }

    static NavPath Path(Vec3 from, Vec3 to) {
        NavPath path;
        NavMesh::CalculatePath(from, to, path);
        return path;
    }
};

TEST_F(NavMeshTest, BakesOnceARunAndTakesTheSameKeyFromTheCache) {
    const double baked = NavMesh::BakeMilliseconds();
    std::cout << "bake of the test house: " << baked << " ms\n";
    EXPECT_GT(baked, 0);

    // Taken from the cache: no bake ran, so the last bake's time is the first's.
    EXPECT_TRUE(NavMesh::Bake(NavGeometry{}, {}, "house"));
    EXPECT_EQ(NavMesh::BakeMilliseconds(), baked);

    // An empty geometry bakes to no mesh, yet the result takes the place of the house and is kept:
    // UseBaked("empty") succeeds further down while IsBaked stays false.
    EXPECT_FALSE(NavMesh::Bake(NavGeometry{}, {}, "empty"));
    EXPECT_FALSE(NavMesh::IsBaked());
    NavHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({}, 10, hit));

    // Taken from the cache by its key alone, with no geometry gathered; a key never baked has nothing.
    EXPECT_FALSE(NavMesh::UseBaked("shed"));
    EXPECT_FALSE(NavMesh::IsBaked());
    EXPECT_TRUE(NavMesh::UseBaked("house"));
    EXPECT_TRUE(NavMesh::IsBaked());
    EXPECT_EQ(NavMesh::BakeMilliseconds(), baked);
    EXPECT_TRUE(NavMesh::UseBaked("empty"));
    EXPECT_FALSE(NavMesh::IsBaked());

    // A new run bakes anew.
    Restart();
    EXPECT_FALSE(NavMesh::IsBaked());
    // Both calls with the old key must fail: the cache went with the run, so Bake works from the
    // empty geometry it is given.
    EXPECT_FALSE(NavMesh::UseBaked("house"));
    EXPECT_FALSE(NavMesh::Bake(NavGeometry{}, {}, "house"));
}

TEST_F(NavMeshTest, KeepsTheInsideOfSolidBoxesUnwalkable) {
    NavHit hit;
    // The wardrobe's sides are 3 from its centre and its top is 5.9 above this point, so a search
    // of 2.5 could only find floor inside it.
    EXPECT_FALSE(NavMesh::SamplePosition(TestHouse::kWardrobe + Vec3(0, 0.1f, 0), 2.5f, hit));
    ASSERT_TRUE(NavMesh::SamplePosition(TestHouse::kWardrobe + Vec3(0, 6.1f, 0), 0.5f, hit));
    EXPECT_NEAR(hit.position.y, 6, 0.25f);

    // The same surfaces, not marked solid, leave floor inside the wardrobe for an agent to stand on.
    NavGeometry hollow = TestHouse::Build();
    hollow.solids.clear();
    // Needs its own key, since "house" would return the cached mesh with the wardrobe still solid.
    ASSERT_TRUE(NavMesh::Bake(hollow, kLinks, "hollow house"));
    EXPECT_TRUE(NavMesh::SamplePosition(TestHouse::kWardrobe + Vec3(0, 0.1f, 0), 2.5f, hit));
}

TEST_F(NavMeshTest, SamplesTheNearestPointWithinTheDistance) {
    NavHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({-10, 5, -10}, 6, hit));
    EXPECT_TRUE(IsNear(hit.position, {-10, 0, -10}, 0.25f));
    EXPECT_NEAR(hit.distance, 5, 0.25f);
    EXPECT_EQ(hit.area, NavArea::kWalkable);
    EXPECT_FALSE(NavMesh::SamplePosition({-10, 5, -10}, 4, hit));
    EXPECT_FALSE(hit.hit);
    EXPECT_FALSE(NavMesh::SamplePosition({-10, 5, -10}, 6, hit, 1 << NavArea::kJump));
    // Next to a wall the point is pulled out to the agent's radius.
    ASSERT_TRUE(NavMesh::SamplePosition({-19.8f, 0, -10}, 3, hit));
    EXPECT_NEAR(hit.position.x, -18.75f, 0.3f);
}

TEST_F(NavMeshTest, FindsPathsThroughDoorwaysAndUpTheStair) {
    // The start is the wardrobe's centre, where there is no mesh, so the search has to begin from
    // mesh near it.
    const NavPath throughDoors = Path({-10, 0, 10}, {10, 0, -10});
    EXPECT_EQ(throughDoors.status, NavPathStatus::Complete);
    EXPECT_TRUE(IsNear(throughDoors.corners.back(), {10, 0, -10}, 0.25f));

    // The straight line is about 31.5 long (15 across, 25 deep, 12 up), so the length over 40
    // asked for below means a detour by the stair.
    const NavPath upstairs = Path({5, 0, -15}, {-10, TestHouse::kStorey, 10});
    ASSERT_EQ(upstairs.status, NavPathStatus::Complete);
    EXPECT_TRUE(IsNear(upstairs.corners.back(), {-10, TestHouse::kStorey, 10}, 0.3f));
    // Up the stair, not through the ceiling.
    EXPECT_GT(upstairs.Length(), 40);

    const NavPath outside = Path({-10, 0, -10}, {30, 0, 30});
    EXPECT_EQ(outside.status, NavPathStatus::Complete);
}

TEST_F(NavMeshTest, EndsAPathThatCannotReachOnTheNearestReachablePoint) {
    // The wardrobe's top has mesh but no way up, so the path stops on the floor beside it: the box
    // reaches 3 from its centre and the agent's radius adds 1, which 4.6 allows with 0.6 to spare.
    const NavPath toWardrobe = Path({-10, 0, 15}, TestHouse::kWardrobe + Vec3(0, 6, 0));
    ASSERT_EQ(toWardrobe.status, NavPathStatus::Partial);
    EXPECT_LT(toWardrobe.corners.back().y, 1);
    EXPECT_LT(glm::distance(Flat(toWardrobe.corners.back()), Flat(TestHouse::kWardrobe)), 4.6f);

    NavPath none;
    EXPECT_FALSE(NavMesh::CalculatePath({-10, 0, 15}, {0, 100, 0}, none));
    EXPECT_EQ(none.status, NavPathStatus::Invalid);
    EXPECT_TRUE(none.corners.empty());
}

TEST_F(NavMeshTest, CrossesLinksOnlyTheWaysTheyGo) {
    struct Case {
        const char* name;
        std::vector<NavLink> links;
        NavPathStatus up;
        NavPathStatus down;
    };
    NavLink oneWay = TestHouse::kShedLink;
    oneWay.bidirectional = false;
    const Case cases[] = {
        {"both ways", {TestHouse::kShedLink}, NavPathStatus::Complete, NavPathStatus::Complete},
        {"one way", {oneWay}, NavPathStatus::Complete, NavPathStatus::Partial},
        {"none", {}, NavPathStatus::Partial, NavPathStatus::Partial},
    };
    const Vec3 yard{-20, 0, -30};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The name is the cache key too, so the cases' names have to differ, or a later case would
        // get an earlier one's links.
        ASSERT_TRUE(NavMesh::Bake(TestHouse::Build(), c.links, c.name));
        EXPECT_EQ(Path(yard, TestHouse::kShedRoof).status, c.up);
        EXPECT_EQ(Path(TestHouse::kShedRoof, yard).status, c.down);
    }
}

TEST_F(NavMeshTest, BakesTheLinksPlacedOnTheLevel) {
    SceneObject& link = SceneObject::Create("shed link");
    link.SetPosition(TestHouse::kShedLink.start);
    OffMeshLink& component = link.Add<OffMeshLink>();
    // The child is placed relative to the link's object, which stands at the start, so the offset
    // {-4, 2.5, 0} lands on the roof.
    component.endPoint = link.AddChild("roof", TestHouse::kShedLink.end - TestHouse::kShedLink.start);
    component.width = 2;
    // No links are passed in, so a complete path can come only from the component placed above.
    ASSERT_TRUE(NavMesh::BakeWithSceneLinks(TestHouse::Build(), {}, "house with placed link"));
    EXPECT_EQ(Path({-20, 0, -30}, TestHouse::kShedRoof).status, NavPathStatus::Complete);
}

TEST_F(NavMeshTest, RaysStopAtTheEdgesOfTheMesh) {
    NavHit hit;
    // True means the ray was stopped before its end; the normal at the mesh edge points back into
    // the room.
    EXPECT_TRUE(NavMesh::Raycast({-10, 0, -10}, {-30, 0, -10}, hit));
    EXPECT_NEAR(hit.position.x, -18.75f, 0.3f);
    EXPECT_TRUE(IsNear(hit.normal, {1, 0, 0}, 0.05f));

    EXPECT_FALSE(NavMesh::Raycast({-10, 0, -10}, {-10, 0, -5}, hit));
    EXPECT_TRUE(IsNear(hit.position, {-10, 0, -5}, 0.15f));
    EXPECT_FALSE(hit.hit);
}

TEST_F(NavMeshTest, DrawsRandomPointsOnTheMeshFromTheRunsGenerator) {
    std::vector<Vec3> first;
    for (int i = 0; i < 50; ++i) {
        Vec3 point;
        ASSERT_TRUE(NavMesh::RandomPoint(point));
        NavHit hit;
        ASSERT_TRUE(NavMesh::SamplePosition(point, 0.3f, hit));
        first.push_back(point);
    }
    // The replay matches only if the run itself began from seed 1 and the SamplePosition calls
    // above drew nothing from the generator, since this loop makes none.
    Random::Seed(1);
    for (const Vec3& expected : first) {
        Vec3 point;
        NavMesh::RandomPoint(point);
        EXPECT_EQ(point, expected);
    }
    // Some land upstairs.
    EXPECT_TRUE(std::any_of(first.begin(), first.end(), [](Vec3 p) { return p.y > TestHouse::kStorey - 1; }));
}

}  // namespace
