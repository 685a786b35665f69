/*
 * Builds the animator controller of the tower operators from clips that key a single bone,
 * `kBody`. Idle is the hub: each attack has a bool that leads from idle into its looping state and
 * back out when it clears, while the "Appear" trigger cuts in from any state and returns to idle.
 * The controller is made on first use and then shared.
 */
#include "content/defence/OperatorAnimator.h"

#include "combat/characters/AnimatorConstant.h"
#include "combat/towers/TowerAnimation.h"

namespace OperatorAnimator {
namespace {

using Keys = std::vector<AnimationClip::Key<Vec3>>;

// Key times are in seconds, not phases, and the last ones should sit at `length` with the values
// of the first, or the loop jumps. Empty `scales` leave that channel without keys, as for idle.
ClipPtr Clip(const char* name, float length, Keys positions, Keys scales, bool event) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->loops = true;
    clip->tracks.push_back(
        {.bone = kBody, .positions = std::move(positions), .rotations = {}, .scales = std::move(scales)});
    // The shot leaves at the height of the recoil, once a loop.
    if (event) clip->events.push_back({.time = length * 0.5f, .name = TowerAnimation::kAttackFrameEvent});
    return clip;
}

/// A kick back and a squash over `length`, the attack event in its middle.
ClipPtr Recoil(const char* name, float length, float kick, bool event = true) {
    // Back is -z. For the throw, a kick of 0.3 puts the body at z = -0.3 halfway through, the same
    // moment as the event, so a changed `length` keeps the two together.
    return Clip(name, length, {{0, Vec3{0}}, {length * 0.5f, Vec3{0, 0, -kick}}, {length, Vec3{0}}},
                {{0, Vec3{1}}, {length * 0.5f, Vec3{1.06f, 0.94f, 1.06f}}, {length, Vec3{1}}}, event);
}

std::shared_ptr<const AnimatorController> Make() {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddTrigger("Appear");
    struct Attack {
        const char* parameter;
        ClipPtr clip;
    };
    // Each row's `parameter` names both the bool and the state, so its spelling must match what
    // the code that drives the operator sets.
    const Attack attacks[] = {
        {"IsRiffle", Recoil("riffle", AnimatorConstant::DurationRiffleShoot, 0.12f)},
        {"IsGatling", Recoil("gatling", AnimatorConstant::DurationGatlingShoot, 0.06f)},
        {"IsSniper", Recoil("sniper", AnimatorConstant::DurationSniperShoot, 0.25f)},
        {"IsShoot", Recoil("robot", AnimatorConstant::DurationRobotShoot, 0.15f)},
        {"IsThrow", Recoil("throw", AnimatorConstant::DurationThrow, 0.3f)},
        // The beam and the drum release nothing on a beat of their own.
        {"IsAttack", Recoil("beam", 1, 0.1f, false)},
        {"IsBuff", Clip("drum", 0.6f, {{0, Vec3{0}}, {0.15f, Vec3{0, 0.25f, 0}}, {0.3f, Vec3{0}}, {0.6f, Vec3{0}}},
                        {{0, Vec3{1}}, {0.3f, Vec3{1.1f, 0.9f, 1.1f}}, {0.6f, Vec3{1}}}, false)},
    };
    for (const Attack& attack : attacks) controller->AddBool(attack.parameter);

    AnimatorLayer& layer = controller->BaseLayer();
    // `idle` and `appear` are held by reference while more states are added below, which relies on
    // `AddState` leaving earlier states in place.
    AnimatorState& idle = layer.AddState(
        "Idle", Clip("idle", 1.2f, {{0, Vec3{0}}, {0.6f, Vec3{0, 0.06f, 0}}, {1.2f, Vec3{0}}}, {}, false));
    AnimatorState& appear =
        layer.AddState("Appear", Clip("appear", 0.5f, {{0, Vec3{0}}, {0.25f, Vec3{0, 0.8f, 0}}, {0.5f, Vec3{0}}},
                                      {{0, Vec3{1}}, {0.45f, Vec3{1.15f, 0.85f, 1.15f}}, {0.5f, Vec3{1}}}, false));
    // `Clip` marks every clip as looping, so the state has to turn that off for the hop to play
    // once and leave at its end.
    appear.Loops(false);
    layer.AddAnyStateTransition(appear).WhenTrigger("Appear").FadeSeconds(0.05f);
    appear.AddTransition(idle).AtExitTime(1).FadeSeconds(0.05f);
    // No attack leads straight to another. Going from throw to drum fades to idle over 0.1 s, then
    // into the drum over 0.03 s: attacks start sharply and let go more softly.
    for (const Attack& attack : attacks) {
        AnimatorState& state = layer.AddState(attack.parameter, attack.clip);
        idle.AddTransition(state).When(attack.parameter, true).FadeSeconds(0.03f);
        state.AddTransition(idle).When(attack.parameter, false).FadeSeconds(0.1f);
    }
    return controller;
}

}  // namespace

std::shared_ptr<const AnimatorController> Controller() {
    // The shared controller is const, so no holder can change it for the others.
    static const std::shared_ptr<const AnimatorController> controller = Make();
    return controller;
}

}  // namespace OperatorAnimator
