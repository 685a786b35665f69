#pragma once

#include "engine/scene/Component.h"

class Animator;
class BloodController;
class Character;
class SkinCharaterController;

/// A pose model laid where a character died, with its blood; it goes when that character is renewed.
class DiePoser : public Component {
public:
    Ref<Animator> animator;
    Ref<SkinCharaterController> skinCharaterController;
    /// Optional.
    Ref<BloodController> bloodController;
    /// The dead character it stands for.
    Ref<Character> decendent;

    /// A pose picked at random from the death-pose templates, at the decedent's place under the level runtime.
    /// None when there is no template. The killer is not used.
    static Ref<DiePoser> SpawnDiePoser(Ref<Character> killer, Ref<Character> decedent);
};
