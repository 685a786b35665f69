#include "content/clips/BabyClips.h"

#include "content/clips/ClipWriter.h"
#include "content/models/Baby.h"

namespace BabyClips {

namespace {

constexpr float kIdleSeconds = 2.4f;
constexpr float kRunSeconds = 0.5f;

}  // namespace

ClipPtr Idle() {
    const Rig rig = Baby::BuildRig();
    ClipWriter clip("BabyIdle", kIdleSeconds, rig);
    // One breath a loop: the chest fills and the head rides up on it.
    clip.Scale("Spine", [](float t) { return Vec3(1 + 0.02f * Wave(t), 1 + 0.035f * Wave(t), 1 + 0.02f * Wave(t)); });
    clip.Move("Hips", [](float t) { return Vec3(0, -0.015f + 0.015f * Wave(t, 0.25f), 0); });
    clip.Rotate("Head", [](float t) { return Vec3(-3 + 2 * Wave(t, 0.1f), 4 * Wave(t, 0.5f), 3 * Wave(t, 0.25f)); });
    for (const float side : {-1.0f, 1.0f}) {
        const std::string s = side < 0 ? ".L" : ".R";
        // Arms held a little up, bobbing with the breath; the right a beat behind the left.
        clip.Rotate("UpperArm" + s, [side](float t) {
            return Vec3(0, 6 * side * Wave(t, 0.3f), side * (8 + 6 * Wave(t, side > 0 ? 0.15f : 0)));
        });
        clip.Rotate("LowerArm" + s, [side](float t) { return Vec3(0, 0, side * (10 + 5 * Wave(t, 0.4f))); });
    }
    return clip.Finish();
}

ClipPtr Run() {
    const Rig rig = Baby::BuildRig();
    ClipWriter clip("BabyRun", kRunSeconds, rig);
    // Contact at phases 0 and 0.5 (left foot ahead first), passing at 0.25 and 0.75: lowest on contact, highest
    // as the legs pass.
    const auto stride = [](float t) { return std::cos(t * 2 * kPi); };
    const auto bounce = [](float t) { return -std::cos(t * 4 * kPi); };
    clip.Move("Hips", [&](float t) { return Vec3(0, 0.08f * bounce(t), 0); });
    clip.Rotate("Hips", [&](float t) { return Vec3(0, -8 * stride(t), 4 * Wave(t)); });
    clip.Rotate("Spine", [&](float t) { return Vec3(12 - 3 * bounce(t), 12 * stride(t), -3 * Wave(t)); });
    clip.Rotate("Head", [&](float t) { return Vec3(-9 + 4 * bounce(t), -4 * stride(t), 0); });
    for (const float side : {-1.0f, 1.0f}) {
        const std::string s = side < 0 ? ".L" : ".R";
        // A leg forward turns negatively about X; the left leads at phase 0.
        clip.Rotate("UpperLeg" + s, [&, side](float t) { return Vec3(side * 34 * stride(t), 0, 0); });
        clip.Rotate("Foot" + s, [&, side](float t) { return Vec3(std::max(0.0f, side * 25 * Wave(t)), 0, 0); });
        // Arms swing against the legs and flap up on each bounce.
        clip.Rotate("UpperArm" + s,
                    [&, side](float t) { return Vec3(0, -30 * stride(t), side * (18 + 8 * bounce(t))); });
        clip.Rotate("LowerArm" + s, [&, side](float t) { return Vec3(0, 0, side * (20 + 6 * bounce(t))); });
    }
    return clip.Finish();
}

}  // namespace BabyClips
