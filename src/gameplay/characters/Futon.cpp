/*
 * Grows the model from nothing to full size on activation.
 */
#include "gameplay/characters/Futon.h"

#include "engine/tween/Tweens.h"

void Futon::OnActivated() {
    if (!model) return;
    model->SetLocalScale(0);
    Tweens::Scale(*model, 1, kUnrollSeconds).SetEase(Ease::OutQuart);
}
