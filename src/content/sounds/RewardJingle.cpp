/*
 * Turns the wallet's change signal, which carries no amount, into a sound by comparing each new
 * gold total with the last one seen.
 */
#include "content/sounds/RewardJingle.h"

#include "content/sounds/CombatSounds.h"
#include "core/level/LevelManager.h"
#include "core/progress/PlayerDataManager.h"
#include "core/sound/SoundManager.h"
#include "core/wallet/Profile.h"
#include "engine/time/Time.h"

// Gold is read before subscribing, so what the player already owns does not count as growth.
void RewardJingle::OnStarted() {
    const Ref<PlayerDataManager> data = PlayerDataManager::Instance;
    if (!data) return;
    gold_ = ::Profile().GetGold();
    data->actionUITop.Subscribe(this, &RewardJingle::OnWalletChanged);
}

void RewardJingle::OnDisposed() {
    if (PlayerDataManager::Instance) PlayerDataManager::Instance->actionUITop.Unsubscribe(this);
}

// The total is stored even when nothing plays: after 100 falls to 70, a rise to 90 still counts as
// growth.
void RewardJingle::OnWalletChanged(Quenda::TypeItem item, Ref<SceneObject> /*source*/) {
    if (item != Quenda::TypeItem::Coin) return;
    const int gold = ::Profile().GetGold();
    const bool grew = gold > gold_;
    gold_ = gold;
    if (!grew) return;
    // Only a running game has pickups; coins paid while it stands still come from a card, as the break's do.
    const Ref<LevelManager> level = LevelManager::Instance;
    // A decided result or a time scale of 0 lets the jingle through.
    if (level && level->isActualPlaying && level->Result == Quenda::LevelResult::NotDecided && Time::Scale() > 0) {
        return;
    }
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlayFxSound(CombatSounds::Reward());
}
