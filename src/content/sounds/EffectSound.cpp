#include "content/sounds/EffectSound.h"

#include "core/sound/SoundManager.h"

void EffectSound::OnActivated() {
    if (!clip) return;
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlayFxSound(clip);
}
