#pragma once

#include "engine/scene/Component.h"

class Animator;
class Character;

/// Plays the user's runs at the pace its feet cover the ground. The user's speed comes from its level's tuning and
/// grows with a sprint, and nothing else tells its animator: without this its feet would slide. The baby faces where
/// the camera looks and may be steered to either side of that or back toward it, so the pace is the ground's along
/// the way it faces: the run plays backward while it backs away. It keeps the run style told too, which the mover
/// tells only once the user moves: an armed baby stands in its armed pose from the start, gun ahead, rather than
/// holding the gun out at its side until its first step.
class StrideKeeper : public Component {
public:
    Ref<Character> character;
    Ref<Animator> animator;
    /// Units a second the run clips cover when played at speed 1.
    float clipSpeed = 10;

    /// The least share of its speed a moving baby's legs step at: across the way it faces no stride keeps a foot
    /// still, and legs that stood still there would read as a glide.
    static constexpr float kLeastPace = 0.5f;

protected:
    void OnFrame() override;

private:
    /// Of the speed, signed: below zero the run plays backward. Held while the baby stands still or is held back.
    float pace_ = 1;
};
