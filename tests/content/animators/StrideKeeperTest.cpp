#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "content/animators/CharacterAnimation.h"
#include "content/animators/CharacterAnimators.h"
#include "content/animators/StrideKeeper.h"
#include "content/clips/BabyClips.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "gameplay/characters/Character.h"
#include "support/EngineTest.h"

namespace {

class StrideKeeperTest : public EngineTest {};

/// The baby faces +Z, where the camera looks, and is steered one way after another: its legs step at the pace the
/// ground passes under them along the way it faces, backward as it backs away, and at no less than a share of its
/// speed across, where no stride keeps a foot still.
TEST_F(StrideKeeperTest, TheRunPlaysAtThePaceOfTheGroundAlongTheWayTheBabyFaces) {
    struct Leg {
        /// Degrees from straight ahead, clockwise seen from above; none stands still.
        std::optional<float> heading;
        float pace;
    };
    struct Case {
        const char* name;
        std::vector<Leg> legs;
    };
    constexpr float kSpeed = 12;
    const float least = StrideKeeper::kLeastPace;
    const Case cases[] = {
        {"ahead", {{0, 1}}},
        {"back", {{180, -1}}},
        {"ahead and to the side", {{60, 0.5f}, {30, std::cos(glm::radians(30.0f))}}},
        {"back and to the side", {{135, -std::cos(glm::radians(45.0f))}}},
        {"straight across from ahead", {{0, 1}, {90, least}, {-90, least}}},
        {"straight across from backing away", {{180, -1}, {90, -least}}},
        {"a stop holds the pace it left", {{180, -1}, {std::nullopt, -1}}},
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
            EXPECT_NEAR(animator.GetFloat(CharacterAnimation::kSpeed), leg.pace * kSpeed / BabyClips::kRunSpeed, 1e-3f)
                << "heading " << (leg.heading ? std::to_string(*leg.heading) : "none");
        }
        root.Destroy();
        Step();
    }
}

}  // namespace
