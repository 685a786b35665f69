/*
 * Keeps the gun panel in step with the weapon in hand and runs the roll button's cooldown. Once
 * activated, it waits frame by frame for the level to have a carrier, then raises the hub's gun
 * event, which its own handlers answer by drawing the panel. Reload and roll only raise events
 * here; other code has to act on them. Until the carrier is found, the weapon lookups give nothing
 * and rolling is refused.
 */
#include "combat/ui/ActionUI.h"

#include <algorithm>

#include <fmt/core.h>

#include "combat/characters/Player.h"
#include "combat/guns/Gun.h"
#include "combat/guns/PlayerAction.h"
#include "combat/ui/WeaponSprites.h"
#include "core/flow/UiController.h"
#include "core/level/LevelManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace {

/// Green while there are bullets, red when empty.
std::string Count(int count) {
    // The closing tag ends the colour, so text joined after it is unaffected: 0 gives
    // "<color=red>0</color>".
    return fmt::format("{0}{1}</color>", count > 0 ? "<color=green>" : "<color=red>", count);
}

}  // namespace

Ref<Weapon> ActionUI::EquippedWeapon() const {
    return _playerAction ? _playerAction->CurrentWeapon() : Ref<Weapon>();
}

const WeaponData* ActionUI::EquippedWeaponData() const {
    const Ref<Weapon> weapon = EquippedWeapon();
    return weapon ? &weapon->WeaponData() : nullptr;
}

void ActionUI::OnCreated() {
    if (reloadButton) reloadButton->onClick.Subscribe(this, &ActionUI::Reload);
    if (const Ref<UiController> hub = UiController::Instance()) {
        hub->GunUiUpdateAction.Subscribe(this, &ActionUI::UpdateWeaponInfo);
        hub->GunUiUpdateAction.Subscribe(this, &ActionUI::Setup);
    }
}

void ActionUI::OnDisposed() {
    if (const Ref<UiController> hub = UiController::Instance()) hub->GunUiUpdateAction.Unsubscribe(this);
}

void ActionUI::OnActivated() {
    StartSequence(WaitForCarrier());
}

Sequence ActionUI::WaitForCarrier() {
    while (!LevelManager::Instance || !LevelManager::Instance->PlayerAction) co_await NextFrame();
    // Both references are set before the event is raised, since its handlers read the weapon
    // through them.
    _player = LevelManager::Instance->Baby;
    _playerAction = LevelManager::Instance->PlayerAction;
    if (const Ref<UiController> hub = UiController::Instance()) hub->GunUiUpdateAction.Raise();
}

void ActionUI::Reload() {
    reloadEvent.Raise();
}

void ActionUI::UpdateWeaponInfo() {
    const Ref<Weapon> weapon = EquippedWeapon();
    // Without a weapon the last picture and count stay as they were.
    if (!weapon) return;
    const WeaponData& data = weapon->WeaponData();
    if (weaponImage) weaponImage->sprite = WeaponSprites::Find(data.spriteUI);
    if (!magazineText) return;
    const Ref<Gun> gun = weapon.As<Gun>();
    // A weapon that is not a Gun has no magazine to read and counts as 0, in red.
    const std::string magazine = Count(gun ? gun->CurrentMagazine() : 0);
    const std::string reserve =
        data.infinityBullet ? fmt::format("<size={0}><color=yellow>∞</color></size>", magazineText->fontSize + plusSize)
                            : Count(data.remainMagazine);
    magazineText->text = magazine + "/" + reserve;
}

void ActionUI::Setup() {
    if (!EquippedWeapon() && reloadButton) reloadButton->Object().SetActive(false);
}

void ActionUI::ShowRollButton(bool shown) {
    if (rollButton) rollButton->Object().SetActive(shown);
}

void ActionUI::SetupOnStartNewLevel() {
    _rollCooldown = {};
}

void ActionUI::Roll() {
    if (!_player || !_player->IsGround()) return;
    rollEvent.Raise();
    // The handle is kept only until a new level clears it.
    _rollCooldown = StartSequence(IERollCooldown(time));
}

Sequence ActionUI::IERollCooldown(float seconds) {
    if (rollButton) rollButton->interactable = false;
    _isCountDown = true;
    if (fadeImage) fadeImage->Object().SetActive(true);
    _currentTime = seconds;
    // Each pass shades the share of time left: with 10 seconds, 2.5 seconds in gives 0.75. The
    // last pass draws 0, held there by the max, and waits one more frame before the button is
    // given back.
    while (_isCountDown) {
        _currentTime -= Time::Delta();
        if (_currentTime <= 0) _isCountDown = false;
        if (fadeImage) fadeImage->fillAmount = std::max(0.0f, _currentTime / seconds);
        co_await NextFrame();
    }
    if (rollButton) rollButton->interactable = true;
    if (fadeImage) {
        fadeImage->Object().SetActive(false);
        // Full again, though hidden, ready for the next cooldown.
        fadeImage->fillAmount = 1;
    }
}
