#pragma once

#include "core/progress/ItemTypes.h"
#include "engine/scene/Component.h"

/// Plays the reward's jingle whenever the wallet grows outside a level in play: coins collected at the end of a
/// level, a chest, the wheel, a video's gift, the break's card while it holds the game still. Coins picked up in play
/// chink on their own, and spending is silent.
class RewardJingle : public Component {
protected:
    void OnStarted() override;
    void OnDisposed() override;

private:
    void OnWalletChanged(Quenda::TypeItem item, Ref<SceneObject> source);

    int gold_ = 0;
};
