/*
 * Drives three settings switches and pauses the game while their popup is open. Each toggle
 * handler flips the saved value, redraws its switch and saves the result; music and sound also
 * hand the new state to the sound manager. Open and Close mirror each other: one hides the listed
 * objects and pauses, the other shows them and resumes.
 */
#include "screens/popups/UISetting.h"

#include "core/flow/GameManager.h"
#include "core/progress/PlayerDataManager.h"
#include "core/sound/SoundManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"

namespace {

void PlayButton() {
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlaySoundButton();
}

// The toggle is set without raising its change event, so redrawing a switch cannot act as a tap on
// it.
void ShowSwitch(Ref<Toggle> toggle, Ref<UiImage> image, const std::array<Sprite, 2>& sprites, bool on) {
    if (toggle) toggle->SetIsOnWithoutNotify(on);
    if (image) image->sprite = sprites[on ? 0 : 1];
}

}  // namespace

void UISetting::OnCreated() {
    if (btnMusic) btnMusic->onClick.Subscribe(this, &UISetting::ToggleMusic);
    if (btnSound) btnSound->onClick.Subscribe(this, &UISetting::ToggleSound);
    if (btnVibration) btnVibration->onClick.Subscribe(this, &UISetting::ToggleVibration);
    RestoreSettings();
}

void UISetting::RestoreSettings() {
    const Ref<PlayerDataManager> data = PlayerDataManager::Instance;
    // Without player data the toggles keep whatever state they already have.
    if (!data) return;
    if (tglMusic) tglMusic->SetIsOnWithoutNotify(data->GetMusicSetting());
    if (tglSound) tglSound->SetIsOnWithoutNotify(data->GetSoundSetting());
    if (tglVibration) tglVibration->SetIsOnWithoutNotify(data->GetVibrationSetting());
}

void UISetting::ToggleMusic() {
    const Ref<PlayerDataManager> data = PlayerDataManager::Instance;
    if (!data) return;
    // With music saved as on, this gives false: the toggle goes off, sprite 1 is shown and false
    // is saved.
    const bool on = !data->GetMusicSetting();
    ShowSwitch(tglMusic, imgMusic, sprMusic, on);
    data->SetMusicSetting(on);
    PlayButton();
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->SettingMusic(on);
}

void UISetting::ToggleSound() {
    const Ref<PlayerDataManager> data = PlayerDataManager::Instance;
    if (!data) return;
    const bool on = !data->GetSoundSetting();
    ShowSwitch(tglSound, imgSound, sprSounds, on);
    data->SetSoundSetting(on);
    PlayButton();
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->SettingFxSound(on);
}

void UISetting::ToggleVibration() {
    const Ref<PlayerDataManager> data = PlayerDataManager::Instance;
    if (!data) return;
    const bool on = !data->GetVibrationSetting();
    ShowSwitch(tglVibration, imgVibration, sprVibration, on);
    data->SetVibrationSetting(on);
    PlayButton();
}

void UISetting::Open() {
    Show(true, true);
    ShowBackpackUI(false);
    if (GameManager::Instance) GameManager::Instance->Pause();
    PlayButton();
}

void UISetting::Close() {
    Show(false, true);
    ShowBackpackUI(true);
    if (GameManager::Instance) GameManager::Instance->Resume();
    PlayButton();
}

// The argument is the state of the listed objects, not of the popup: Open passes false and Close
// passes true.
void UISetting::ShowBackpackUI(bool show) {
    for (const Ref<SceneObject>& object : uisHideWhenShow) {
        if (object) object->SetActive(show);
    }
}
