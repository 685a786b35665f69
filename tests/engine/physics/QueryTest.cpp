/*
 * Checks what rays, sweeps and overlap tests find in small worlds of colliders, and what static
 * geometry is gathered from them. Several tests place a collider, look once so that the world has
 * its place, change it and look again without stepping, because a query must answer for where
 * things stand at that moment. The exception is an open Physics::QueryRun, within which a look
 * once taken stands until the outermost run closes, provided it covered the layers and triggers
 * the next query wants.
 */
#include <gmock/gmock.h>

#include "engine/physics/PhysicsFixture.h"

namespace {

class QueryTest : public PhysicsTest {};

TEST_F(QueryTest, RaysHitWhatTheMaskAllowsAndMissTriggersWhenAsked) {
    BoxCollider& wall = Box("wall", {0, 0, 5}, {4, 4, 1});
    BoxCollider& far = Box("far", {0, 0, 10}, {4, 4, 1}, 3);
    SphereCollider& sensor = Trigger("sensor", {0, 0, 2}, 0.5f);
    // The direction has length 2, yet distances come back in world units: the sensor's near side
    // is at 2 - 0.5 = 1.5.
    const Ray ahead{{0, 0, 0}, {0, 0, 2}};

    const std::optional<RaycastHit> hit = Physics::Raycast(ahead);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &sensor);
    EXPECT_NEAR(hit->distance, 1.5f, 1e-3f);

    const std::optional<RaycastHit> solid = Physics::Raycast(ahead, kInfinity, LayerMask::All(), QueryTriggers::Ignore);
    ASSERT_TRUE(solid);
    EXPECT_EQ(solid->collider, &wall);
    EXPECT_TRUE(IsNear(solid->point, {0, 0, 4.5f}));
    EXPECT_TRUE(IsNear(solid->normal, {0, 0, -1}));

    EXPECT_EQ(Physics::Raycast(ahead, kInfinity, ~LayerMask::Of(0))->collider, &far);
    EXPECT_FALSE(Physics::Raycast(ahead, 4, LayerMask::All(), QueryTriggers::Ignore));

    // Hits come nearest first, and the fixed buffer below keeps that order: with room for two it
    // takes the sensor and the wall and leaves out the far box.
    const std::vector<RaycastHit> all = Physics::RaycastAll(ahead);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider, &sensor);
    EXPECT_EQ(all[1].collider, &wall);
    EXPECT_EQ(all[2].collider, &far);
    std::array<RaycastHit, 2> buffer;
    EXPECT_EQ(Physics::RaycastNonAlloc(ahead, buffer), 2);
    EXPECT_EQ(buffer[1].collider, &wall);

    // A ray without a direction hits nothing.
    EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, {}}));
    EXPECT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 6}, LayerMask::All(), QueryTriggers::Ignore));
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 4}, LayerMask::All(), QueryTriggers::Ignore));
}

TEST_F(QueryTest, SeesCollidersWhereTheirObjectsStandNowAndNotWhileDisabled) {
    BoxCollider& door = Box("door", {0, 0, 5}, {4, 4, 1});
    Step();
    door.Object().SetPosition({10, 0, 5});
    EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, kForward}));
    door.Object().SetPosition({0, 0, 5});
    // Three times as thick, the door reaches 1.5 to each side of z = 5, so its near face is at
    // 3.5.
    door.Object().SetLocalScale({1, 1, 3});
    EXPECT_NEAR(Physics::Raycast({{0, 0, 0}, kForward})->distance, 3.5f, 1e-3f);
    door.SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, kForward}));
}

TEST_F(QueryTest, SeesCollidersWhereWhatCarriesThemHasTakenThem) {
    // A door on a frame, looked at once so that the world has its place, then carried some way before the next look.
    struct Case {
        const char* name;
        void (*carry)(SceneObject& frame, SceneObject& door, SceneObject& elsewhere);
        /// How far the door's near face then stands along the ray; none when the ray misses it.
        std::optional<float> seen;
    };
    // SetParent's second argument decides which place is kept: with false the door keeps its local
    // {0, 0, 5} and lands 20 up under `elsewhere`, out of the ray; with true it stays where it
    // stood, its near face at 4.5.
    const Case cases[] = {
        {"the frame moves aside",
         [](SceneObject& frame, SceneObject&, SceneObject&) {
             frame.SetPosition({10, 0, 0});
         },
         std::nullopt},
        {"the frame turns",
         [](SceneObject& frame, SceneObject&, SceneObject&) {
             frame.SetEuler({0, 90, 0});
         },
         std::nullopt},
        {"the frame grows",
         [](SceneObject& frame, SceneObject&, SceneObject&) {
             // The stretch applies to the door's offset as well as its thickness: the centre goes
             // to z = 15 and the half thickness to 1.5, giving 13.5.
             frame.SetLocalScale({1, 1, 3});
         },
         13.5f},
        {"hung elsewhere",
         [](SceneObject&, SceneObject& door, SceneObject& elsewhere) { door.SetParent(elsewhere, false); },
         std::nullopt},
        {"hung elsewhere where it stood",
         [](SceneObject&, SceneObject& door, SceneObject& elsewhere) { door.SetParent(elsewhere, true); }, 4.5f},
        {"put away, moved and taken out",
         [](SceneObject& frame, SceneObject& door, SceneObject&) {
             door.SetActive(false);
             EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, kForward}));
             // The frame moves while the door is inactive, so waking the door must not bring back
             // the place the world last had for it.
             frame.SetPosition({10, 0, 0});
             door.SetActive(true);
         },
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& frame = SceneObject::Create("frame");
        SceneObject& elsewhere = SceneObject::Create("elsewhere");
        elsewhere.SetPosition({0, 20, 0});
        BoxCollider& door = Box("door", {0, 0, 5}, {4, 4, 1});
        door.Object().SetParent(frame, true);
        Step();
        ASSERT_TRUE(Physics::Raycast({{0, 0, 0}, kForward}));
        c.carry(frame, door.Object(), elsewhere);
        const std::optional<RaycastHit> hit = Physics::Raycast({{0, 0, 0}, kForward});
        ASSERT_EQ(hit.has_value(), c.seen.has_value());
        if (hit) {
            EXPECT_NEAR(hit->distance, *c.seen, 1e-3f);
        }
        // The door goes with whichever of the two now holds it; the look after the step shows that
        // the ray is clear for the next case.
        frame.Destroy();
        elsewhere.Destroy();
        Step();
        EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, kForward}));
    }
}

TEST_F(QueryTest, SeesAColliderThatHasStoodStillComeIntoTheWay) {
    // Beside the ray for some steps, then moved, grown or scaled across it: seen at once and after the steps that
    // follow, which must bring its box in the world along.
    struct Case {
        const char* name;
        void (*change)(BoxCollider& door);
    };
    // Each change brings the door across x = 0 and leaves its near face at z = 4.5. At x = 3 a
    // width of 8 spans -1 to 7; at x = 4 a width of 10 spans -1 to 9.
    const Case cases[] = {
        {"moved",
         [](BoxCollider& door) {
             door.Object().SetPosition({0, 0, 5});
         }},
        {"grown",
         [](BoxCollider& door) {
             door.size = {8, 4, 1};
         }},
        {"grown as it moves",
         [](BoxCollider& door) {
             door.Object().SetPosition({4, 0, 5});
             door.size = {10, 4, 1};
         }},
        {"scaled",
         [](BoxCollider& door) {
             door.Object().SetLocalScale({8, 1, 1});
         }},
        {"re-centred",
         [](BoxCollider& door) {
             door.center = {-3, 0, 0};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoxCollider& door = Box("door", {3, 0, 5}, {1, 4, 1});
        Step(3);
        ASSERT_FALSE(Physics::Raycast({{0, 0, 0}, kForward}));
        c.change(door);
        // The steps add up: the looks come after 0, 1 and 4 steps in all.
        for (const int steps : {0, 1, 3}) {
            Step(steps);
            const std::optional<RaycastHit> hit = Physics::Raycast({{0, 0, 0}, kForward});
            ASSERT_TRUE(hit) << steps << " steps on";
            EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
        }
        door.Object().Destroy();
        Step();
    }
}

TEST_F(QueryTest, ARunOfQueriesLooksOnceAndTheNextQueryAfterItLooksAgain) {
    BoxCollider& door = Box("door", {0, 0, 5}, {4, 4, 1});
    const Ray ahead{{0, 0, 0}, kForward};
    {
        const Physics::QueryRun outer;
        EXPECT_TRUE(Physics::Raycast(ahead));
        {
            const Physics::QueryRun inner;
            // Moved after the outer run's first look, so queries up to the end of that run still
            // find the door at its old place, even once the inner run has closed.
            door.Object().SetPosition({10, 0, 5});
            EXPECT_TRUE(Physics::Raycast(ahead)) << "within the run, the first look stands";
        }
        EXPECT_TRUE(Physics::SphereCast(ahead, 0.5f)) << "the outer run is still open";
    }
    EXPECT_FALSE(Physics::Raycast(ahead)) << "after the run, the door has gone";
    door.Object().SetPosition({0, 0, 5});
    {
        const Physics::QueryRun run;
        EXPECT_TRUE(Physics::CheckSphere({0, 0, 5}, 0.1f)) << "a new run looks afresh";
    }
}

TEST_F(QueryTest, FindsATriggerWhereItStandsNowWhateverQueriesLookedPastItBefore) {
    // A trigger beside the ray, looked at once, then moved across it; what comes before the last query must not
    // leave the last query seeing it where it stood.
    struct Case {
        const char* name;
        std::optional<RaycastHit> (*look)(SphereCollider& sensor, const Ray& ahead);
    };
    const Case cases[] = {
        {"after a query that passes triggers by",
         [](SphereCollider&, const Ray& ahead) {
             EXPECT_FALSE(Physics::Raycast(ahead, kInfinity, LayerMask::All(), QueryTriggers::Ignore));
             return Physics::Raycast(ahead);
         }},
        {"in a run, after a query that passes triggers by",
         [](SphereCollider&, const Ray& ahead) {
             // The first query has no need of triggers, so the run may hold no fresh place for the
             // sensor; the second must fetch it instead of relying on the look already taken.
             const Physics::QueryRun run;
             EXPECT_FALSE(Physics::Raycast(ahead, kInfinity, LayerMask::All(), QueryTriggers::Ignore));
             return Physics::Raycast(ahead, kInfinity, LayerMask::Of(3));
         }},
        {"in a run, after a query of other layers",
         [](SphereCollider&, const Ray& ahead) {
             // The sensor is on layer 3, which the last query is the first in this run to ask for.
             const Physics::QueryRun run;
             EXPECT_FALSE(Physics::Raycast(ahead, kInfinity, LayerMask::Of(0)));
             EXPECT_FALSE(Physics::CheckSphere({0, 0, 2}, 0.1f, LayerMask::Of(0)));
             return Physics::Raycast(ahead);
         }},
        {"grown, after a query that passes triggers by",
         [](SphereCollider& sensor, const Ray& ahead) {
             // From here a radius of 0.5 misses the ray. Grown to 2.5, the sphere meets it at 3.5
             // - sqrt(6.25 - 2.25) = 1.5, the same distance the other cases give.
             sensor.Object().SetPosition({1.5f, 0, 3.5f});
             EXPECT_FALSE(Physics::Raycast(ahead));
             sensor.radius = 2.5f;
             EXPECT_FALSE(Physics::Raycast(ahead, kInfinity, LayerMask::All(), QueryTriggers::Ignore));
             return Physics::Raycast(ahead);
         }},
        {"grown, in a run after a query of other layers",
         [](SphereCollider& sensor, const Ray& ahead) {
             sensor.Object().SetPosition({1.5f, 0, 3.5f});
             EXPECT_FALSE(Physics::Raycast(ahead));
             sensor.radius = 2.5f;
             const Physics::QueryRun run;
             EXPECT_FALSE(Physics::Raycast(ahead, kInfinity, LayerMask::Of(0)));
             return Physics::Raycast(ahead);
         }},
        {"made solid, by a query that passes triggers by",
         [](SphereCollider& sensor, const Ray& ahead) {
             // Turned solid, the sensor has to be found by a query that ignores triggers, though
             // it was a trigger when last looked at.
             sensor.isTrigger = false;
             return Physics::Raycast(ahead, kInfinity, LayerMask::All(), QueryTriggers::Ignore);
         }},
    };
    const Ray ahead{{0, 0, 0}, kForward};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SphereCollider& sensor = Trigger("sensor", {10, 0, 2}, 0.5f, 3);
        Step();
        ASSERT_FALSE(Physics::Raycast(ahead));
        sensor.Object().SetPosition({0, 0, 2});
        const std::optional<RaycastHit> hit = c.look(sensor, ahead);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider, &sensor);
        EXPECT_NEAR(hit->distance, 1.5f, 1e-3f);
        sensor.Object().Destroy();
        Step();
    }
}

TEST_F(QueryTest, SweepsAndOverlapsFindTheVolumesTheyReach) {
    BoxCollider& wall = Box("wall", {0, 0, 5}, {4, 4, 1});
    SphereCollider& ball = Trigger("ball", {3, 0, 0}, 0.5f);
    BoxCollider& crate = Box("crate", {-3, 0, 0}, {1, 1, 1}, 4);

    // The distance is how far the sphere's centre travels: the wall's face at 4.5 less the radius
    // of 1.
    const std::optional<RaycastHit> swept = Physics::SphereCast({{0, 0, 0}, kForward}, 1);
    ASSERT_TRUE(swept);
    EXPECT_EQ(swept->collider, &wall);
    EXPECT_NEAR(swept->distance, 3.5f, 0.02f);
    // The ball overlaps the crate where it starts: that is no hit.
    EXPECT_FALSE(Physics::SphereCast({{-3, 0, 0}, -kForward}, 1));
    const std::vector<RaycastHit> across = Physics::SphereCastAll({{-6, 0, 0}, kRight}, 0.3f, 20);
    ASSERT_EQ(across.size(), 2u);
    EXPECT_EQ(across[0].collider, &crate);
    EXPECT_EQ(across[1].collider, &ball);

    // The ball and the crate both begin 2.5 from the origin, so 3.1 reaches them and 2.4 does not.
    // The expected order is that of creation, not of nearness: the buffer of one at the end gets
    // the wall, created first though farthest away.
    EXPECT_THAT(Physics::OverlapSphere({0, 0, 0}, 3.1f), testing::ElementsAre(&ball, &crate));
    EXPECT_THAT(Physics::OverlapSphere({0, 0, 0}, 3.1f, LayerMask::All(), QueryTriggers::Ignore),
                testing::ElementsAre(&crate));
    EXPECT_THAT(Physics::OverlapSphere({0, 0, 0}, 2.4f), testing::IsEmpty());
    // The second argument holds half sizes: 4 + 0.6 passes the wall's face at 4.5, while 3 + 0.45
    // below stays short of it.
    EXPECT_THAT(Physics::OverlapBox({0, 0, 4}, {0.5f, 0.5f, 0.6f}), testing::ElementsAre(&wall));
    EXPECT_THAT(Physics::OverlapBox({0, 0, 3}, {0.5f, 0.5f, 0.45f}), testing::IsEmpty());
    EXPECT_TRUE(Physics::CheckSphere({-2, 0, 0}, 0.6f));
    EXPECT_FALSE(Physics::CheckSphere({-2, 0, 0}, 0.6f, ~LayerMask::Of(4)));
    std::array<Ref<Collider>, 1> one;
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 10, one), 1);
    EXPECT_EQ(one[0], &wall);
}

TEST_F(QueryTest, CollidersKnowTheirNearestPointAndBounds) {
    BoxCollider& box = Box("box", {0, 0, 0}, {2, 2, 2});
    box.Object().SetEuler({0, 45, 0});
    CapsuleCollider& capsule = SceneObject::Create("capsule").Add<CapsuleCollider>();
    capsule.Object().SetPosition({10, 0, 0});
    Step();
    // A box 2 wide turned by 45 degrees points an edge along X, sqrt(2) from its centre; a point
    // already inside comes back unchanged.
    EXPECT_TRUE(IsNear(box.ClosestPoint({5, 0, 0}), {std::sqrt(2.0f), 0, 0}));
    EXPECT_TRUE(IsNear(box.ClosestPoint({0.1f, 0.2f, 0}), {0.1f, 0.2f, 0}));
    EXPECT_TRUE(IsNear(capsule.ClosestPoint({10, 5, 0}), {10, 1, 0}));
    EXPECT_TRUE(IsNear(capsule.ClosestPoint({12, 0, 0}), {10.5f, 0, 0}));
    EXPECT_TRUE(IsNear(box.WorldBounds().max, Vec3(std::sqrt(2.0f), 1, std::sqrt(2.0f)), 0.05f));
}

TEST_F(QueryTest, CollectsTheStillSolidSurfacesOfTheMaskedLayers) {
    Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    Box("wardrobe", {2, 1, 2}, {1, 2, 1}, 3);
    Trigger("sensor", {0, 1, 0}, 1);
    Character("baby", {0, 0, 0});
    // A rigid body makes this box something that can move, so like the trigger and the character
    // it must stay out of the solids, leaving the floor and the wardrobe.
    Box("toy", {-2, 1, 0}, {0.5f, 0.5f, 0.5f}).Object().Add<Rigidbody>();
    SceneObject::Create("post").Add<CapsuleCollider>();
    Step();

    const NavGeometry all = Physics::CollectStaticGeometry();
    ASSERT_EQ(all.solids.size(), 2u);
    EXPECT_TRUE(IsNear(all.solids[1].transform[3], {2, 1, 2}));
    EXPECT_TRUE(IsNear(all.solids[1].halfSize, {0.5f, 1, 0.5f}));
    // A box gives 12 triangles, or 36 indices; whatever exceeds the 72 of two boxes comes from the
    // post, which adds surfaces without being among the solids.
    EXPECT_GT(all.indices.size(), 2u * 36);
    for (size_t i = 0; i < all.indices.size(); i += 3) {
        // The floor's top faces up: clockwise seen from above.
        const Vec3 a = all.vertices[all.indices[i]];
        const Vec3 b = all.vertices[all.indices[i + 1]];
        const Vec3 c = all.vertices[all.indices[i + 2]];
        // Picks triangles lying flat at height 0 with their first corner beyond 4, which keeps the
        // floor's top and passes over the wardrobe's underside at x = 1.5 to 2.5.
        if (std::abs(a.y) + std::abs(b.y) + std::abs(c.y) < 1e-4f && std::abs(a.x) > 4) {
            EXPECT_GT(glm::cross(b - a, c - a).y, 0);
        }
    }
    const NavGeometry floorOnly = Physics::CollectStaticGeometry(LayerMask::Of(0));
    EXPECT_EQ(floorOnly.solids.size(), 1u);
    for (const Vec3& v : floorOnly.vertices) EXPECT_LE(std::abs(v.x), 5.01f);
}

}  // namespace
