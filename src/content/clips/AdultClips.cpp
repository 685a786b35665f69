/*
 * Writes the adult's animation clips in code: each public clip function opens a ClipWriter on the
 * shared rig, gives it functions from phase (0 at the start, 1 at the end) to a bone's turn, shift
 * or scale, and returns what Finish makes of them. Arms, Legs, PlantedLegs and Seated turn a few
 * readable angles into mirrored curves for both sides. Looping clips are made of waves, one-shot
 * clips of keys run through Through. Several one-shots begin near the pose another ends in, so
 * changing an end pose can open a jump between two clips. Clips are built anew on each call; only
 * the rig is kept.
 */
#include "content/clips/AdultClips.h"

#include <stdexcept>

#include "content/animators/CharacterAnimation.h"
#include "content/clips/ClipWriter.h"
#include "content/models/Adult.h"

namespace AdultClips {

namespace {

using Playback = ClipWriter::Playback;

/// The leg's joints at rest: hip to knee, knee to the foot bone.
constexpr Vec2 kThigh{0.2f, -0.9f};
// Thigh and shin add up to (-0.05, -1.8), the ankle's resting place as seen from the hip.
// PlantedLegs solves the knee from these lengths, so they have to follow the rig if its legs
// change.
constexpr Vec2 kShin{-0.25f, -0.9f};

// Built on first use and then shared by all the clips here.
const Rig& AdultRig() {
    static const Rig rig = Adult::BuildRig();
    return rig;
}

// The sign alone counts: -1 is left, and anything from zero up is right.
std::string Side(float side) {
    return side < 0 ? ".L" : ".R";
}

/// Arms by (raise out to the side, swing forward, elbow bend), all in degrees from rest; with `turnIn`, the forearms
/// also turn in across the front by that many degrees.
void Arms(ClipWriter& clip, const std::function<Vec3(float side, float phase)>& pose,
          const std::function<float(float phase)>& turnIn = {}) {
    // The pose is asked for by the upper and the lower arm separately, so it has to depend on side
    // and phase alone. The writer's functions hold copies of it, not references to the caller's
    // temporary.
    for (const float side : {-1.0f, 1.0f}) {
        clip.Rotate("UpperArm" + Side(side), [=](float t) {
            const Vec3 p = pose(side, t);
            // Multiplying by `side` mirrors the arms: a raise of 60 becomes -60 about z on the
            // left and +60 on the right, so one pose serves both.
            return Vec3(0, -side * p.y, side * p.x);
        });
        // An empty `turnIn` counts as false and gives no turn; calling it would throw.
        clip.Rotate("LowerArm" + Side(side),
                    [=](float t) { return Vec3(-pose(side, t).z, turnIn ? -side * turnIn(t) : 0, 0); });
    }
}

/// The arms round a baby held against the chest: elbows out beside the belly, forearms low and in across the front,
/// the hands under the bundle.
constexpr Vec3 kCradle{-5, 45, -22};
// Shared by Hold and PutDown, so that the second starts with the forearms where the first leaves
// them.
constexpr float kCradleTurnIn = 10;

/// Legs by (thigh forward, knee bend), degrees; the feet kept level.
void Legs(ClipWriter& clip, const std::function<Vec2(float side, float phase)>& turns) {
    // Forward is a negative turn about x. The three turns sum to zero, which is what keeps the
    // sole level: for a thigh of 40 and a knee of 75 they are -40, 75 and -35. This is level
    // relative to the hips, so in clips that tip the hips over the feet tip with them.
    for (const float side : {-1.0f, 1.0f}) {
        clip.Rotate("UpperLeg" + Side(side), [=](float t) { return Vec3(-turns(side, t).x, 0, 0); });
        clip.Rotate("LowerLeg" + Side(side), [=](float t) { return Vec3(turns(side, t).y, 0, 0); });
        clip.Rotate("Foot" + Side(side), [=](float t) { return Vec3(turns(side, t).x - turns(side, t).y, 0, 0); });
    }
}

// Works backwards from where the feet should be: the stride gives a foot position and BendLeg
// finds the angles that reach it. This writes the hips' position and all the leg bones, so a clip
// that uses it must not also call Legs or move the hips.
void PlantedLegs(ClipWriter& clip, const Stride& stride) {
    clip.Move("Hips", [=](float t) { return Vec3(0, stride.Hips(t), 0); });
    const Vec2 rest = kThigh + kShin;
    for (const float side : {-1.0f, 1.0f}) {
        // The right foot runs half a cycle behind the left. Its phase therefore goes up to 1.5,
        // past the end of the clip.
        const float offset = side < 0 ? 0 : 0.5f;
        const auto leg = [=](float t) {
            // The target is measured from the hip, so the hips' own rise or drop is taken off
            // again. With the hips 0.08 down, a foot at rest is aimed at -1.72, and -0.08 - 1.72
            // gives the same -1.8 as before; without this the feet would bob with the body.
            return BendLeg(kThigh, kShin, rest + stride.Foot(t + offset) - Vec2(0, stride.Hips(t)));
        };
        clip.Rotate("UpperLeg" + Side(side), [=](float t) { return Vec3(leg(t).thigh, 0, 0); });
        clip.Rotate("LowerLeg" + Side(side), [=](float t) { return Vec3(leg(t).knee, 0, 0); });
        clip.Rotate("Foot" + Side(side), [=](float t) { return Vec3(leg(t).foot, 0, 0); });
    }
}

/// Sitting on a seat: thighs out in front, shins hanging or held out by `knee`.
void Seated(ClipWriter& clip, float knee) {
    clip.Move("Hips", [](float) { return Vec3(0, -1.1f, -0.3f); });
    Legs(clip, [=](float, float) { return Vec2(80, knee); });
}

}  // namespace

ClipPtr Idle() {
    ClipWriter clip("AdultIdle", 3, AdultRig());
    clip.Scale("Chest", [](float t) { return Vec3(1 + 0.025f * Wave(t), 1 + 0.02f * Wave(t), 1 + 0.03f * Wave(t)); });
    clip.Move("Hips", [](float t) { return Vec3(0.06f * Wave(t, 0.25f), -0.03f + 0.03f * Wave(t * 2), 0); });
    // The spine's sideways lean below is the same wave with the opposite sign, so the hips tilt
    // while the chest stays upright.
    clip.Rotate("Hips", [](float t) { return Vec3(0, 0, -2 * Wave(t, 0.25f)); });
    clip.Rotate("Spine", [](float t) { return Vec3(4 + 1.5f * Wave(t), 0, 2 * Wave(t, 0.25f)); });
    // He peers one way, then the other.
    clip.Rotate("Head", [](float t) { return Vec3(-2 + 2 * Wave(t * 2), 14 * Wave(t), 3 * Wave(t, 0.1f)); });
    for (const float side : {-1.0f, 1.0f}) {
        const std::string s = Side(side);
        // Arms is not used in this clip because the bones are turned directly; the factor `side`
        // does the mirroring.
        clip.Rotate("UpperArm" + s, [side](float t) { return Vec3(-4 * Wave(t, 0.2f), 0, side * 4 * Wave(t)); });
        clip.Rotate("Hand" + s, [side](float t) { return Vec3(6 * Wave(t * 2, side > 0 ? 0 : 0.5f), 0, 0); });
        // Weight shifts onto one leg and back.
        clip.Rotate("UpperLeg" + s, [side](float t) { return Vec3(0, 0, 2 * Wave(t, 0.25f) * side); });
    }
    return clip.Finish();
}

Stride RunStride(int style) {
    switch (style) {
        case 0:
            return {.seconds = 0.8f,
                    .speed = kRunSpeed,
                    .planted = 0.24f,
                    .lift = 0.55f,
                    .contact = -0.22f,
                    .sink = 0.08f,
                    .rise = 0.12f};
        case 1:
            return {.seconds = 0.6f,
                    .speed = kRunSpeed,
                    .planted = 0.26f,
                    .lift = 0.7f,
                    .contact = -0.18f,
                    .sink = 0.12f,
                    .rise = 0.16f};
        case 2:
            return {.seconds = 0.9f,
                    .speed = kRunSpeed,
                    .planted = 0.2f,
                    .lift = 0.4f,
                    .contact = -0.22f,
                    .sink = 0.05f,
                    .rise = 0.1f};
        default: throw std::out_of_range("An adult has no run style " + std::to_string(style));
    }
}

ClipPtr Run(int style) {
    // Fetched before anything else, so a bad style throws here. That is why the last branch below
    // can take whatever is neither 0 nor 1 to be style 2.
    const Stride stride = RunStride(style);
    ClipWriter clip("AdultRun" + std::to_string(style), stride.seconds, AdultRig(), 24);
    PlantedLegs(clip, stride);
    // One swing a cycle, but two bounces, one for each step. At phases 0, 0.25 and 0.5 the swing
    // is 1, 0, -1 and the bounce -1, 1, -1. Both end where they began, so the loop has no seam.
    const auto swing = [](float t) { return std::cos(t * 2 * kPi); };
    const auto bounce = [](float t) { return -std::cos(t * 4 * kPi); };
    if (style == 0) {
        // A prowl: hunched, hands up in front, tiptoeing big steps.
        clip.Rotate("Spine", [=](float t) { return Vec3(16 - 2 * bounce(t), 8 * swing(t), 0); });
        clip.Rotate("Head", [=](float t) { return Vec3(-14, -6 * swing(t), 3 * Wave(t)); });
        Arms(clip, [=](float side, float t) { return Vec3(-10, 10 * side * swing(t), 10); });
    } else if (style == 1) {
        clip.Rotate("Spine", [=](float t) { return Vec3(14 - 3 * bounce(t), 10 * swing(t), 0); });
        clip.Rotate("Chest", [=](float t) { return Vec3(4, 6 * swing(t), -2 * Wave(t)); });
        // The head takes back the bounce of the spine: 14 - 3b, 4 and -12 + 3b add up to a steady
        // 6 degrees, so the gaze does not nod with each step.
        clip.Rotate("Head", [=](float t) { return Vec3(-12 + 3 * bounce(t), -8 * swing(t), 0); });
        // At phase 0 the left arm is 40 forward with its elbow at 35, and the right 40 back with
        // its elbow at 5; half a cycle later they have changed places.
        Arms(clip, [=](float side, float t) { return Vec3(-25, -side * 40 * swing(t), 20 - 15 * side * swing(t)); });
    } else {
        // A hobble: bent to the right, the right hand on the sore side, the left arm out for balance.
        clip.Rotate("Spine", [=](float t) { return Vec3(18, 0, -10 - 4 * bounce(t)); });
        clip.Rotate("Head", [=](float t) { return Vec3(-10, 0, 8 + 3 * bounce(t)); });
        Arms(clip,
             [=](float side, float t) { return side > 0 ? Vec3(-45, -20, 70) : Vec3(25 + 10 * bounce(t), 0, 15); });
    }
    return clip.Finish();
}

// A crouch at 0.25, which is 0.1 s in, then a stretch at 0.6. The last keys are not the rest pose:
// the clip ends with the arms raised and the left knee drawn up, as a body in the air.
ClipPtr Jump() {
    ClipWriter clip("AdultJump", 0.4f, AdultRig(), 16, Playback::Once);
    clip.Move("Hips",
              Through({{0, Vec3(0)}, {0.25f, Vec3(0, -0.45f, 0)}, {0.6f, Vec3(0, 0.2f, 0)}, {1, Vec3(0, 0.1f, 0)}}));
    clip.Rotate("Spine", Through({{0, Vec3(0)}, {0.25f, Vec3(22, 0, 0)}, {0.6f, Vec3(-8, 0, 0)}, {1, Vec3(-4, 0, 0)}}));
    Arms(clip, [](float, float t) {
        return Through({{0, Vec3(0)}, {0.25f, Vec3(-30, -40, 10)}, {0.6f, Vec3(60, 60, 10)}, {1, Vec3(50, 40, 20)}})(t);
    });
    Legs(clip, [](float side, float t) {
        // Rebuilt on each call because its last key depends on the side. The keys are Vec3 for
        // Through's sake: x is the thigh, y the knee, and z is dropped.
        const Vec3 p = Through({{0, Vec3(0)},
                                {0.25f, Vec3(35, 70, 0)},
                                {0.6f, Vec3(-5, 5, 0)},
                                {1, Vec3(side < 0 ? 40 : 5, side < 0 ? 70 : 15, 0)}})(t);
        return Vec2(p.x, p.y);
    });
    return clip.Finish();
}

ClipPtr InAir() {
    ClipWriter clip("AdultInAir", 0.7f, AdultRig());
    clip.Rotate("Spine", [](float t) { return Vec3(-4 + 3 * Wave(t * 2), 0, 3 * Wave(t)); });
    Arms(clip, [](float side, float t) { return Vec3(55 + 20 * Wave(t, side > 0 ? 0.5f : 0), 20, 20); });
    // Thigh and knee take opposite offsets, so a leg's knee is out of step with its own thigh, and
    // the two legs are out of step with each other.
    Legs(clip, [](float side, float t) {
        return Vec2(25 + 20 * Wave(t, side > 0 ? 0.5f : 0), 40 + 20 * Wave(t, side > 0 ? 0 : 0.5f));
    });
    return clip.Finish();
}

// The arms begin at (50, 40, 20), exactly where Jump leaves them. The deepest crouch comes at 0.3,
// about a tenth of a second in, and all the curves end at rest.
ClipPtr Land() {
    ClipWriter clip("AdultLand", 0.35f, AdultRig(), 16, Playback::Once);
    clip.Move("Hips", Through({{0, Vec3(0)}, {0.3f, Vec3(0, -0.5f, 0)}, {1, Vec3(0)}}));
    clip.Rotate("Spine", Through({{0, Vec3(0)}, {0.3f, Vec3(20, 0, 0)}, {1, Vec3(0)}}));
    Arms(clip, [](float, float t) {
        return Through({{0, Vec3(50, 40, 20)}, {0.3f, Vec3(30, 20, 20)}, {1, Vec3(0)}})(t);
    });
    Legs(clip, [](float, float t) {
        const Vec3 p = Through({{0, Vec3(5, 10, 0)}, {0.3f, Vec3(40, 75, 0)}, {1, Vec3(0)}})(t);
        return Vec2(p.x, p.y);
    });
    return clip.Finish();
}

// The keys of hips, spine, arms and legs meet at 0.3 and 0.5, so a change to the timing has to be
// made in all of them. It ends with the spine leaning 6 degrees, the lean that Hold keeps up and
// PutDown starts from.
ClipPtr Catch() {
    ClipWriter clip("AdultCatch", 1.2f, AdultRig(), 36, Playback::Once);
    // Anticipation back and wide, the lunge, the grab at 0.5, the baby pulled in to the chest.
    clip.Move("Hips", Through({{0, Vec3(0)},
                               {0.3f, Vec3(0, -0.1f, -0.3f)},
                               {0.5f, Vec3(0, -0.6f, 0.5f)},
                               {0.75f, Vec3(0, -0.3f, 0.2f)},
                               {1, Vec3(0)}}));
    clip.Rotate("Spine", Through({{0, Vec3(0)},
                                  {0.3f, Vec3(-15, 0, 0)},
                                  {0.5f, Vec3(35, 0, 0)},
                                  {0.75f, Vec3(15, 0, 0)},
                                  {1, Vec3(6, 0, 0)}}));
    clip.Rotate("Head", Through({{0, Vec3(0)}, {0.3f, Vec3(-10, 0, 0)}, {0.5f, Vec3(-20, 0, 0)}, {1, Vec3(5, 0, 0)}}));
    Arms(clip, [](float, float t) {
        return Through({{0, Vec3(0)},
                        {0.3f, Vec3(40, -40, 0)},
                        {0.5f, Vec3(-10, 40, 10)},
                        {0.75f, Vec3(-20, 35, 45)},
                        {1, Vec3(-25, 30, 50)}})(t);
    });
    Legs(clip, [](float side, float t) {
        // The left leg steps into the lunge, thigh 45 and knee 60, while the right stays behind at
        // -5 and 25.
        const Vec3 p = Through({{0, Vec3(0)},
                                {0.3f, Vec3(side < 0 ? 10 : -10, 15, 0)},
                                {0.5f, Vec3(side < 0 ? 45 : -5, side < 0 ? 60 : 25, 0)},
                                {1, Vec3(0)}})(t);
        return Vec2(p.x, p.y);
    });
    // The event's time is a constant of its own, while the pose's grab is written as 0.5 in the
    // keys above; the two have to be kept in line by hand.
    clip.Event(CharacterAnimation::kGrabTime, CharacterAnimation::kOnAttackFrame, 0);
    return clip.Finish();
}

ClipPtr Hold() {
    ClipWriter clip("AdultHold", 3.6f, AdultRig(), 48, Playback::Once);
    // Three slow rocks, side to side, looking down at the bundle.
    const auto rock = [](float t) { return std::sin(t * 3 * 2 * kPi) * Ease(t, 0, 0.15f) * (1 - Ease(t, 0.85f, 1)); };
    clip.Rotate("Spine", [=](float t) { return Vec3(6, 8 * rock(t), 5 * rock(t)); });
    clip.Rotate("Head", [=](float t) { return Vec3(22, -4 * rock(t), 0); });
    clip.Move("Hips", [=](float t) { return Vec3(0.1f * rock(t), -0.05f, 0); });
    Arms(
        clip, [=](float, float t) { return kCradle + Vec3(4 * rock(t), 0, 0); }, [](float) { return kCradleTurnIn; });
    // Both knees keep a bend of 6, and only the one on the side he rocks towards goes deeper, up
    // to 12.
    Legs(clip, [=](float side, float t) { return Vec2(0, 6 + 6 * std::max(0.0f, side * rock(t))); });
    return clip.Finish();
}

// Spine, head, arms and knees start from the values Hold ends on: a lean of 6, the head at 22, the
// cradle, and knees at 6. He is down from 0.45 to 0.6, about a quarter of a second, before he
// rises.
ClipPtr PutDown() {
    ClipWriter clip("AdultPutDown", 1.6f, AdultRig(), 32, Playback::Once);
    clip.Move("Hips",
              Through({{0, Vec3(0)}, {0.45f, Vec3(0, -0.9f, -0.4f)}, {0.6f, Vec3(0, -0.9f, -0.4f)}, {1, Vec3(0)}}));
    clip.Rotate("Spine", Through({{0, Vec3(6, 0, 0)}, {0.45f, Vec3(55, 0, 0)}, {0.6f, Vec3(55, 0, 0)}, {1, Vec3(0)}}));
    clip.Rotate("Head", Through({{0, Vec3(22, 0, 0)}, {0.45f, Vec3(0, 0, 0)}, {0.7f, Vec3(-10, 0, 0)}, {1, Vec3(0)}}));
    // From the cradle the arms reach down and let go.
    Arms(
        clip,
        [](float, float t) {
            return Through({{0, kCradle}, {0.45f, Vec3(-20, 45, 0)}, {0.6f, Vec3(-10, 40, 0)}, {1, Vec3(0)}})(t);
        },
        [](float t) { return kCradleTurnIn * (1 - Ease(t, 0, 0.45f)); });
    Legs(clip, [](float, float t) {
        const Vec3 p =
            Through({{0, Vec3(0, 6, 0)}, {0.45f, Vec3(40, 75, 0)}, {0.6f, Vec3(40, 75, 0)}, {1, Vec3(0)}})(t);
        return Vec2(p.x, p.y);
    });
    // Fires 0.72 s in, as the crouch reaches its lowest and the forearms have finished turning
    // out. The same 0.45 stands in the keys and in the ease above, so they move together.
    clip.Event(0.45f, CharacterAnimation::kOnHoldExit);
    return clip.Finish();
}

// A quick flinch that peaks at 0.07 s and returns to rest. It writes no curves for the hips or
// legs.
ClipPtr Hit() {
    ClipWriter clip("AdultHit", 0.35f, AdultRig(), 12, Playback::Once);
    clip.Rotate("Spine", Through({{0, Vec3(0)}, {0.2f, Vec3(-14, 0, 6)}, {1, Vec3(0)}}));
    clip.Rotate("Head", Through({{0, Vec3(0)}, {0.2f, Vec3(-20, 10, 0)}, {1, Vec3(0)}}));
    Arms(clip, [](float, float t) { return Through({{0, Vec3(0)}, {0.2f, Vec3(30, -20, 20)}, {1, Vec3(0)}})(t); });
    return clip.Finish();
}

ClipPtr Slip() {
    ClipWriter clip("AdultSlip", CharacterAnimation::kSlipSeconds, AdultRig(), 96, Playback::Once);
    // The feet shoot forward, the body drops flat on its back (the ground is met at 0.11), lies dazed with the head
    // lolling, and gets up over the last fifth.
    const auto onBack = Through({{0, Vec3(0)},
                                 {0.05f, Vec3(-30, 0, 0)},
                                 {0.11f, Vec3(-85, 0, 0)},
                                 {0.13f, Vec3(-80, 0, 0)},
                                 {0.8f, Vec3(-82, 0, 0)},
                                 {0.9f, Vec3(-20, 0, 0)},
                                 {1, Vec3(0)}});
    // Tipping the hips lays the whole body down. The step from -85 to -80 just after the landing,
    // with the height going from -1.6 to -1.5, is a small rebound off the ground.
    clip.Rotate("Hips", onBack);
    clip.Move("Hips", Through({{0, Vec3(0)},
                               {0.05f, Vec3(0, 0.3f, 0)},
                               {0.11f, Vec3(0, -1.6f, -0.5f)},
                               {0.13f, Vec3(0, -1.5f, -0.5f)},
                               {0.8f, Vec3(0, -1.6f, -0.5f)},
                               {0.9f, Vec3(0, -0.9f, 0)},
                               {1, Vec3(0)}}));
    clip.Rotate("Head", [](float t) {
        // The lolling below does not complete whole cycles: at phase 1 sin(40) is about 0.75,
        // which would leave the head some 19 degrees off. This factor is zero at both ends, so the
        // head starts and finishes straight.
        const float dazed = Ease(t, 0.12f, 0.2f) * (1 - Ease(t, 0.78f, 0.85f));
        return Vec3(-10 * dazed, 25 * dazed * std::sin(t * 40), 15 * dazed * std::cos(t * 40));
    });
    Arms(clip, [](float, float t) {
        return Through(
            {{0, Vec3(0)}, {0.06f, Vec3(90, 30, 10)}, {0.13f, Vec3(70, 0, 5)}, {0.8f, Vec3(65, 0, 10)}, {1, Vec3(0)}})(
            t);
    });
    Legs(clip, [](float side, float t) {
        // The thighs are measured from the hips, so on his back 35 forward means knees pointing
        // up. The 80 and 100 at 0.9 are the squat he gets up through.
        const Vec3 p = Through({{0, Vec3(0)},
                                {0.05f, Vec3(side < 0 ? 80 : 40, 10, 0)},
                                {0.13f, Vec3(30, 20, 0)},
                                {0.8f, Vec3(35, 30, 0)},
                                {0.9f, Vec3(80, 100, 0)},
                                {1, Vec3(0)}})(t);
        return Vec2(p.x, p.y);
    });
    // Timed to the 0.11 key at which the hips reach the ground; move the two together.
    clip.Event(0.11f, CharacterAnimation::kOnFallGround);
    return clip.Finish();
}

// The knees give way first, at 0.36 s, then the body falls back, lands at 0.9 s, rebounds a little
// and settles. Unlike Slip, the last keys leave him lying, so the clip does not lead back to
// standing.
ClipPtr Dead() {
    ClipWriter clip("AdultDead", 1.2f, AdultRig(), 24, Playback::Once);
    clip.Rotate("Hips", Through({{0, Vec3(0)},
                                 {0.3f, Vec3(8, 0, 0)},
                                 {0.75f, Vec3(-85, 0, 8)},
                                 {0.85f, Vec3(-78, 0, 8)},
                                 {1, Vec3(-82, 0, 8)}}));
    clip.Move("Hips", Through({{0, Vec3(0)},
                               {0.3f, Vec3(0, -0.6f, 0)},
                               {0.75f, Vec3(0, -1.7f, -0.8f)},
                               {0.85f, Vec3(0, -1.55f, -0.8f)},
                               {1, Vec3(0, -1.65f, -0.8f)}}));
    clip.Rotate("Head",
                Through({{0, Vec3(0)}, {0.3f, Vec3(15, 0, 0)}, {0.8f, Vec3(-15, 30, 0)}, {1, Vec3(-10, 40, 0)}}));
    Arms(clip, [](float side, float t) {
        // Left and right end at different angles, here and in the legs, so that the fallen body
        // does not lie symmetrically.
        return Through({{0, Vec3(0)},
                        {0.3f, Vec3(-10, 20, 30)},
                        {0.8f, Vec3(side < 0 ? 80 : 50, 0, 10)},
                        {1, Vec3(side < 0 ? 85 : 55, 0, 5)}})(t);
    });
    Legs(clip, [](float side, float t) {
        const Vec3 p = Through({{0, Vec3(0)},
                                {0.3f, Vec3(30, 60, 0)},
                                {0.8f, Vec3(side < 0 ? 40 : 15, side < 0 ? 30 : 10, 0)},
                                {1, Vec3(side < 0 ? 35 : 10, 20, 0)}})(t);
        return Vec2(p.x, p.y);
    });
    return clip.Finish();
}

ClipPtr Stun() {
    ClipWriter clip("AdultStun", 1.2f, AdultRig(), 24);
    // The head draws circles and the body follows a beat behind, knees wobbling.
    clip.Rotate("Spine", [](float t) { return Vec3(6 + 5 * Wave(t, 0.25f), 0, 7 * Wave(t)); });
    // Nod and tilt are a quarter of a cycle apart, which makes the path a loop; with equal offsets
    // the head would swing back and forth along one line.
    clip.Rotate("Head", [](float t) { return Vec3(12 * Wave(t, 0.5f), 0, 16 * Wave(t, 0.25f)); });
    clip.Move("Hips", [](float t) { return Vec3(0.15f * Wave(t), -0.15f, 0); });
    Arms(clip, [](float side, float t) { return Vec3(-20 + 8 * Wave(t, side > 0 ? 0.5f : 0), -10, 10); });
    Legs(clip, [](float side, float t) { return Vec2(10, 18 + 8 * Wave(t, side > 0 ? 0.5f : 0)); });
    return clip.Finish();
}

ClipPtr Slow() {
    // Has its own stride instead of one from RunStride: the longest cycle here, 1.2 s, a low lift,
    // and no rise at all, so he trudges with no spring.
    const Stride stride{
        .seconds = 1.2f, .speed = 3, .planted = 0.45f, .lift = 0.3f, .contact = -0.12f, .sink = 0.05f, .rise = 0};
    ClipWriter clip("AdultSlow", stride.seconds, AdultRig(), 32);
    PlantedLegs(clip, stride);
    clip.Rotate("Spine", [](float t) { return Vec3(24, 8 * std::cos(t * 2 * kPi), 0); });
    clip.Rotate("Head", [](float) { return Vec3(-10, 0, 0); });
    Arms(clip, [](float side, float t) { return Vec3(-40, 15 * side * std::cos(t * 2 * kPi), 5); });
    return clip.Finish();
}

// Kinds 0 and 1 have their own branches and any other value gets the last one; nothing is thrown,
// and the number still goes into the clip's name.
ClipPtr Victory(int kind) {
    ClipWriter clip("AdultVictory" + std::to_string(kind), kind == 1 ? 1.2f : 0.8f, AdultRig(), 24);
    if (kind == 0) {
        // Cutting off the negative half keeps him in the air for half the cycle and on the ground
        // for the other. At the top the hips are at 0.4 with straight legs; on the ground they are
        // at -0.2, with the thighs at 15 and the knees at 30.
        const auto hop = [](float t) { return std::max(0.0f, std::sin(t * 2 * kPi)); };
        clip.Move("Hips", [=](float t) { return Vec3(0, 0.6f * hop(t) - 0.2f, 0); });
        clip.Rotate("Head", [=](float t) { return Vec3(-15 - 5 * hop(t), 0, 0); });
        Arms(clip, [=](float, float t) { return Vec3(110 + 30 * hop(t), 0, 10); });
        Legs(clip, [=](float, float t) { return Vec2(15 * (1 - hop(t)), 30 * (1 - hop(t))); });
    } else if (kind == 1) {
        clip.Move("Hips", [](float t) { return Vec3(0.2f * Wave(t), -0.2f - 0.1f * std::cos(t * 4 * kPi), 0); });
        clip.Rotate("Spine", [](float t) { return Vec3(0, 15 * Wave(t), -10 * Wave(t)); });
        Arms(clip, [](float side, float t) { return Vec3(60 + side * 30 * Wave(t), 30, 60); });
        Legs(clip, [](float side, float t) {
            // The wave lifts one leg at a time: the side it favours goes up to a thigh of 30 and a
            // knee of 60, while the other stands at 0 and 10.
            return Vec2(30 * std::max(0.0f, side * Wave(t)), 10 + 50 * std::max(0.0f, side * Wave(t)));
        });
    } else {
        // Head back, belly shaking, hands on it.
        clip.Rotate("Spine", [](float t) { return Vec3(-12 + 3 * std::sin(t * 8 * kPi), 0, 0); });
        clip.Rotate("Head", [](float t) { return Vec3(-25 + 4 * std::sin(t * 8 * kPi), 0, 0); });
        clip.Scale("Chest", [](float t) { return Vec3(1 + 0.03f * std::sin(t * 8 * kPi), 1, 1); });
        Arms(clip, [](float, float) { return Vec3(-30, 40, 60); });
        Legs(clip, [](float, float) { return Vec2(5, 10); });
    }
    return clip.Finish();
}

// As in Victory, any kind other than 0 or 1 takes the last branch. Kind 0 also runs on a shorter
// clip, 0.6 s against 1.6.
ClipPtr Lose(int kind) {
    ClipWriter clip("AdultLose" + std::to_string(kind), kind == 0 ? 0.6f : 1.6f, AdultRig(), 24);
    if (kind == 0) {
        clip.Rotate("Spine", [](float t) { return Vec3(14, 0, 5 * Wave(t)); });
        Arms(clip, [](float, float t) { return Vec3(-20 + 5 * Wave(t * 2), -20, 30); });
        Legs(clip, [](float side, float t) {
            // Stamping: each leg has half the cycle to lift, up to 35 at the thigh and 50 at the
            // knee, and stays down for the other half.
            return Vec2(35 * std::max(0.0f, side * Wave(t)), 50 * std::max(0.0f, side * Wave(t)));
        });
    } else if (kind == 1) {
        clip.Rotate("Spine", [](float t) { return Vec3(30 + 4 * Wave(t), 0, 0); });
        clip.Rotate("Head", [](float t) { return Vec3(25, 12 * Wave(t), 0); });
        Arms(clip, [](float, float) { return Vec3(10, 60, 110); });
        Legs(clip, [](float, float) { return Vec2(5, 10); });
    } else {
        // The wave's negative half is cut off here and in the arms, so he shrugs for half the
        // cycle and droops for the rest. At the top the arms go from (-35, 20, 0) to (0, 20, 70)
        // as the spine straightens from 10 to 6.
        clip.Rotate("Spine", [](float t) { return Vec3(10 - 4 * std::max(0.0f, Wave(t)), 0, 0); });
        clip.Rotate("Head", [](float t) { return Vec3(12, 0, 12 * Wave(t, 0.25f)); });
        Arms(clip,
             [](float, float t) { return Vec3(-35 + 35 * std::max(0.0f, Wave(t)), 20, 70 * std::max(0.0f, Wave(t))); });
    }
    return clip.Finish();
}

ClipPtr Sit() {
    ClipWriter clip("AdultSit", 3, AdultRig());
    Seated(clip, 80);
    clip.Rotate("Head", [](float t) { return Vec3(-4, 20 * Wave(t), 0); });
    Arms(clip, [](float, float) { return Vec3(-30, 10, 20); });
    return clip.Finish();
}

ClipPtr Slide() {
    ClipWriter clip("AdultSlide", 1, AdultRig());
    // A knee of 10 holds the legs out in front, where Sit and Train let the shins hang.
    Seated(clip, 10);
    clip.Rotate("Spine", [](float t) { return Vec3(-20 + 3 * Wave(t), 0, 0); });
    Arms(clip, [](float side, float t) { return Vec3(120 + 10 * Wave(t, side > 0 ? 0.5f : 0), 10, 10); });
    return clip.Finish();
}

ClipPtr Train() {
    ClipWriter clip("AdultTrain", 0.8f, AdultRig(), 24);
    Seated(clip, 80);
    clip.Rotate("Spine", [](float t) { return Vec3(-2, 0, 3 * Wave(t)); });
    clip.Rotate("Head", [](float t) { return Vec3(-5, 10 * Wave(t), 0); });
    // Only the right arm is up, its elbow working between 5 and 55; the left keeps the resting
    // pose from Sit.
    Arms(clip, [](float side, float t) { return side > 0 ? Vec3(110, 0, 30 + 25 * Wave(t)) : Vec3(-30, 10, 20); });
    return clip.Finish();
}

}  // namespace AdultClips
