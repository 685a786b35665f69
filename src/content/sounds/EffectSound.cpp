#include "content/sounds/EffectSound.h"

#include "core/level/LevelManager.h"
#include "core/sound/SoundManager.h"
#include "engine/ui/Button.h"

namespace {

/// Marks a button that plays the button sound already.
class ClickHeard : public Component {};

}  // namespace

void EffectSound::OnActivated() {
    if (!clip) return;
    // Once a level is decided its guns may go on at the thieves behind the end screen: that is no longer heard.
    if (const Ref<LevelManager> level = LevelManager::Instance;
        level && level->Result != Quenda::LevelResult::NotDecided) {
        return;
    }
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlayFxSound(clip);
}

void ClickSound(Button& button) {
    if (button.Object().Get<ClickHeard>()) return;
    button.Object().Add<ClickHeard>();
    button.onClick.Subscribe(&button, [] {
        if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlaySoundButton();
    });
}

void ClickSounds(SceneObject& root) {
    for (const Ref<Button>& button : root.GetAllInChildren<Button>(Search::IncludeInactive)) ClickSound(*button);
}
