#pragma once

#include "engine/scene/Component.h"

class ParticleSystem;

/// A stand-alone splash that bursts six times whenever its object is shown.
class FxBlood : public Component {
public:
    Ref<ParticleSystem> bloodSplashFX;

protected:
    void OnActivated() override;

private:
    Sequence Splashes();
};
