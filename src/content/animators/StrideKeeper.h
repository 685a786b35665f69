#pragma once

#include "engine/scene/Component.h"

class Animator;
class Character;

/// Plays the user's runs at the pace its feet cover the ground. The user's speed comes from its level's tuning and
/// grows with a sprint, and nothing else tells its animator: without this its feet would slide. The baby faces where
/// the camera looks and may be steered to either side of that or back toward it, so the keeper tells the animator
/// which way over the ground it goes as it faces, and its runs blend from ahead to a side shuffle to the run played
/// backward. A fast run takes over from the run as the speed rises. It keeps the run style told too, which the mover
/// tells only once the user moves: an armed baby stands in its armed pose from the start, gun ahead, rather than
/// holding the gun out at its side until its first step.
class StrideKeeper : public Component {
public:
    /// A fast run made for `speed`, whose loop is `loop` of the run's, weighs nothing up to `from` units a second
    /// over the ground and everything from `to`. None while `speed` is 0.
    struct Fast {
        float speed = 0;
        float loop = 1;
        float from = 0;
        float to = 0;
    };

    Ref<Character> character;
    Ref<Animator> animator;
    /// Units a second the run clips cover when played at speed 1.
    float clipSpeed = 10;
    /// Degrees between the ways the runs are made to go, all round, straight ahead one of them.
    float wayApart = 45;
    Fast fast;

    /// Where the blend by way sits for a heading in degrees from straight ahead, toward +x positive: between two
    /// runs the weights are shared out so that their feet sweep together exactly the way the body goes. 90 is the
    /// shuffle toward +x, -90 the other, and +-180 the run backward.
    float BlendHeading(float heading) const;
    /// The playback speed that holds a planted foot still at `speed` over the ground, `heading` degrees from ahead.
    float PaceFor(float speed, float heading) const;
    /// Takes the baby's runs' speeds, ways and fast run: the figures its clips were made to.
    void KeepBabyRuns();

protected:
    void OnFrame() override;

private:
    /// Held while the baby stands still or is held back, so that a run fades back in the way it left.
    float heading_ = 0;
};
