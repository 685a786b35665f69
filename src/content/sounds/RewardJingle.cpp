#include "content/sounds/RewardJingle.h"

#include "content/sounds/CombatSounds.h"
#include "core/level/LevelManager.h"
#include "core/progress/PlayerDataManager.h"
#include "core/sound/SoundManager.h"
#include "core/wallet/Profile.h"

void RewardJingle::OnStarted() {
    const Ref<PlayerDataManager> data = PlayerDataManager::Instance;
    if (!data) return;
    gold_ = ::Profile().GetGold();
    data->actionUITop.Subscribe(this, &RewardJingle::OnWalletChanged);
}

void RewardJingle::OnDisposed() {
    if (PlayerDataManager::Instance) PlayerDataManager::Instance->actionUITop.Unsubscribe(this);
}

void RewardJingle::OnWalletChanged(Quenda::TypeItem item, Ref<SceneObject> /*source*/) {
    if (item != Quenda::TypeItem::Coin) return;
    const int gold = ::Profile().GetGold();
    const bool grew = gold > gold_;
    gold_ = gold;
    if (!grew) return;
    const Ref<LevelManager> level = LevelManager::Instance;
    if (level && level->isActualPlaying && level->Result == Quenda::LevelResult::NotDecided) return;
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlayFxSound(CombatSounds::Reward());
}
