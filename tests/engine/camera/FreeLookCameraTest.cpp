#include <fmt/ranges.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/camera/CameraFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

using FreeLookCameraTest = VirtualCameraTest;

TEST_F(FreeLookCameraTest, StandsOnTheOrbitThatItsAxesName) {
    struct Case {
        float x;
        float y;
        float curvature;
        Vec3 offset;
    };
    const Case cases[] = {
        {0, 1, 0.2f, {0, 4, -6}},       // top rig, behind the target
        {0, 0.5f, 1, {0, 1, -10}},      // any curvature passes through the middle rig
        {90, 0.5f, 0.2f, {-10, 1, 0}},  // a quarter turn clockwise looks along +X
        {180, 0, 0.2f, {0, -1, 5}},     // bottom rig, in front
        {-90, 0.25f, 0, {7.5f, 0, 0}},  // halfway between bottom and middle, straight
        {270, 0.25f, 0, {7.5f, 0, 0}},  // the heading goes round
        {0, 1.7f, 0.2f, {0, 4, -6}},    // the vertical value is held at the top
    };
    SceneObject& head = Target({2, 3, 1});
    FreeLookCamera& orbit = Orbit(head);
    for (const Case& c : cases) {
        orbit.xAxis.value = c.x;
        orbit.yAxis.value = c.y;
        orbit.splineCurvature = c.curvature;
        Step();
        EXPECT_TRUE(IsNear(Shown(), head.Position() + c.offset)) << c.x << ", " << c.y;
        EXPECT_TRUE(IsNear(brain.Object().Forward(), glm::normalize(-c.offset))) << "faces the head";
        EXPECT_TRUE(IsNear(orbit.Object().Position(), Shown())) << "the camera's object stands where it shows";
    }
    EXPECT_NEAR(orbit.yAxis.value, 1, 1e-6f);

    orbit.xAxis.value = 37;
    orbit.yAxis.value = 0.5f;
    Step();
    EXPECT_NEAR(brain.Object().Euler().y, 37, 1e-3f) << "a view facing its target has the heading as its yaw";
}

TEST_F(FreeLookCameraTest, CurvesBetweenTheRigsWithoutLeavingThem) {
    FreeLookCamera& orbit = Orbit(Target({}));
    orbit.splineCurvature = 1;
    const OrbitRig straight{0, 7.5f};
    const OrbitRig curved = orbit.RigAt(0.25f);
    EXPECT_NE(curved.radius, straight.radius) << "curvature bends the way between the rigs";
    float lastHeight = orbit.RigAt(0).height;
    for (float y = 0.05f; y <= 1; y += 0.05f) {
        const OrbitRig rig = orbit.RigAt(y);
        EXPECT_GT(rig.height, lastHeight) << "the camera rises steadily with the vertical value, at " << y;
        lastHeight = rig.height;
    }
}

TEST_F(FreeLookCameraTest, TrailsATargetAtSteadySpeedByASteadyOffset) {
    SceneObject& head = Target({0, 3, 0});
    Walker& walker = head.Add<Walker>();
    walker.velocity = {4, 0, 6};
    FreeLookCamera& orbit = Orbit(head);
    orbit.followDamping = 0.3f;
    orbit.yAxis.value = 0.75f;

    // Uneven frames, as a real run has them.
    const double frames[] = {1.0 / 60, 1.0 / 45, 1.0 / 60, 1.0 / 30, 1.0 / 50};
    int frame = 0;
    const auto offset = [&] {
        engine_->Step(frames[frame++ % std::size(frames)]);
        return Shown() - head.Position();
    };
    for (int i = 0; i < 240; ++i) offset();

    const Vec3 settled = offset();
    float largestChange = 0;
    Vec3 last = settled;
    for (int i = 0; i < 120; ++i) {
        const Vec3 now = offset();
        largestChange = std::max(largestChange, glm::distance(now, last));
        last = now;
    }
    EXPECT_LT(largestChange, 1e-3f) << "the view shakes";
    EXPECT_TRUE(IsNear(settled, orbit.OrbitOffset() - walker.velocity * orbit.followDamping, 1e-2f))
        << "it trails by the speed times the damping";

    // A dash three times as fast trails by no more than the most it may.
    orbit.maxLag = glm::length(walker.velocity) * orbit.followDamping * 1.5f;
    walker.velocity *= 3.0f;
    for (int i = 0; i < 60; ++i) {
        const Vec3 now = offset();
        EXPECT_LE(glm::distance(now, orbit.OrbitOffset()), orbit.maxLag + 1e-3f) << "frame " << i;
    }
    EXPECT_NEAR(glm::distance(offset(), orbit.OrbitOffset()), orbit.maxLag, 1e-2f);
}

TEST_F(FreeLookCameraTest, TurnsWithItsAxesAtOnceEvenWhenDamped) {
    SceneObject& head = Target({0, 3, 0});
    FreeLookCamera& orbit = Orbit(head);
    orbit.followDamping = 0.5f;
    Step();
    orbit.xAxis.value = 90;
    Step();
    EXPECT_TRUE(IsNear(Shown(), head.Position() + orbit.OrbitOffset()));
}

TEST_F(FreeLookCameraTest, StartsOnItsTargetWhenItGoesLiveAgain) {
    SceneObject& head = Target({0, 3, 0});
    FreeLookCamera& orbit = Orbit(head);
    orbit.followDamping = 0.5f;
    brain.defaultBlend.style = BlendStyle::Cut;
    Step();
    orbit.SetEnabled(false);
    head.SetPosition({40, 3, 0});
    Step();
    orbit.SetEnabled(true);
    Step();
    EXPECT_TRUE(IsNear(Shown(), head.Position() + orbit.OrbitOffset())) << "it glided in from its old place";
}

TEST_F(FreeLookCameraTest, InputDrivesAnAxisOnlyWhenGivenASpeed) {
    FreeLookCamera& orbit = Orbit(Target({}));
    orbit.xAxis.inputValue = 1;
    Run(0.5);
    EXPECT_EQ(orbit.xAxis.value, 0);
    orbit.xAxis.maxSpeed = 300;
    Run(1);
    EXPECT_NEAR(orbit.xAxis.value, 300 - 360, 1e-2f) << "wraps into [-180, 180)";
}

class CameraCollisionTest : public VirtualCameraTest {
protected:
    SceneObject& head = Target({0, 3, 0});
    FreeLookCamera& orbit = Orbit(head);
    /// Where the camera stands with nothing in the way.
    const Vec3 clear{0, 4, -10};

    CameraCollisionTest() { orbit.yAxis.value = 0.5f; }

    /// Across the way from the head to the camera, 5 units behind the head.
    static BoxCollider& Wall(int layer = 0) {
        SceneObject& object = SceneObject::Create("wall");
        object.SetPosition({0, 3, -5});
        object.SetLayer(layer);
        BoxCollider& box = object.Add<BoxCollider>();
        box.size = {20, 20, 1};
        return box;
    }

    /// A solid box of that size standing at `centre`.
    static SceneObject& Piece(Vec3 centre, Vec3 size) {
        SceneObject& object = SceneObject::Create("wall");
        object.SetPosition(centre);
        object.Add<BoxCollider>().size = size;
        return object;
    }
};

TEST_F(CameraCollisionTest, AWallPullsTheCameraInAtOnceAndItEasesBackOut) {
    Step();
    ASSERT_TRUE(IsNear(Shown(), clear));

    BoxCollider& wall = Wall();
    Step();
    EXPECT_GT(Shown().z, -4.5f + orbit.collision.radius - 0.05f) << "the camera stays in front of the wall";
    EXPECT_FALSE(Physics::CheckSphere(Shown(), orbit.collision.radius * 0.9f)) << "nor does it touch it";
    EXPECT_TRUE(IsNear(brain.Object().Forward(), glm::normalize(head.Position() - clear)))
        << "it still looks at the head along the same line";

    Run(1);
    EXPECT_GT(Shown().z, -4.5f) << "held in while the wall stands";

    wall.Object().SetActive(false);
    Step();
    const float firstStepOut = Shown().z;
    EXPECT_GT(firstStepOut, -9) << "easing out, not jumping out";
    EXPECT_LT(firstStepOut, -4.0f + 0.01f) << "but on its way";
    Run(3);
    EXPECT_TRUE(IsNear(Shown(), clear, 1e-2f));
    EXPECT_NEAR(orbit.collision.PullIn(), 0, 1e-2f);
}

TEST_F(CameraCollisionTest, TriggersTaggedCollidersAndOtherLayersDoNotBlock) {
    const Vec3 blocked = [&] {
        BoxCollider& wall = Wall();
        Step();
        const Vec3 shown = Shown();
        wall.Object().DestroyNow();
        Run(3);
        return shown;
    }();
    ASSERT_GT(blocked.z, -5) << "a plain wall blocks";

    orbit.collision.collideAgainst = LayerMask::All() & ~LayerMask::Of(8);
    const std::function<void(BoxCollider&)> variants[] = {
        [](BoxCollider& wall) { wall.isTrigger = true; },
        [](BoxCollider& wall) { wall.Object().SetTag("IgnoreCameraCollider"); },
        [](BoxCollider& wall) { wall.Object().SetLayer(8); },
        [](BoxCollider& wall) {  // a cup on the line
            wall.size = Vec3(0.6f);
            wall.Object().SetPosition({0, 3.5f, -5});
        },
    };
    for (size_t i = 0; i < std::size(variants); ++i) {
        BoxCollider& wall = Wall();
        variants[i](wall);
        Step(2);
        EXPECT_TRUE(IsNear(Shown(), clear, 1e-2f)) << "variant " << i;
        wall.Object().DestroyNow();
    }
}

TEST_F(CameraCollisionTest, TheFloorKeepsALowCameraAboveIt) {
    SceneObject& floor = SceneObject::Create("floor");
    floor.SetPosition({0, -0.5f, 0});
    floor.Add<BoxCollider>().size = {60, 1, 60};
    head.SetPosition({0, 1, 0});
    orbit.orbits[FreeLookCamera::kBottomRig] = {.height = -4, .radius = 8};
    orbit.yAxis.value = 0;
    Step();
    EXPECT_GT(Shown().y, orbit.collision.radius - 0.05f);
    EXPECT_LT(glm::distance(Shown(), head.Position()), glm::length(orbit.OrbitOffset()));
}

TEST_F(CameraCollisionTest, ALowCameraIsKeptOutFromUnderATableUnlessItsTargetIsUnderItToo) {
    // A table's top 9 by 5.5, its underside 3.18 high, on legs too thin to stop the camera.
    const auto table = [](Vec3 centre, Vec3 size) {
        SceneObject& top = SceneObject::Create("table top");
        top.SetPosition(centre);
        top.Add<BoxCollider>().size = size;
        for (const float x : {-4.0f, 4.0f}) {
            SceneObject& leg = SceneObject::Create("leg");
            leg.SetPosition({centre.x + x, 1.6f, centre.z});
            leg.Add<BoxCollider>().size = {0.3f, 3.2f, 0.3f};
        }
        return &top;
    };
    const auto underTheTop = [](Vec3 eye) { return Physics::Raycast({eye, kUp}, 3).has_value(); };
    head.SetPosition({0, 2.5f, 0});
    orbit.yAxis.value = 0;  // low, behind the head: under the table
    SceneObject* top = table({0, 3.4f, -5}, {9, 0.44f, 5.5f});
    Run(1);
    EXPECT_FALSE(underTheTop(Shown())) << Shown().y << ", " << Shown().z;
    EXPECT_GE(glm::distance(Shown(), head.Position()), orbit.collision.minDistance - 1e-3f) << "over the top instead";
    EXPECT_FALSE(Physics::CheckSphere(Shown(), orbit.collision.radius * 0.9f));

    top->DestroyNow();
    orbit.collision.headroom = 0;
    top = table({0, 3.4f, -5}, {9, 0.44f, 5.5f});
    Run(2);
    EXPECT_TRUE(underTheTop(Shown())) << "a headroom of 0 lets it under";

    // Hiding under a long table, the head is seen from under it too.
    top->DestroyNow();
    orbit.collision.headroom = 2;
    table({0, 3.4f, -5}, {9, 0.44f, 16});
    head.SetPosition({0, 2.5f, -2});
    Run(2);
    EXPECT_TRUE(IsNear(Shown(), head.Position() + orbit.OrbitOffset(), 1e-2f)) << Shown().y << ", " << Shown().z;
}

/// Walls, floor and ceiling round a room `inner` wide inside, its floor at 0, every piece 1 thick.
static void Room(Vec3 inner) {
    const Vec3 half = inner * 0.5f;
    const struct {
        Vec3 center;
        Vec3 size;
    } pieces[] = {
        {{0, -0.5f, 0}, {inner.x + 2, 1, inner.z + 2}},
        {{0, inner.y + 0.5f, 0}, {inner.x + 2, 1, inner.z + 2}},
        {{-half.x - 0.5f, half.y, 0}, {1, inner.y, inner.z + 2}},
        {{half.x + 0.5f, half.y, 0}, {1, inner.y, inner.z + 2}},
        {{0, half.y, -half.z - 0.5f}, {inner.x, inner.y, 1}},
        {{0, half.y, half.z + 0.5f}, {inner.x, inner.y, 1}},
    };
    for (const auto& piece : pieces) {
        SceneObject& object = SceneObject::Create("room");
        object.SetPosition(piece.center);
        object.Add<BoxCollider>().size = piece.size;
    }
}

TEST_F(CameraCollisionTest, AWallCloseBehindSwingsTheCameraAlongItOrInAnAlcoveTipsItUpRatherThanIntoIt) {
    const struct {
        const char* name;
        bool alcove;
    } cases[] = {{"a wall behind, open at the sides", false}, {"an alcove, open above", true}};
    for (const auto& [name, alcove] : cases) {
        SCOPED_TRACE(name);
        std::vector<SceneObject*> walls{&Piece({0, 3, -2}, {20, 4, 1})};  // up to 5 high
        if (alcove) {
            for (const float side : {-2.5f, 2.5f}) walls.push_back(&Piece({side, 3, 4}, {1, 4, 12}));
        }
        Step();
        const float distance = glm::distance(Shown(), head.Position());
        EXPECT_GE(distance, orbit.collision.minDistance - 1e-3f) << "not squeezed onto the head";
        if (alcove) {
            EXPECT_GT(Shown().y, 5) << "over the wall";
            EXPECT_GT(orbit.collision.Raise(), 0);
        } else {
            EXPECT_LT(Shown().y, 5) << "beside the head, not looking down on it";
            EXPECT_NE(orbit.collision.Swing(), 0);
            EXPECT_GT(Shown().z, -1.5f + orbit.collision.radius - 0.05f) << "on the near side of the wall";
        }
        EXPECT_FALSE(Physics::CheckSphere(Shown(), orbit.collision.radius * 0.9f));
        EXPECT_TRUE(IsNear(brain.Object().Forward(), glm::normalize(head.Position() - Shown()))) << "faces the head";

        for (SceneObject* wall : walls) wall->DestroyNow();
        Run(4);
        EXPECT_TRUE(IsNear(Shown(), clear, 1e-2f)) << "back on its orbit once the way is clear";
        EXPECT_NEAR(orbit.collision.Raise(), 0, 1e-2f);
        EXPECT_NEAR(orbit.collision.Swing(), 0, 1e-2f);
    }
}

TEST_F(CameraCollisionTest, SwungAlongAWallItEasesTowardWhereItStoodAsTheOrbitTurns) {
    // Up to 5 high, close behind the head: the camera swings round along it to a side, where the whole length is
    // clear. When the orbit turns, the swing it has would carry the camera round with it; the way that keeps it
    // where it stood is another, nearer, which it eases toward.
    SceneObject& wall = SceneObject::Create("wall");
    wall.SetPosition({0, 3, -2});
    wall.Add<BoxCollider>().size = {20, 4, 1};
    for (const float turned : {30.0f, -30.0f}) {
        SCOPED_TRACE(turned);
        orbit.xAxis.value = 0;
        Run(2);
        const Vec3 stood = Shown();
        ASSERT_NE(orbit.collision.Swing(), 0);
        ASSERT_NEAR(glm::distance(stood, head.Position()), glm::distance(clear, head.Position()), 1e-2f);
        orbit.xAxis.value = turned;
        Step();
        const Vec3 off = stood - head.Position();
        const float carried = 2 * glm::length(Vec2(off.x, off.z)) * std::sin(glm::radians(std::abs(turned)) / 2);
        EXPECT_LT(glm::distance(Shown(), stood), carried - 0.1f) << "not carried round the whole turn";
    }
}

TEST_F(CameraCollisionTest, ADoorShutBetweenItAndTheHeadLeavesTheCameraNoSideToKeepTo) {
    // Shut in one frame close behind the head, from where the camera stood on its orbit: the camera no longer keeps
    // to that side, though some ways round are still reached from there.
    const struct {
        const char* name;
        float width;
        float heading;
    } cases[] = {{"wide, with the orbit still behind", 20, 0},
                 {"narrow, as the orbit swings round to the front", 6, 180}};
    for (const auto& [name, width, heading] : cases) {
        SCOPED_TRACE(name);
        orbit.xAxis.value = 0;
        Run(4);
        ASSERT_TRUE(IsNear(Shown(), clear, 1e-2f));
        SceneObject& door = SceneObject::Create("door");
        door.SetPosition({0, 3, -2.5f});
        door.Add<BoxCollider>().size = {width, 20, 1};
        orbit.xAxis.value = heading;
        Step();
        EXPECT_GE(glm::distance(Shown(), head.Position()), orbit.collision.minDistance - 1e-3f)
            << "turned to a way with room enough, not drawn in onto the head";
        EXPECT_GT(Shown().z, -2 + orbit.collision.radius - 0.05f) << "on the head's side of the door";
        if (heading == 0) {
            EXPECT_NE(orbit.collision.Swing(), 0);
        } else {
            EXPECT_TRUE(IsNear(Shown(), Vec3(0, 4, 10))) << "straight onto the orbit, not round the door's side";
        }
        door.DestroyNow();
    }
}

TEST_F(CameraCollisionTest, InAClosedRoomItKeepsItsDistanceAndStaysOutOfTheWalls) {
    Room({10, 7, 10});
    head.SetPosition({1, 2, 1.5f});
    for (float heading = -180; heading < 180; heading += 30) {
        for (const float vertical : {0.0f, 0.5f, 0.75f, 1.0f}) {
            orbit.xAxis.value = heading;
            orbit.yAxis.value = vertical;
            Run(2);
            const Vec3 eye = Shown();
            EXPECT_GE(glm::distance(eye, head.Position()), orbit.collision.minDistance - 1e-3f)
                << heading << ", " << vertical;
            EXPECT_FALSE(Physics::CheckSphere(eye, orbit.collision.radius * 0.9f)) << heading << ", " << vertical;
            EXPECT_TRUE(Bounds::Around({0, 3.5f, 0}, {10, 7, 10}).Contains(eye)) << heading << ", " << vertical;
        }
    }
}

TEST_F(CameraCollisionTest, AHeadPressedAgainstAWallDoesNotLetTheCameraThroughIt) {
    // The wall's face 0.2 from the head: closer than the ball's radius, so the ball overlaps it from the start.
    SceneObject& wall = SceneObject::Create("wall");
    wall.SetPosition({0.45f, 5, 0});
    wall.Add<BoxCollider>().size = {0.5f, 10, 40};
    // Swung towards the wall, the orbit would stand behind it.
    for (const float heading : {-10.0f, -20.0f, -40.0f, -60.0f}) {
        orbit.xAxis.value = heading;
        Run(2);
        const Vec3 eye = Shown();
        EXPECT_LT(eye.x, 0.15f) << "neither in the wall nor behind it, heading " << heading;
        EXPECT_GE(glm::distance(eye, head.Position()), orbit.collision.minDistance - 1e-3f) << "heading " << heading;
    }
}

TEST_F(CameraCollisionTest, AHeadThatPokesIntoAWallTheBodyTouchesDoesNotTakeTheCameraIntoIt) {
    // The body's axis 1 from the wall's face, the head 1.2 to that side of it and so 0.2 inside the wall.
    SceneObject& body = Target({0, 0, 0});
    head.SetPosition({1.2f, 3, 0});
    SceneObject& wall = SceneObject::Create("wall");
    wall.SetPosition({1.25f, 5, 0});
    wall.Add<BoxCollider>().size = {0.5f, 10, 40};
    orbit.body = body;
    for (const float heading : {0.0f, -20.0f, -40.0f, 20.0f}) {
        orbit.xAxis.value = heading;
        Run(2);
        const Vec3 eye = Shown();
        EXPECT_LT(eye.x, 1 - orbit.collision.radius + 0.05f)
            << "neither in the wall nor behind it, heading " << heading;
        EXPECT_FALSE(Physics::CheckSphere(eye, orbit.collision.radius * 0.9f)) << "heading " << heading;
    }
}

TEST_F(CameraCollisionTest, FollowsThroughADoorwayWithoutCuttingThroughTheWall) {
    // A floor and a wall 12 high across it, with a doorway 6 wide and 9.5 high; the head walks through near a jamb,
    // either way, with the orbit looking from all round, so that the jamb comes between them on the way.
    Piece({0, -0.5f, 0}, {80, 1, 80});
    Piece({-18, 6, 0}, {30, 12, 0.5f});
    Piece({18, 6, 0}, {30, 12, 0.5f});
    Piece({0, 10.75f, 0}, {6, 2.5f, 0.5f});
    orbit.orbits = FreeLookCamera().orbits;
    for (const float fromJamb : {1.0f, 1.4f}) {
        for (const float vertical : {0.5f, 0.75f}) {
            for (const float way : {1.0f, -1.0f}) {
                for (float heading = -180; heading < 180; heading += 20) {
                    const auto at = [&](float walked) { return Vec3(3 - fromJamb, 3, (walked - 8) * way); };
                    head.SetPosition(at(0));
                    orbit.yAxis.value = vertical;
                    orbit.xAxis.value = heading;
                    Run(1);
                    for (float walked = 0; walked < 16; walked += 0.1f) {
                        const Vec3 before = Shown();
                        head.SetPosition(at(walked));
                        Step();
                        const Vec3 after = Shown();
                        const float moved = glm::distance(before, after);
                        const auto where = [&] {
                            return fmt::format("{} from the jamb, vertical {}, heading {}, walked {}", fromJamb,
                                               vertical, heading, walked);
                        };
                        if (moved > 1e-4f) {
                            EXPECT_FALSE(Physics::Raycast({before, (after - before) / moved}, moved).has_value())
                                << where() << ": from " << before.z << " to " << after.z;
                        }
                        EXPECT_FALSE(Physics::CheckSphere(after, orbit.collision.radius * 0.9f)) << where();
                    }
                }
            }
        }
    }
}

TEST_F(CameraCollisionTest, NeverStandsInsideABodyThoughBodiesMayCrossTheLine) {
    constexpr int kBodies = 6;
    orbit.collision.collideAgainst = ~LayerMask::Of(kBodies);
    orbit.collision.keepOutOf = LayerMask::Of(kBodies);
    const auto body = [](Vec3 at) -> SceneObject& {
        SceneObject& object = SceneObject::Create("body");
        object.SetPosition(at);
        object.SetLayer(kBodies);
        object.Add<BoxCollider>().size = {1.5f, 3, 1.5f};
        return object;
    };

    SceneObject& behind = body(clear + Vec3(0, -0.5f, 0.3f));
    Step();
    EXPECT_GT(Shown().z, clear.z + 1) << "drawn in front of one standing where the camera would";
    EXPECT_FALSE(Physics::CheckSphere(Shown(), orbit.collision.bodyMargin * 0.9f, LayerMask::Of(kBodies)));
    EXPECT_TRUE(IsNear(brain.Object().Forward(), glm::normalize(head.Position() - clear)));
    behind.SetActive(false);
    Run(3);
    EXPECT_TRUE(IsNear(Shown(), clear, 1e-2f)) << "and back out once it has gone";

    const std::pair<const char*, std::function<void()>> passers[] = {
        {"one crossing the line",
         [&] {
             body({0, 3.5f, -5});
         }},
        {"the body the head belongs to",
         [&] {
             SceneObject& own = body(clear + Vec3(0, -0.5f, 0.3f));
             head.SetParent(own);
         }},
    };
    for (const auto& [name, place] : passers) {
        place();
        Step(2);
        EXPECT_TRUE(IsNear(Shown(), clear, 1e-2f)) << name;
    }
}

TEST_F(FreeLookCameraTest, ItsDefaultOrbitLooksShallowlyEnoughToAimAlong) {
    // Guns fire from the head along the view: at the starting vertical value of 0.75 that ray must still meet a
    // figure standing 8 to 25 units off.
    SceneObject& head = Target({0, 3, 0});
    FreeLookCamera& orbit = SceneObject::Create("orbit").Add<FreeLookCamera>();
    orbit.follow = head;
    orbit.lookAt = head;
    orbit.yAxis.value = 0.75f;
    Step();
    const Ray aim{head.Position(), brain.Object().Forward()};
    EXPECT_GT(aim.At(25).y, 0.25f);
    EXPECT_LT(aim.At(8).y, 3) << "it looks down on the way";
}

TEST_F(CameraCollisionTest, InACornerItHoldsItsPlaceWhileTheOrbitRocksToAndFro) {
    // Two walls 6 high meet 1 from the head on +X and +Z, and the orbit looks from inside the corner: no way near the
    // orbit has room, but a way past square out along either wall does, and so does one steeply up over them. The
    // orbit rocks by 12 degrees every frame, as a hand aiming does; the camera keeps to a place, and moves no more a
    // frame than the orbit's own place does, rather than jump between ways that each have room only at one end of the
    // rocking.
    Piece({0, -0.5f, 0}, {60, 1, 60});
    Piece({1.5f, 3, -9}, {1, 6, 22});
    Piece({-9, 3, 1.5f}, {22, 6, 1});
    constexpr float kRock = 12;
    for (const float heading : {-150.0f, -141.0f, -135.0f, -129.0f}) {
        SCOPED_TRACE(heading);
        orbit.xAxis.value = heading;
        orbit.ResetDamping();
        Run(1);
        Vec3 stood = Shown();
        Vec3 wanted = head.Position() + orbit.OrbitOffset();
        // Frames on which it moved further than the orbit's place: once at most, as it comes down from over the
        // head to a way beside it.
        std::vector<std::string> jumps;
        for (int frame = 0; frame < 30; ++frame) {
            orbit.xAxis.value = heading + (frame % 2 == 0 ? kRock : 0.0f);
            Step();
            const Vec3 wants = head.Position() + orbit.OrbitOffset();
            if (glm::distance(Shown(), stood) > glm::distance(wants, wanted) + 0.3f) {
                jumps.push_back(fmt::format("{} to ({:.2f}, {:.2f}, {:.2f})", frame, Shown().x, Shown().y, Shown().z));
            }
            EXPECT_FALSE(Physics::CheckSphere(Shown(), orbit.collision.radius * 0.9f)) << "frame " << frame;
            stood = Shown();
            wanted = wants;
        }
        EXPECT_LE(jumps.size(), 1u) << "jumped on frames " << fmt::format("{}", fmt::join(jumps, ", "));
    }
}
