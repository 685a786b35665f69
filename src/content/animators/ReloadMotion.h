#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class Gun;
class Player;

/// Shows the user's baby filling its gun: whenever the gun in its hands holds more bullets than on the frame before,
/// by the reload button, on running dry or from a pick-up, it plays the reload on the baby's animator and sounds
/// `clip`.
/// Guns fill at once by their rules; this only lets the player see and hear it. A swap to another gun is no reload.
class ReloadMotion : public Component {
public:
    Ref<Player> player;
    AudioClipPtr clip;

protected:
    void OnFrame() override;

private:
    Ref<Gun> watched_;
    int bullets_ = 0;
};
