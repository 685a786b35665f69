#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class Button;

/// Sounds its clip on the effects channel each time its object comes on: the flash of a shot, the splat of a hit,
/// a tower or trap set down. Pooled effects come on each time they are spawned. Nothing sounds once the level in
/// play has been won or lost.
class EffectSound : public Component {
public:
    AudioClipPtr clip;

protected:
    void OnActivated() override;
};

/// Makes `button` play the game's button sound when tapped: for the screens whose own code plays none, so that every
/// button of the game is heard. Once is enough: a button asked again keeps its one sound.
void ClickSound(Button& button);
/// The same for every button under `root`, shown or not.
void ClickSounds(SceneObject& root);
