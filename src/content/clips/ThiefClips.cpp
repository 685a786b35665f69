/*
 * Builds two looping clips by giving a `ClipWriter` one formula per bone. The formulas run a whole
 * number of waves over the phase, or half waves cut off at zero, so each loop closes on its first
 * pose. Limbs are written once for both sides, with `side` -1 for left and 1 for right, to mirror
 * or alternate them. Formulas may capture locals by reference because the writer samples them
 * before each call returns.
 */
#include "content/clips/ThiefClips.h"

#include "content/clips/ClipWriter.h"
#include "content/models/Thief.h"

namespace ThiefClips {

namespace {

constexpr float kIdleSeconds = 3;
constexpr float kRunSeconds = 0.7f;

}  // namespace

ClipPtr Idle() {
    const Rig rig = Thief::BuildRig();
    ClipWriter clip("ThiefIdle", kIdleSeconds, rig);
    clip.Scale("Chest", [](float t) { return Vec3(1 + 0.025f * Wave(t), 1 + 0.02f * Wave(t), 1 + 0.03f * Wave(t)); });
    // The sway starts at its far side, a quarter wave ahead. The bob runs twice a loop between
    // -0.06 and 0, so the hips never rise above rest.
    clip.Move("Hips", [](float t) { return Vec3(0.06f * Wave(t, 0.25f), -0.03f + 0.03f * Wave(t * 2), 0); });
    clip.Rotate("Hips", [](float t) { return Vec3(0, 0, -2 * Wave(t, 0.25f)); });
    clip.Rotate("Spine", [](float t) { return Vec3(4 + 1.5f * Wave(t), 0, 2 * Wave(t, 0.25f)); });
    // He peers one way, then the other.
    clip.Rotate("Head", [](float t) { return Vec3(-2 + 2 * Wave(t * 2), 14 * Wave(t), 3 * Wave(t, 0.1f)); });
    for (const float side : {-1.0f, 1.0f}) {
        const std::string s = side < 0 ? ".L" : ".R";
        clip.Rotate("UpperArm" + s, [side](float t) { return Vec3(-4 * Wave(t, 0.2f), 0, side * 4 * Wave(t)); });
        // Half a wave apart, one hand tips forward while the other tips back.
        clip.Rotate("Hand" + s, [side](float t) { return Vec3(6 * Wave(t * 2, side > 0 ? 0 : 0.5f), 0, 0); });
        // Weight shifts onto one leg and back.
        clip.Rotate("UpperLeg" + s, [side](float t) { return Vec3(0, 0, 2 * Wave(t, 0.25f) * side); });
    }
    return clip.Finish();
}

ClipPtr Run() {
    const Rig rig = Thief::BuildRig();
    ClipWriter clip("ThiefRun", kRunSeconds, rig);
    // Contact at phases 0 and 0.5 (left foot ahead first), passing at 0.25 and 0.75.
    const auto stride = [](float t) { return std::cos(t * 2 * kPi); };
    // Two bounces a loop: -1 at each contact, 1 at each passing pose. The hips therefore go from
    // -0.28 to 0.08.
    const auto bounce = [](float t) { return -std::cos(t * 4 * kPi); };
    clip.Move("Hips", [&](float t) { return Vec3(0, 0.18f * bounce(t) - 0.1f, 0); });
    // The turns about Y of hips, spine, chest and head are -10, 10, 6 and -8 times the stride, -2
    // in sum: the twist of the body is mostly taken back at the head.
    clip.Rotate("Hips", [&](float t) { return Vec3(0, -10 * stride(t), 3 * Wave(t)); });
    clip.Rotate("Spine", [&](float t) { return Vec3(14 - 3 * bounce(t), 10 * stride(t), 0); });
    clip.Rotate("Chest", [&](float t) { return Vec3(4, 6 * stride(t), -2 * Wave(t)); });
    clip.Rotate("Head", [&](float t) { return Vec3(-12 + 3 * bounce(t), -8 * stride(t), 0); });
    for (const float side : {-1.0f, 1.0f}) {
        const std::string s = side < 0 ? ".L" : ".R";
        // Forward is negative. At phase 0 the left leg is at -38 - 8 = -46 and the right at 38 - 8
        // = 30; the -8 shifts the whole swing forward.
        clip.Rotate("UpperLeg" + s, [&, side](float t) { return Vec3(side * 38 * stride(t) - 8, 0, 0); });
        // The knee folds most while its leg swings through, the left in the second half of the loop.
        clip.Rotate("LowerLeg" + s,
                    [&, side](float t) { return Vec3(10 + 60 * std::max(0.0f, side * Wave(t)), 0, 0); });
        // Works in the half of the loop when this side's knee is not folding: the left foot
        // reaches -10 at phase 0.25, the left knee its 70 at 0.75.
        clip.Rotate("Foot" + s, [&, side](float t) { return Vec3(-10 * std::max(0.0f, -side * Wave(t)), 0, 0); });
        // The sign is opposite to the leg's, so each arm swings back as the leg on its side goes
        // forward.
        clip.Rotate("UpperArm" + s, [&, side](float t) { return Vec3(-side * 32 * stride(t), 0, side * 6); });
        // The elbow bends to 20 degrees with the arm forward and straightens to 0 with it back.
        clip.Rotate("LowerArm" + s, [&, side](float t) { return Vec3(-10 - 10 * side * stride(t), 0, 0); });
    }
    return clip.Finish();
}

}  // namespace ThiefClips
