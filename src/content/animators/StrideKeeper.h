#pragma once

#include "engine/scene/Component.h"

class Animator;
class Character;

/// Plays the user's runs at the pace its feet cover the ground. The user's speed comes from its level's tuning and
/// grows with a sprint, and nothing else tells its animator: without this its feet would slide. It keeps the run
/// style told too, which the mover tells only once the user moves: an armed baby stands in its armed pose from the
/// start, gun ahead, rather than holding the gun out at its side until its first step.
class StrideKeeper : public Component {
public:
    Ref<Character> character;
    Ref<Animator> animator;
    /// Units a second the run clips cover when played at speed 1.
    float clipSpeed = 10;

protected:
    void OnFrame() override;
};
