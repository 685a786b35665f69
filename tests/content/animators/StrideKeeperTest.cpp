#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "content/animators/CharacterAnimation.h"
#include "content/animators/CharacterAnimators.h"
#include "content/animators/StrideKeeper.h"
#include "content/clips/BabyClips.h"
#include "content/models/CharacterFigures.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "gameplay/characters/Character.h"
#include "support/EngineTest.h"

namespace {

class StrideKeeperTest : public EngineTest {};

/// The baby faces +Z, where the camera looks, and is steered one way after another: its runs blend by the way it
/// goes as it faces, and play at the pace that sweeps a planted foot back under it as fast as the ground goes by.
/// Between two runs the foot sweeps shorter than in either, so the pace is the quicker.
TEST_F(StrideKeeperTest, TheRunsBlendByTheWayTheBabyGoesAsItFacesAndPlayAtTheGroundsPace) {
    struct Leg {
        /// Degrees from straight ahead, toward +x positive; none stands still.
        std::optional<float> heading;
        /// Where the blend by way sits, and the pace over that of a run made for the speed.
        float blend;
        float pace;
    };
    struct Case {
        const char* name;
        std::vector<Leg> legs;
    };
    constexpr float kSpeed = 12;
    // Half way between two runs 45 degrees apart, each weighs half, and the foot sweeps cos 22.5 as far.
    const float between = 1 / std::cos(glm::radians(22.5f));
    const Case cases[] = {
        {"ahead", {{0, 0, 1}}},
        {"back", {{180, 180, 1}}},
        {"ahead and to the side", {{45, 45, 1}, {-22.5f, -22.5f, between}, {30, 29.651f, 1.0731f}}},
        {"back and to the side", {{135, 135, 1}, {-157.5f, -157.5f, between}}},
        {"straight across from ahead", {{0, 0, 1}, {90, 90, 1}, {-90, -90, 1}}},
        {"straight across from backing away", {{180, 180, 1}, {90, 90, 1}}},
        {"a stop holds the way it left", {{-157.5f, -157.5f, between}, {std::nullopt, -157.5f, between}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SceneObject& root = SceneObject::Create("baby");
        Character& baby = root.Add<Character>();
        CharacterController& body = root.Add<CharacterController>();
        baby.motionController = &body;
        baby.BonusSpeed = kSpeed;
        baby.SetCanMove(true);
        Animator& animator = root.Add<Animator>(CharacterAnimators::Baby());
        StrideKeeper& keeper = root.Add<StrideKeeper>();
        keeper.character = &baby;
        keeper.animator = &animator;
        keeper.clipSpeed = BabyClips::kRunSpeed;
        for (const Leg& leg : test.legs) {
            const float heading = glm::radians(leg.heading.value_or(0));
            const Vec3 way(std::sin(heading), 0, std::cos(heading));
            for (int frame = 0; frame < 3; ++frame) {
                body.Move(leg.heading ? way * kSpeed * float(kFrame) : Vec3(0));
                Step();
            }
            SCOPED_TRACE("heading " + (leg.heading ? std::to_string(*leg.heading) : "none"));
            // Straight back is at both ends of the blend.
            EXPECT_NEAR(std::remainder(animator.GetFloat(CharacterAnimation::kHeading) - leg.blend, 360.0f), 0, 1e-3f);
            EXPECT_NEAR(animator.GetFloat(CharacterAnimation::kSpeed), leg.pace * kSpeed / BabyClips::kRunSpeed, 1e-3f);
        }
        root.Destroy();
        Step();
    }
}

/// The user's baby as it plays, run by its keeper: whichever way it is steered as it faces, in every run style, and
/// as fast as the speed run drives it, some foot stays still on the ground in a good share of the frames, rather
/// than sliding; and standing while the view swings it round as fast as a dragged look pad does, a foot stays put
/// nearly all the time, its legs coming round by steps. A frame counts when a foot moves less than 1.5 units a second
/// over it.
TEST_F(StrideKeeperTest, AFootHoldsStillOnTheGroundWhicheverWayAndHoweverFastTheBabyRuns) {
    struct Case {
        float heading;
        float speed;
        int style;
        /// The least share of frames with a foot held still.
        float held;
        /// Degrees a second the body swings to and fro by, as a look pad dragged back and forth turns it; the
        /// swing goes 90 degrees either way.
        float swing = 0;
    };
    const Case cases[] = {
        {0, 12, 1, 0.25f},   {180, 12, 1, 0.25f},  {90, 12, 1, 0.25f},   {-90, 12, 0, 0.2f},     {90, 12, 2, 0.22f},
        {45, 12, 2, 0.22f},  {-60, 12, 1, 0.18f},  {120, 12, 0, 0.18f},  {-150, 12, 2, 0.25f},   {0, 20, 1, 0.17f},
        {90, 20, 1, 0.17f},  {0, 22, 1, 0.16f},    {0, 22, 2, 0.16f},    {90, 22, 1, 0.16f},     {-45, 22, 0, 0.16f},
        {180, 22, 2, 0.16f}, {0, 0, 2, 0.9f, 400}, {0, 0, 0, 0.9f, 440}, {90, 12, 1, 0.2f, 200},
    };
    // The floor it stands on, pressed onto as the mover's gravity does.
    SceneObject& floor = SceneObject::Create("floor");
    floor.SetPosition({0, -0.5f, 0});
    floor.Add<BoxCollider>().size = {400, 1, 400};
    const Vec3 down(0, -0.1f, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "heading " << c.heading << " at " << c.speed << " style " << c.style
                                        << " swung at " << c.swing);
        SceneObject& root = SceneObject::Create("baby");
        const CharacterFigures::Figure figure = CharacterFigures::Baby(root);
        Character& baby = root.Add<Character>();
        CharacterController& body = root.Add<CharacterController>();
        baby.motionController = &body;
        baby.BonusSpeed = c.speed;
        baby.RunValue = c.style;
        baby.SetCanMove(true);
        StrideKeeper& keeper = root.Add<StrideKeeper>();
        keeper.character = &baby;
        keeper.animator = figure.animator;
        keeper.KeepBabyRuns();
        keeper.hips = root.Find("Hips");
        keeper.spine = root.Find("Spine");
        keeper.feet = {root.Find("Foot.L"), root.Find("Foot.R")};
        figure.animator->SetBool(CharacterAnimation::kRun, c.speed > 0);
        const Ref<SceneObject> feet[] = {root.Find("Foot.L"), root.Find("Foot.R")};
        ASSERT_TRUE(feet[0] && feet[1]);
        const float heading = glm::radians(c.heading);
        const Vec3 way = Vec3(std::sin(heading), 0, std::cos(heading)) * c.speed * float(kFrame);
        float yaw = 0, sense = 1;
        const auto step = [&] {
            const Vec3 before[2] = {feet[0]->Position(), feet[1]->Position()};
            yaw += sense * c.swing * float(kFrame);
            if (std::abs(yaw) >= 90) sense = -sense;
            root.SetEuler({0, yaw, 0});
            // Steered as the view looks, which turns with the body.
            body.Move(glm::angleAxis(glm::radians(yaw), Vec3(0, 1, 0)) * way + down);
            Step();
            for (int i = 0; i < 2; ++i) {
                const Vec3 moved = feet[i]->Position() - before[i];
                if (glm::length(Vec2(moved.x, moved.z)) < 1.5f * float(kFrame)) return 1;
            }
            return 0;
        };
        for (int frame = 0; frame < 30; ++frame) step();
        constexpr int kFrames = 120;
        int held = 0;
        for (int frame = 0; frame < kFrames; ++frame) held += step();
        EXPECT_GE(held, c.held * kFrames) << held << " of " << kFrames << " frames with a foot held";
        root.Destroy();
        Step();
    }
}

}  // namespace
