#include "content/animators/StrideKeeper.h"

#include "content/animators/CharacterAnimation.h"
#include "engine/animation/Animator.h"
#include "gameplay/characters/Character.h"

void StrideKeeper::OnFrame() {
    if (!character || !animator || clipSpeed <= 0) return;
    // Held where it stands still, so that a run fades back in at the pace it left.
    const float speed = character->Speed();
    if (speed > 0) animator->SetFloat(CharacterAnimation::kSpeed, speed / clipSpeed);
    animator->SetInt(CharacterAnimation::kRunValue, character->RunValue);
}
