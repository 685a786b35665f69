#include "content/clips/BabyClips.h"

#include <stdexcept>

#include "content/animators/CharacterAnimation.h"
#include "content/clips/ClipWriter.h"
#include "content/models/Baby.h"

namespace BabyClips {

namespace {

using Playback = ClipWriter::Playback;

/// Of its standing size, a baby carried asleep in someone's arms.
constexpr float kCurledSize = 0.65f;

/// From the hip joint to the foot bone, at rest: back and down, and out to its side.
constexpr Vec2 kLeg{-0.02f, -0.42f};
constexpr float kLegOut = 0.04f;

const Rig& BabyRig() {
    static const Rig rig = Baby::BuildRig();
    return rig;
}

std::string Side(float side) {
    return side < 0 ? ".L" : ".R";
}

/// Arms out to the sides by `raise` degrees, swung forward by `forward`, elbows bent by `bend`.
void Arms(ClipWriter& clip, const std::function<Vec3(float side, float phase)>& pose) {
    for (const float side : {-1.0f, 1.0f}) {
        clip.Rotate("UpperArm" + Side(side), [=](float t) {
            const Vec3 p = pose(side, t);
            return Vec3(0, -side * p.y, side * p.x);
        });
        clip.Rotate("LowerArm" + Side(side), [=](float t) { return Vec3(0, -side * pose(side, t).z, 0); });
    }
}

/// Both legs held at the same turns, stretch 1.
void Legs(ClipWriter& clip, const std::function<Vec2(float side, float phase)>& turns) {
    for (const float side : {-1.0f, 1.0f}) {
        clip.Rotate("UpperLeg" + Side(side), [=](float t) {
            const Vec2 p = turns(side, t);
            return Vec3(p.x, 0, side * p.y);
        });
        clip.Rotate("Foot" + Side(side), [=](float t) { return Vec3(-turns(side, t).x * 0.7f, 0, 0); });
    }
}

/// The legs of a stride that carries the body `heading` degrees from ahead, toward +x positive: each foot sweeps
/// the other way under its own hip, so that to a side the feet swing out and in and never cross.
void PlantedLegs(ClipWriter& clip, const Stride& stride, float heading = 0) {
    clip.Move("Hips", [=](float t) { return Vec3(0, stride.Hips(t), 0); });
    const Vec2 way(std::sin(glm::radians(heading)), std::cos(glm::radians(heading)));
    for (const float side : {-1.0f, 1.0f}) {
        const float offset = side < 0 ? 0 : 0.5f;
        const Vec3 rest(side * kLegOut, kLeg.y, kLeg.x);
        const auto leg = [=](float t) {
            const Vec2 foot = stride.Foot(t + offset);
            return ReachLeg(rest, rest + Vec3(way.x * foot.x, foot.y - stride.Hips(t), way.y * foot.x));
        };
        clip.Rotate("UpperLeg" + Side(side), [=](float t) { return leg(t).thigh; });
        clip.Scale("UpperLeg" + Side(side), [=](float t) { return Vec3(1, leg(t).stretch, 1); });
        clip.Rotate("Foot" + Side(side), [=](float t) { return leg(t).foot; });
        clip.Scale("Foot" + Side(side), [=](float t) { return Vec3(1, 1 / leg(t).stretch, 1); });
    }
}

/// Both hands together in front, where the gun is held, a little lower than in the aim: the armed stand.
Vec3 ArmedArms(float side) {
    return {-18, 62, side > 0 ? 38.0f : 46.0f};
}

/// Lying on the back: the whole body tipped over from the hips.
Vec3 OnBack(float breath) {
    return {-80 + breath, 0, 0};
}

/// One breath a loop of 2.4 s: the chest fills and the head rides up on it.
void Breathe(ClipWriter& clip) {
    clip.Scale("Spine", [](float t) { return Vec3(1 + 0.02f * Wave(t), 1 + 0.035f * Wave(t), 1 + 0.02f * Wave(t)); });
    clip.Move("Hips", [](float t) { return Vec3(0, -0.015f + 0.015f * Wave(t, 0.25f), 0); });
    clip.Rotate("Head", [](float t) { return Vec3(-3 + 2 * Wave(t, 0.1f), 4 * Wave(t, 0.5f), 3 * Wave(t, 0.25f)); });
}

}  // namespace

ClipPtr Idle() {
    ClipWriter clip("BabyIdle", 2.4f, BabyRig());
    Breathe(clip);
    for (const float side : {-1.0f, 1.0f}) {
        const std::string s = Side(side);
        // Arms held a little up, bobbing with the breath; the right a beat behind the left.
        clip.Rotate("UpperArm" + s, [side](float t) {
            return Vec3(0, 6 * side * Wave(t, 0.3f), side * (8 + 6 * Wave(t, side > 0 ? 0.15f : 0)));
        });
        clip.Rotate("LowerArm" + s, [side](float t) { return Vec3(0, 0, side * (10 + 5 * Wave(t, 0.4f))); });
    }
    return clip.Finish();
}

ClipPtr ArmedIdle() {
    ClipWriter clip("BabyArmedIdle", 2.4f, BabyRig());
    Breathe(clip);
    // The hands stay together in front, a little lower than in the aim, and bob with the breath.
    Arms(clip, [](float side, float t) { return ArmedArms(side) + Vec3(2 * Wave(t, 0.3f), 0, 0); });
    return clip.Finish();
}

Stride RunStride(int style) {
    switch (style) {
        case 0:
            return {.seconds = 0.34f,
                    .speed = kRunSpeed,
                    .planted = 0.15f,
                    .lift = 0.14f,
                    .contact = -0.03f,
                    .sink = 0.04f,
                    .rise = 0.16f};
        case 1:
            return {.seconds = 0.28f,
                    .speed = kRunSpeed,
                    .planted = 0.18f,
                    .lift = 0.18f,
                    .contact = -0.04f,
                    .sink = 0.05f,
                    .rise = 0.09f};
        case 2:
            return {.seconds = 0.3f,
                    .speed = kRunSpeed,
                    .planted = 0.17f,
                    .lift = 0.15f,
                    .contact = -0.04f,
                    .sink = 0.03f,
                    .rise = 0.08f};
        default: throw std::out_of_range("The baby has no run style " + std::to_string(style));
    }
}

Stride FastRunStride(int style) {
    // Bounding: quicker steps, each foot down for the same share of the loop and sweeping further under the lowered
    // hips, and rising higher between.
    Stride stride = RunStride(style);
    stride.seconds *= kFastRunLoop;
    stride.speed = kFastRunSpeed;
    stride.lift *= 1.3f;
    stride.contact -= 0.05f;
    stride.rise *= 1.4f;
    return stride;
}

ClipPtr Run(int style) {
    return RunToward(style, 0);
}

ClipPtr RunToward(int style, float heading, bool fast) {
    const Stride stride = fast ? FastRunStride(style) : RunStride(style);
    const std::string way = heading == 0 ? "" : "At" + std::to_string(static_cast<int>(heading));
    ClipWriter clip("BabyRun" + std::to_string(style) + way + (fast ? "Fast" : ""), stride.seconds, BabyRig(), 48);
    PlantedLegs(clip, stride, heading);
    // Backing away, the body moves as in the run played backward, with the left foot still landing at phase 0.
    const float ahead = std::cos(glm::radians(heading));
    const bool back = ahead < -0.01f;
    const auto when = [=](float t) { return back ? stride.planted - t : t; };
    // To a side, the body leans into the way it goes, and less far forward.
    const float tilt = -7 * std::sin(glm::radians(heading));
    // Contact at phases 0 and 0.5, left foot first; the body counters each leg.
    const auto swing = [=](float t) { return std::cos(when(t) * 2 * kPi); };
    const auto bounce = [=](float t) { return -std::cos(when(t) * 4 * kPi); };
    const auto wave = [=](float t) { return Wave(when(t)); };
    const float lean = (style == 1 ? 18.0f : style == 0 ? 6.0f : 9.0f) * (0.7f + 0.3f * ahead) + (fast ? 6.0f : 0.0f);
    clip.Rotate("Spine", [=](float t) { return Vec3(lean - 3 * bounce(t), 10 * swing(t), tilt - 3 * wave(t)); });
    clip.Rotate("Head",
                [=](float t) { return Vec3(-lean * 0.7f + 4 * bounce(t), -6 * swing(t), -tilt * 0.6f + 2 * wave(t)); });
    if (style == 0) {
        // Flapping: both arms out and bouncing up on every step.
        Arms(clip, [=](float side, float t) { return Vec3(40 + 22 * bounce(t), 10 * side * swing(t), 15); });
    } else if (style == 1) {
        Arms(clip, [=](float side, float t) { return Vec3(12, -side * 45 * swing(t), 55); });
    } else {
        // Both hands steady in front, where the gun is held; only the body bobs.
        Arms(clip, [=](float, float t) { return Vec3(-15 + 3 * bounce(t), 62, 38); });
    }
    return clip.Finish();
}

ClipPtr Jump(bool armed) {
    ClipWriter clip(armed ? "BabyArmedJump" : "BabyJump", 0.35f, BabyRig(), 16, Playback::Once);
    // A quick dip, then everything reaches up; the launch itself happens at once in play, so the dip is brief.
    clip.Move("Hips",
              Through({{0, Vec3(0)}, {0.2f, Vec3(0, -0.12f, 0)}, {0.55f, Vec3(0, 0.1f, 0)}, {1, Vec3(0, 0.06f, 0)}}));
    clip.Rotate("Spine",
                Through({{0, Vec3(0)}, {0.2f, Vec3(18, 0, 0)}, {0.55f, Vec3(-10, 0, 0)}, {1, Vec3(-4, 0, 0)}}));
    clip.Rotate("Head", Through({{0, Vec3(0)}, {0.2f, Vec3(-10, 0, 0)}, {0.6f, Vec3(-14, 0, 0)}, {1, Vec3(-8, 0, 0)}}));
    if (armed) {
        // The gun stays ahead in both hands: they dip with the crouch and come up a little with the stretch.
        const auto lift = Through({{0, Vec3(0)}, {0.2f, Vec3(-8, 0, 0)}, {0.6f, Vec3(10, 0, 0)}, {1, Vec3(6, 0, 0)}});
        Arms(clip, [=](float side, float t) { return ArmedArms(side) + lift(t); });
    } else {
        Arms(clip, [](float, float t) {
            return Through(
                {{0, Vec3(8, 0, 10)}, {0.2f, Vec3(-10, -30, 20)}, {0.6f, Vec3(140, 20, 10)}, {1, Vec3(120, 10, 20)}})(
                t);
        });
    }
    Legs(clip, [](float side, float t) {
        return Vec2(
            Through(
                {{0, Vec3(0)}, {0.2f, Vec3(-25, 0, 0)}, {0.6f, Vec3(12, 0, 0)}, {1, Vec3(side < 0 ? -20 : 8, 0, 0)}})(t)
                .x,
            4);
    });
    return clip.Finish();
}

ClipPtr InAir(bool armed) {
    ClipWriter clip(armed ? "BabyArmedInAir" : "BabyInAir", 0.6f, BabyRig());
    clip.Rotate("Spine", [](float t) { return Vec3(-6 + 3 * Wave(t * 2), 0, 4 * Wave(t)); });
    clip.Rotate("Head", [](float t) { return Vec3(-10, 0, -3 * Wave(t)); });
    if (armed) {
        Arms(clip, [](float side, float t) { return ArmedArms(side) + Vec3(6 + 2 * Wave(t * 2), 0, 0); });
    } else {
        Arms(clip, [](float side, float t) { return Vec3(110 + 25 * Wave(t, side > 0 ? 0.5f : 0), 0, 25); });
    }
    Legs(clip, [](float side, float t) { return Vec2(-15 + 25 * Wave(t, side > 0 ? 0.5f : 0), 6); });
    return clip.Finish();
}

ClipPtr Land(bool armed) {
    ClipWriter clip(armed ? "BabyArmedLand" : "BabyLand", 0.3f, BabyRig(), 16, Playback::Once);
    clip.Move("Hips", Through({{0, Vec3(0, 0.04f, 0)}, {0.25f, Vec3(0, -0.14f, 0)}, {1, Vec3(0)}}));
    clip.Scale(
        "Spine",
        Through({{0, Vec3(1)}, {0.25f, Vec3(1.1f, 0.86f, 1.1f)}, {0.6f, Vec3(0.97f, 1.04f, 0.97f)}, {1, Vec3(1)}}));
    clip.Rotate("Spine", Through({{0, Vec3(-4, 0, 0)}, {0.25f, Vec3(14, 0, 0)}, {1, Vec3(0)}}));
    if (armed) {
        // The hands give with the squash and come back to the armed stand.
        const auto give = Through({{0, Vec3(6, 0, 0)}, {0.25f, Vec3(-10, 0, 0)}, {1, Vec3(0)}});
        Arms(clip, [=](float side, float t) { return ArmedArms(side) + give(t); });
    } else {
        Arms(clip, [](float, float t) {
            return Through({{0, Vec3(110, 0, 20)}, {0.3f, Vec3(50, 0, 10)}, {1, Vec3(8, 0, 10)}})(t);
        });
    }
    Legs(clip, [](float, float t) {
        return Vec2(Through({{0, Vec3(-12, 0, 0)}, {0.25f, Vec3(-20, 0, 0)}, {1, Vec3(0)}})(t).x, 4);
    });
    return clip.Finish();
}

ClipPtr Tremble() {
    ClipWriter clip("BabyTremble", 0.8f, BabyRig(), 32);
    // A fast shiver on a slow sway, crouched low with the hands over the eyes. The shiver is wide enough to read at
    // play distance, where a baby stands about a hundred pixels tall: the head shakes by a few of them.
    const auto shiver = [](float t) { return std::sin(t * 2 * kPi * 8); };
    clip.Move("Hips", [=](float t) { return Vec3(0.04f * shiver(t), -0.1f, 0); });
    clip.Rotate("Spine", [=](float t) { return Vec3(22 + 3 * shiver(t), 0, 3 * Wave(t) + 3 * shiver(t)); });
    clip.Rotate("Head", [=](float t) { return Vec3(12, 4 * Wave(t), 6 * shiver(t)); });
    Arms(clip, [=](float side, float t) { return Vec3(20 + 5 * shiver(t), 70, 95 + side); });
    Legs(clip, [=](float, float t) { return Vec2(-12, -4 + shiver(t)); });
    return clip.Finish();
}

ClipPtr Arrest() {
    ClipWriter clip("BabyArrest", 0.9f, BabyRig(), 24, Playback::Once);
    // A jolt of fright, then everything hangs.
    clip.Move("Hips",
              Through({{0, Vec3(0)}, {0.15f, Vec3(0, 0.12f, 0)}, {0.5f, Vec3(0, -0.02f, 0)}, {1, Vec3(0, -0.05f, 0)}}));
    clip.Rotate("Spine",
                Through({{0, Vec3(0)}, {0.15f, Vec3(-14, 0, 0)}, {0.55f, Vec3(16, 0, 5)}, {1, Vec3(20, 0, 6)}}));
    clip.Rotate("Head",
                Through({{0, Vec3(0)}, {0.15f, Vec3(-16, 0, 0)}, {0.6f, Vec3(20, 10, 12)}, {1, Vec3(24, 12, 14)}}));
    Arms(clip, [](float, float t) {
        return Through({{0, Vec3(8, 0, 10)}, {0.15f, Vec3(150, 10, 20)}, {0.6f, Vec3(0, 10, 5)}, {1, Vec3(-6, 8, 5)}})(
            t);
    });
    Legs(clip, [](float side, float t) {
        return Vec2(Through({{0, Vec3(0)}, {0.15f, Vec3(side * 10, 0, 0)}, {1, Vec3(-5, 0, 0)}})(t).x, 6);
    });
    return clip.Finish();
}

ClipPtr Catch() {
    ClipWriter clip("BabyCatch", 0.8f, BabyRig(), 24, Playback::Once);
    clip.Move("Hips", Through({{0, Vec3(0)},
                               {0.3f, Vec3(0, -0.2f, -0.1f)},
                               {0.5f, Vec3(0, 0.15f, 0.35f)},
                               {0.75f, Vec3(0, -0.05f, 0.15f)},
                               {1, Vec3(0)}}));
    clip.Rotate("Spine", Through({{0, Vec3(0)}, {0.3f, Vec3(-10, 0, 0)}, {0.5f, Vec3(30, 0, 0)}, {1, Vec3(10, 0, 0)}}));
    clip.Rotate("Head", Through({{0, Vec3(0)}, {0.3f, Vec3(-10, 0, 0)}, {0.5f, Vec3(-15, 0, 0)}, {1, Vec3(5, 0, 0)}}));
    Arms(clip, [](float, float t) {
        return Through({{0, Vec3(8, 0, 10)},
                        {0.3f, Vec3(60, -30, 10)},
                        {0.5f, Vec3(20, 80, 10)},
                        {0.75f, Vec3(10, 70, 60)},
                        {1, Vec3(10, 65, 70)}})(t);
    });
    Legs(clip, [](float side, float t) {
        const Vec3 p =
            Through({{0, Vec3(0)}, {0.3f, Vec3(-25, 4, 0)}, {0.5f, Vec3(side < 0 ? 30 : -20, 6, 0)}, {1, Vec3(0)}})(t);
        return Vec2(p.x, p.y);
    });
    clip.Event(CharacterAnimation::kGrabTime, CharacterAnimation::kOnAttackFrame, 0);
    return clip.Finish();
}

ClipPtr Hold() {
    ClipWriter clip("BabyHold", 1.8f, BabyRig(), 36, Playback::Once);
    // Two rocks side to side, hugging the bundle.
    const auto rock = [](float t) { return std::sin(t * 2 * 2 * kPi) * Ease(t, 0, 0.15f) * (1 - Ease(t, 0.85f, 1)); };
    clip.Rotate("Spine", [=](float t) { return Vec3(10, 10 * rock(t), 6 * rock(t)); });
    clip.Rotate("Head", [=](float t) { return Vec3(15, -6 * rock(t), 0); });
    Arms(clip, [=](float, float t) { return Vec3(10 + 4 * rock(t), 65, 70); });
    Legs(clip, [=](float side, float t) { return Vec2(0, 4 + 6 * std::max(0.0f, side * rock(t))); });
    return clip.Finish();
}

ClipPtr PutDown() {
    ClipWriter clip("BabyPutDown", 1, BabyRig(), 24, Playback::Once);
    clip.Move("Hips",
              Through({{0, Vec3(0)}, {0.45f, Vec3(0, -0.3f, -0.1f)}, {0.6f, Vec3(0, -0.3f, -0.1f)}, {1, Vec3(0)}}));
    clip.Rotate("Spine", Through({{0, Vec3(10, 0, 0)}, {0.45f, Vec3(45, 0, 0)}, {0.6f, Vec3(45, 0, 0)}, {1, Vec3(0)}}));
    clip.Rotate("Head", Through({{0, Vec3(15, 0, 0)}, {0.45f, Vec3(0)}, {0.7f, Vec3(-10, 0, 0)}, {1, Vec3(0)}}));
    Arms(clip, [](float, float t) {
        return Through(
            {{0, Vec3(10, 65, 70)}, {0.45f, Vec3(20, 70, 10)}, {0.6f, Vec3(20, 60, 10)}, {1, Vec3(8, 0, 10)}})(t);
    });
    Legs(clip, [](float, float t) {
        const Vec3 p = Through({{0, Vec3(0, 4, 0)}, {0.45f, Vec3(35, 8, 0)}, {0.6f, Vec3(35, 8, 0)}, {1, Vec3(0)}})(t);
        return Vec2(p.x, p.y);
    });
    clip.Event(0.45f, CharacterAnimation::kOnHoldExit);
    return clip.Finish();
}

ClipPtr SleepInArm() {
    ClipWriter clip("BabySleepInArm", 3, BabyRig());
    // Curled on its side in the arms: knees up, head tucked, one slow breath a loop. Curled small, a bundle that a
    // baby's short arms hold against its belly as well as a grown-up's do against the chest.
    clip.Rotate("Hips", [](float) { return Vec3(-20, 0, 70); });
    clip.Scale("Hips", [](float) { return Vec3(kCurledSize); });
    clip.Rotate("Spine", [](float t) { return Vec3(28 + 2 * Wave(t), 0, 0); });
    clip.Scale("Spine", [](float t) { return Vec3(1 + 0.03f * Wave(t), 1, 1 + 0.03f * Wave(t)); });
    clip.Rotate("Head", [](float t) { return Vec3(25 + 2 * Wave(t, 0.1f), 0, 10); });
    Arms(clip, [](float, float t) { return Vec3(10 + 2 * Wave(t), 55, 70); });
    Legs(clip, [](float, float) { return Vec2(-70, 4); });
    return clip.Finish();
}

ClipPtr Sleep() {
    ClipWriter clip("BabySleep", 4, BabyRig());
    clip.Move("Hips", [](float) { return Vec3(0, -0.35f, 0); });
    clip.Rotate("Hips", [](float t) { return OnBack(1.5f * Wave(t)); });
    clip.Scale("Spine", [](float t) { return Vec3(1 + 0.04f * Wave(t), 1, 1 + 0.05f * Wave(t)); });
    clip.Rotate("Head", [](float t) { return Vec3(-5, 18 + 2 * Wave(t, 0.2f), 0); });
    Arms(clip, [](float side, float t) { return Vec3(side < 0 ? 140 : 120 + 3 * Wave(t), 0, 40); });
    Legs(clip, [](float side, float) { return Vec2(side < 0 ? -25 : -8, 12); });
    return clip.Finish();
}

// The head is wider than the arms are long: raised past about 80 degrees, the hands sink into it and a cheer shows
// no arms. Cheers throw the arms up and out, to beside the cheeks.
ClipPtr Victory(int kind) {
    if (kind == 0) {
        ClipWriter clip("BabyVictory0", 0.7f, BabyRig(), 24);
        // A hop a loop: a squat, a spring up with both arms thrown up, a soft landing.
        const auto hop = [](float t) { return std::max(0.0f, std::sin(t * 2 * kPi)); };
        clip.Move("Hips",
                  [=](float t) { return Vec3(0, 0.45f * hop(t) - 0.08f * std::max(0.0f, -std::sin(t * 2 * kPi)), 0); });
        clip.Rotate("Spine", [=](float t) { return Vec3(6 - 10 * hop(t), 0, 0); });
        clip.Rotate("Head", [=](float t) { return Vec3(-12 - 6 * hop(t), 0, 0); });
        Arms(clip, [=](float, float t) { return Vec3(50 + 30 * hop(t), 0, 20); });
        Legs(clip, [=](float side, float t) { return Vec2(-25 * hop(t) * (side < 0 ? 1 : 0.6f), 5); });
        return clip.Finish();
    }
    if (kind == 1) {
        ClipWriter clip("BabyVictory1", 1.2f, BabyRig(), 24);
        // A wiggle: hips sway, arms up and waving side to side.
        clip.Move("Hips", [](float t) { return Vec3(0.08f * Wave(t), -0.04f - 0.04f * std::cos(t * 4 * kPi), 0); });
        clip.Rotate("Hips", [](float t) { return Vec3(0, 15 * Wave(t), 8 * Wave(t)); });
        clip.Rotate("Spine", [](float t) { return Vec3(0, -10 * Wave(t), -14 * Wave(t)); });
        clip.Rotate("Head", [](float t) { return Vec3(-8, 10 * Wave(t), 10 * Wave(t, 0.1f)); });
        Arms(clip, [](float side, float t) { return Vec3(65 + side * 15 * Wave(t), 0, 30 + 20 * Wave(t * 2)); });
        Legs(clip, [](float side, float t) { return Vec2(-8 - 8 * std::max(0.0f, side * Wave(t)), 6); });
        return clip.Finish();
    }
    ClipWriter clip("BabyVictory2", 0.8f, BabyRig(), 24);
    // Fist pumps, one arm and then the other, with a stamp on each.
    clip.Move("Hips", [](float t) { return Vec3(0, -0.05f - 0.05f * std::cos(t * 4 * kPi), 0); });
    clip.Rotate("Spine", [](float t) { return Vec3(-6, 12 * Wave(t), 0); });
    clip.Rotate("Head", [](float t) { return Vec3(-14, -8 * Wave(t), 0); });
    Arms(clip, [](float side, float t) { return Vec3(35 + 45 * std::max(0.0f, side * Wave(t)), 20, 60); });
    Legs(clip, [](float side, float t) { return Vec2(-15 * std::max(0.0f, -side * Wave(t)), 5); });
    return clip.Finish();
}

ClipPtr Lose(int kind) {
    if (kind == 0) {
        ClipWriter clip("BabyLose0", 0.6f, BabyRig(), 24);
        // Stamping from foot to foot, fists down.
        clip.Move("Hips", [](float t) { return Vec3(0, -0.04f - 0.03f * std::cos(t * 4 * kPi), 0); });
        clip.Rotate("Spine", [](float t) { return Vec3(10, 0, 6 * Wave(t)); });
        clip.Rotate("Head", [](float t) { return Vec3(8, 0, -6 * Wave(t)); });
        Arms(clip, [](float, float t) { return Vec3(18 + 6 * Wave(t * 2), -15, 20); });
        Legs(clip, [](float side, float t) { return Vec2(-30 * std::max(0.0f, side * Wave(t)), 4); });
        return clip.Finish();
    }
    if (kind == 1) {
        ClipWriter clip("BabyLose1", 1.2f, BabyRig(), 24);
        // Sobbing into both hands, shoulders heaving.
        clip.Move("Hips", [](float) { return Vec3(0, -0.06f, 0); });
        clip.Rotate("Spine", [](float t) { return Vec3(20 + 4 * std::abs(Wave(t * 2)), 0, 0); });
        clip.Rotate("Head", [](float t) { return Vec3(18 + 4 * std::abs(Wave(t * 2)), 0, 0); });
        Arms(clip, [](float, float t) { return Vec3(20 + 4 * std::abs(Wave(t * 2)), 75, 100); });
        Legs(clip, [](float, float) { return Vec2(-6, -6); });
        return clip.Finish();
    }
    ClipWriter clip("BabyLose2", 2, BabyRig());
    // A slumped shrug: shoulders up, then down with a sigh.
    clip.Move("Hips", [](float) { return Vec3(0, -0.05f, 0); });
    clip.Rotate("Spine", [](float t) { return Vec3(14 - 5 * std::max(0.0f, Wave(t)), 0, 0); });
    clip.Rotate("Head", [](float t) { return Vec3(16, 10 * Wave(t, 0.25f), 12); });
    Arms(clip,
         [](float, float t) { return Vec3(10 + 30 * std::max(0.0f, Wave(t)), -10, 50 * std::max(0.0f, Wave(t))); });
    Legs(clip, [](float, float) { return Vec2(0, 4); });
    return clip.Finish();
}

ClipPtr Sit() {
    ClipWriter clip("BabySit", 2.4f, BabyRig());
    // The hips sit on the seat; legs stick straight out; hands hold on beside it. Looking about.
    clip.Move("Hips", [](float) { return Vec3(0, -0.3f, -0.05f); });
    clip.Rotate("Spine", [](float t) { return Vec3(-4 + 2 * Wave(t), 0, 0); });
    clip.Rotate("Head", [](float t) { return Vec3(-5, 25 * Wave(t), 4 * Wave(t, 0.25f)); });
    Arms(clip, [](float, float t) { return Vec3(12, 25, 20 + 4 * Wave(t)); });
    Legs(clip, [](float side, float t) { return Vec2(-80 + 8 * Wave(t * 2, side > 0 ? 0.5f : 0), 6); });
    return clip.Finish();
}

ClipPtr Slide() {
    ClipWriter clip("BabySlide", 1, BabyRig());
    clip.Move("Hips", [](float) { return Vec3(0, -0.3f, -0.05f); });
    clip.Rotate("Spine", [](float t) { return Vec3(-18 + 3 * Wave(t), 0, 4 * Wave(t)); });
    clip.Rotate("Head", [](float t) { return Vec3(-16, 6 * Wave(t), 0); });
    Arms(clip, [](float side, float t) { return Vec3(150 + 10 * Wave(t, side > 0 ? 0.5f : 0), 10, 15); });
    Legs(clip, [](float, float) { return Vec2(-85, 8); });
    return clip.Finish();
}

ClipPtr Train() {
    ClipWriter clip("BabyTrain", 0.8f, BabyRig(), 24);
    // Seated and jiggled by the track, waving with the right hand.
    clip.Move("Hips", [](float t) { return Vec3(0, -0.3f + 0.03f * std::abs(Wave(t * 2)), -0.05f); });
    clip.Rotate("Spine", [](float t) { return Vec3(-2, 0, 3 * Wave(t)); });
    clip.Rotate("Head", [](float t) { return Vec3(-8, 12 + 4 * Wave(t), 6 * Wave(t)); });
    Arms(clip, [](float side, float t) { return side > 0 ? Vec3(150, 0, 20 + 25 * Wave(t)) : Vec3(12, 30, 25); });
    Legs(clip, [](float, float) { return Vec2(-80, 6); });
    return clip.Finish();
}

ClipPtr Hide() {
    ClipWriter clip("BabyHide", 3, BabyRig());
    clip.Move("Hips", [](float) { return Vec3(0, -0.3f, 0); });
    clip.Rotate("Spine", [](float t) { return Vec3(35 + 2 * Wave(t), 0, 0); });
    // It peeks one way, then the other.
    clip.Rotate("Head", [](float t) {
        return Vec3(-20,
                    30 * Through({{0, Vec3(0)}, {0.3f, Vec3(1)}, {0.5f, Vec3(1)}, {0.8f, Vec3(-1)}, {1, Vec3(0)}})(t).x,
                    0);
    });
    Arms(clip, [](float, float) { return Vec3(10, 60, 80); });
    Legs(clip, [](float, float) { return Vec2(-75, 8); });
    return clip.Finish();
}

ClipPtr Disguise() {
    ClipWriter clip("BabyDisguise", 0.5f, BabyRig(), 24, Playback::Once);
    clip.Rotate("Hips",
                Through({{0, Vec3(0)}, {0.15f, Vec3(0, -20, 0)}, {0.85f, Vec3(0, 360, 0)}, {1, Vec3(0, 360, 0)}}));
    clip.Move(
        "Hips",
        Through({{0, Vec3(0)}, {0.15f, Vec3(0, -0.1f, 0)}, {0.5f, Vec3(0, 0.35f, 0)}, {0.85f, Vec3(0)}, {1, Vec3(0)}}));
    Arms(clip, [](float, float t) {
        return Through({{0, Vec3(8, 0, 10)}, {0.2f, Vec3(0, -20, 30)}, {0.5f, Vec3(160, 0, 10)}, {1, Vec3(8, 0, 10)}})(
            t);
    });
    Legs(clip, [](float, float t) {
        return Vec2(Through({{0, Vec3(0)}, {0.15f, Vec3(-20, 0, 0)}, {0.5f, Vec3(10, 0, 0)}, {1, Vec3(0)}})(t).x, 2);
    });
    return clip.Finish();
}

ClipPtr Roll() {
    ClipWriter clip("BabyRoll", 1, BabyRig(), 32, Playback::Once);
    // Tuck, one full turn forward about the hips, and up again. The roll's push is the mover's, so it stays put.
    clip.Move("Hips", Through({{0, Vec3(0)},
                               {0.15f, Vec3(0, -0.3f, 0)},
                               {0.4f, Vec3(0, -0.15f, 0)},
                               {0.75f, Vec3(0, -0.3f, 0)},
                               {1, Vec3(0)}}));
    clip.Rotate("Hips",
                Through({{0, Vec3(0)}, {0.15f, Vec3(30, 0, 0)}, {0.75f, Vec3(360, 0, 0)}, {1, Vec3(360, 0, 0)}}));
    clip.Rotate("Spine", Through({{0, Vec3(0)}, {0.15f, Vec3(30, 0, 0)}, {0.75f, Vec3(30, 0, 0)}, {1, Vec3(0)}}));
    clip.Rotate("Head", Through({{0, Vec3(0)}, {0.15f, Vec3(25, 0, 0)}, {0.75f, Vec3(25, 0, 0)}, {1, Vec3(0)}}));
    Arms(clip, [](float, float t) {
        return Through(
            {{0, Vec3(8, 0, 10)}, {0.15f, Vec3(20, 60, 90)}, {0.75f, Vec3(20, 60, 90)}, {1, Vec3(8, 0, 10)}})(t);
    });
    Legs(clip, [](float, float t) {
        return Vec2(Through({{0, Vec3(0)}, {0.15f, Vec3(-80, 0, 0)}, {0.75f, Vec3(-80, 0, 0)}, {1, Vec3(0)}})(t).x, 4);
    });
    return clip.Finish();
}

ClipPtr Aim() {
    ClipWriter clip("BabyAim", 1.6f, BabyRig());
    Arms(clip, [](float side, float t) { return Vec3(-15 + 1.5f * Wave(t), 62, side > 0 ? 38 : 46); });
    return clip.Finish();
}

ClipPtr Recoil(int gun) {
    // The rifle kicks once, the gatling judders, the sniper throws the arms up and settles slowly.
    const float seconds = gun == 2 ? 0.667f : 0.2f;
    const float kick = gun == 2 ? 30.0f : gun == 1 ? 6.0f : 12.0f;
    ClipWriter clip("BabyRecoil" + std::to_string(gun), seconds, BabyRig(), 12, Playback::Once);
    const auto shove = Through({{0, Vec3(0)}, {0.2f, Vec3(1)}, {1, Vec3(0)}});
    Arms(clip, [=](float side, float t) {
        return Vec3(-15 + kick * shove(t).x, 62 - kick * 0.3f * shove(t).x, side > 0 ? 38 : 46);
    });
    clip.Rotate("Spine", [=](float t) { return Vec3(-kick * 0.25f * shove(t).x, 0, 0); });
    return clip.Finish();
}

ClipPtr Reload() {
    ClipWriter clip("BabyReload", 0.7f, BabyRig(), 21, Playback::Once);
    // From the armed pose and back to it: raise, forward swing and elbow bend of each arm, as `Arms` takes them.
    // The right hand swings the gun out to the side and tips it up, so that it stands beside the head, where the
    // camera behind the baby sees it over the shoulder.
    const auto right = Through(
        {{0, Vec3(-18, 62, 38)}, {0.25f, Vec3(-30, 25, 75)}, {0.7f, Vec3(-30, 25, 75)}, {1, Vec3(-18, 62, 38)}});
    // The left elbow flares out as the hand pulls the old load away, then the hand reaches over and slaps the new
    // one in.
    const auto left = Through({{0, Vec3(-18, 62, 46)},
                               {0.25f, Vec3(12, 28, 40)},
                               {0.5f, Vec3(-5, 100, 65)},
                               {0.7f, Vec3(0, 100, 75)},
                               {1, Vec3(-18, 62, 46)}});
    // The right forearm also turns about its length, which tips the muzzle up.
    const auto tip = Through({{0, Vec3(0)}, {0.25f, Vec3(0, 0, 55)}, {0.7f, Vec3(0, 0, 55)}, {1, Vec3(0)}});
    for (const float side : {-1.0f, 1.0f}) {
        const auto pose = side > 0 ? right : left;
        clip.Rotate("UpperArm" + Side(side), [=](float t) { return Vec3(0, -side * pose(t).y, side * pose(t).x); });
        clip.Rotate("LowerArm" + Side(side),
                    [=](float t) { return (side > 0 ? tip(t) : Vec3(0)) + Vec3(0, -side * pose(t).z, 0); });
    }
    // The shoulders turn to the gun and bob with the slap; the head looks down at the work.
    clip.Rotate("Spine", Through({{0, Vec3(0)}, {0.3f, Vec3(6, 14, 0)}, {0.5f, Vec3(12, 10, 0)}, {1, Vec3(0)}}));
    clip.Rotate("Head",
                Through({{0, Vec3(-3, 0, 0)}, {0.3f, Vec3(14, 18, 0)}, {0.7f, Vec3(14, 18, 0)}, {1, Vec3(-3, 0, 0)}}));
    return clip.Finish();
}

}  // namespace BabyClips
