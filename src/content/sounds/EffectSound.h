#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

/// Sounds its clip on the effects channel each time its object comes on: the flash of a shot, the splat of a hit,
/// a tower or trap set down. Pooled effects come on each time they are spawned.
class EffectSound : public Component {
public:
    AudioClipPtr clip;

protected:
    void OnActivated() override;
};
