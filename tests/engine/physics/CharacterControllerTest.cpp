/*
 * Drives a character controller through small worlds of boxes and checks where it ends up, whether
 * it counts as grounded and which sides it touched. Most movement goes through the fixture's Walk,
 * which adds a downward push to the wanted velocity and steps the world after each move, so the
 * ground is felt even at zero velocity. Where a resting place matters, the character first walks
 * on the spot for some frames to settle.
 */
#include "engine/math/Random.h"
#include "engine/physics/PhysicsFixture.h"

namespace {

class CharacterControllerTest : public PhysicsTest {};

TEST_F(CharacterControllerTest, RunsAmongWallsAndBoxesForALongWhileWithoutStickingOrPassingThrough) {
    Floor();
    // A room 20 across with walls 0.2 thick, and furniture of all sizes in it.
    for (const float side : {-10.1f, 10.1f}) {
        // The inner faces lie at 10, and the length of 20.4 reaches the outer faces of the
        // crossing walls, so the corners are closed.
        Box("wall", {side, 1.5f, 0}, {0.2f, 3, 20.4f});
        Box("wall", {0, 1.5f, side}, {20.4f, 3, 0.2f});
    }
    std::vector<Bounds> furniture;
    const std::vector<std::pair<Vec3, Vec3>> pieces = {
        {{3, 0.5f, 3}, {2, 1, 2}},         {{-4, 1, 2}, {1, 2, 4}}, {{0, 0.75f, -5}, {6, 1.5f, 0.3f}},
        {{-6, 0.5f, -6}, {0.5f, 1, 0.5f}}, {{6, 1, -3}, {3, 2, 3}}, {{-2, 0.4f, 6}, {2.5f, 0.8f, 1}},
    };
    for (const auto& [center, size] : pieces) {
        Box("box", center, size);
        furniture.push_back(Bounds::Around(center, size));
    }
    CharacterController& baby = Character("baby", {-8, 0, 8});
    const float radius = baby.radius;

    // A fixed seed repeats the same 180 headings, one for each 40 of the 7200 frames, so a failing
    // frame number can be reached again.
    Random::Seed(7);
    Vec3 heading;
    for (int frame = 0; frame < 60 * 120; ++frame) {
        if (frame % 40 == 0) {
            const float angle = Random::Range(0.0f, 360.0f);
            heading = Vec3(std::sin(angle * kDegToRad), 0, std::cos(angle * kDegToRad)) * 24.0f;
        }
        Walk(baby, heading, 1);
        const Vec3 feet = baby.Object().Position();
        ASSERT_LT(std::max(std::abs(feet.x), std::abs(feet.z)), 10 - radius + 0.01f) << "left the room at " << frame;
        ASSERT_NEAR(feet.y, 0, 0.31f) << "frame " << frame;
        for (const Bounds& piece : furniture) {
            // Measured 0.6 above the feet but no higher than the piece's top; Flat then leaves the
            // sideways distance, which may not fall below the radius less 0.01.
            const Vec3 nearest = piece.ClosestPoint({feet.x, std::min(feet.y + 0.6f, piece.max.y), feet.z});
            ASSERT_GT(glm::length(Flat(nearest - feet)), radius - 0.01f) << "inside a box at " << frame;
        }
        // The last frame of a heading, when the character has had 40 frames to wedge itself in;
        // the ten frames of retreat are not counted in `frame`.
        if (frame % 40 == 39) {
            // Whatever stopped it, it can walk away from it.
            const Vec3 blocked = baby.Object().Position();
            Walk(baby, -heading, 10);
            ASSERT_GT(glm::length(Flat(baby.Object().Position() - blocked)), 1.0f) << "stuck at frame " << frame;
        }
    }
}

TEST_F(CharacterControllerTest, ClimbsAStepBelowTheStepOffsetButNotAWall) {
    struct Case {
        float height;
        bool climbs;
    };
    for (const Case& c : {Case{0.1f, true}, Case{0.25f, true}, Case{0.4f, false}, Case{1.5f, false}}) {
        SCOPED_TRACE(c.height);
        Restart();
        Floor();
        // Centred at half its height so that it stands on the floor. It spans x = 2 to 4, so a
        // climber ends past 2.5 and a blocked character stays a radius short of 2.
        Box("ledge", {3, c.height / 2, 0}, {2, c.height, 4});
        CharacterController& baby = Character("baby", {0, 0, 0});
        Walk(baby, {6, 0, 0}, 33);
        const Vec3 feet = baby.Object().Position();
        if (c.climbs) {
            EXPECT_GT(feet.x, 2.5f);
            EXPECT_NEAR(feet.y, c.height + baby.skinWidth, 0.01f);
            EXPECT_TRUE(baby.IsGrounded());
        } else {
            EXPECT_LT(feet.x, 2 - baby.radius + 0.01f);
            EXPECT_NEAR(feet.y, 0, 0.06f);
            EXPECT_TRUE(baby.LastFlags() & CollisionFlags::Sides);
        }
    }
}

TEST_F(CharacterControllerTest, StandsOnSlopesUnderTheLimitAndSlidesOffSteeperOnes) {
    struct Case {
        float degrees;
        bool stands;
    };
    for (const Case& c : {Case{20, true}, Case{40, true}, Case{60, false}}) {
        SCOPED_TRACE(c.degrees);
        Restart();
        BoxCollider& ramp = Box("ramp", {0, 0, 0}, {40, 1, 40});
        ramp.Object().SetEuler({0, 0, c.degrees});
        // The ramp's top at the origin, and a little above it the character.
        const Vec3 up = ramp.Object().Up();
        ramp.Object().SetPosition(-up * 0.5f);
        CharacterController& baby = Character("baby", up * 0.2f);
        // These 30 frames take up the drop from 0.2 above the ramp, so that the next 60 alone
        // measure drift or sliding.
        Walk(baby, {}, 30);
        const Vec3 settled = baby.Object().Position();
        Walk(baby, {}, 60);
        if (c.stands) {
            EXPECT_TRUE(baby.IsGrounded());
            EXPECT_TRUE(IsNear(baby.Object().Position(), settled, 0.01f));
        } else {
            EXPECT_FALSE(baby.IsGrounded());
            EXPECT_LT(baby.Object().Position().y, settled.y - 0.5f);
        }
    }
}

TEST_F(CharacterControllerTest, KeepsToTheGroundWalkingDownASlopeAndLeavesItOnlyWhenJumping) {
    BoxCollider& ramp = Box("ramp", {0, 0, 0}, {40, 1, 40});
    ramp.Object().SetEuler({0, 0, 30});
    ramp.Object().SetPosition(-ramp.Object().Up() * 0.5f);
    CharacterController& baby = Character("baby", {-3, 0, 0});
    // The height it settles at then tells which way is down: on a ramp rising towards +X the
    // surface at x = -3 lies near -1.73, under the limit of -1, so downhill becomes -X.
    Walk(baby, {}, 20);
    ASSERT_TRUE(baby.IsGrounded());

    // Downhill runs towards +X here, since the ramp is turned about the forward axis.
    const float downhill = baby.Object().Position().y > -1 ? 1.0f : -1.0f;
    // At 12 across, a 30 degree slope falls about 6.9 per second, less than the 9.8 that Walk
    // presses down, so contact can hold on every frame.
    for (int i = 0; i < 40; ++i) {
        Walk(baby, {12 * downhill, 0, 0}, 1);
        ASSERT_TRUE(baby.IsGrounded()) << "frame " << i;
    }
    const CollisionFlags flags = baby.Move({0, 0.2f, 0});
    EXPECT_FALSE(baby.IsGrounded());
    EXPECT_FALSE(flags & CollisionFlags::Below);
}

TEST_F(CharacterControllerTest, StopsUnderACeilingAndDoesNothingWhileDisabled) {
    Floor();
    Box("ceiling", {0, 3, 0}, {4, 0.2f, 4});
    CharacterController& baby = Character("baby", {0, 0, 0});
    Walk(baby, {}, 5);
    EXPECT_TRUE(baby.Move({0, 2, 0}) & CollisionFlags::Above);
    // The underside is at 2.9 and the character is 2 high, so its feet stop at 0.9 less the skin
    // width.
    EXPECT_NEAR(baby.Object().Position().y, 2.9f - 2 - baby.skinWidth, 0.02f);

    baby.SetEnabled(false);
    EXPECT_EQ(baby.Move({5, 0, 0}), CollisionFlags::None);
    EXPECT_NEAR(baby.Object().Position().x, 0, 1e-5f);
}

TEST_F(CharacterControllerTest, IsPushedOutOfABoxThatWasMovedOntoIt) {
    Floor();
    CharacterController& baby = Character("baby", {0, 0, 0});
    Walk(baby, {}, 5);
    // The near face at 0.3 cuts 0.2 into a character of radius 0.5 at the origin. The walk that
    // follows has no sideways velocity, so the shift to about -0.2 can come only from resolving
    // the overlap.
    BoxCollider& crate = Box("crate", {0.8f, 1, 0}, {1, 2, 1});
    Walk(baby, {}, 3);
    const Vec3 feet = baby.Object().Position();
    EXPECT_LT(feet.x, 0.3f - baby.radius + 0.01f);
    EXPECT_NEAR(feet.y, 0, 0.06f);
    (void)crate;
}

}  // namespace
