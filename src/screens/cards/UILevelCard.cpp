/*
 * Decides whether a level card is locked, shows why, and turns taps into an unlock or a level
 * start. Each time the card is activated it fills in the record lines and picks one rule: level to
 * reach, days in a row, or price. A tap goes through TryUnlock, which weighs the rules in the same
 * order. The unlocked state is kept in PlayerDataManager under the level's id, so a stored unlock
 * outlasts the card and overrides its rule.
 */
#include "screens/cards/UILevelCard.h"

#include <fmt/format.h>

#include "core/flow/GameManager.h"
#include "core/levels/LevelData.h"
#include "core/progress/PlayerDataManager.h"
#include "core/sound/SoundManager.h"
#include "core/wallet/Profile.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "screens/rewards/RewardNotices.h"

namespace Quenda::Crandle {
namespace {

// Without a data manager the level is that of a default-made DataLevel.
int DisplayedLevel() {
    const Ref<PlayerDataManager> data = PlayerDataManager::Instance;
    return data ? data->GetDataLevel().displayLevel : DataLevel().displayLevel;
}

int DaysInARow() {
    const Ref<PlayerDataManager> data = PlayerDataManager::Instance;
    return data ? data->ConsecutivePlayedDays() : 0;
}

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void UILevelCard::OnCreated() {
    if (button) button->onClick.Subscribe(this, &UILevelCard::OnLevelSelected);
}

void UILevelCard::OnActivated() {
    if (!levelData) return;
    const Ref<PlayerDataManager> data = PlayerDataManager::Instance;
    const int id = levelData->Id;
    if (data) {
        // Cards of the speed-run scene show one score for each game mode; the others show counts
        // of losses and wins.
        if (levelData->SceneBuildIndex == kSpeedRunScene) {
            if (txtLose) txtLose->text = fmt::format("Baby: {0}", data->GetLevelScore(id, GameMode::SEEK));
            if (txtWin) txtWin->text = fmt::format("Toy: {0}", data->GetLevelScore(id, GameMode::HIDE));
        } else {
            if (txtLose) txtLose->text = fmt::format("Lose: {0}", data->GetLevelResult(id, LevelResult::Lose));
            if (txtWin) txtWin->text = fmt::format("Win: {0}", data->GetLevelResult(id, LevelResult::Win));
        }
    }
    // The first rule that is set wins and the rest are ignored: a card with LevelsToUnlock 5 and
    // Price 100 asks only for level 5.
    if (levelData->LevelsToUnlock > 0) {
        SetLevel();
    } else if (levelData->DaysToUnlock != 0) {
        SetDaysToUnlock();
    } else {
        SetPrice();
    }
}

void UILevelCard::SetLevel() {
    if (!levelData) return;
    SetShown(objDays, false);
    SetShown(objPrice, false);
    if (!IsUnlocked()) {
        // With LevelsToUnlock 5, a displayed level of 4 shows the hint and returns, while 5 goes
        // on to store the unlock. Merely showing the card is then enough to open it, without a
        // tap.
        if (DisplayedLevel() < levelData->LevelsToUnlock) {
            SetLocked(true);
            SetShown(objLevel, true);
            if (txtLevel) txtLevel->text = fmt::format("Reach level {0}", levelData->LevelsToUnlock);
            RefreshPriceFitter();
            return;
        }
        StoreUnlocked();
    }
    SetLocked(false);
    RefreshPriceFitter();
}

void UILevelCard::SetDaysToUnlock() {
    if (!levelData) return;
    if (levelData->DaysToUnlock != 0 && !IsUnlocked()) {
        if (DaysInARow() < levelData->DaysToUnlock) {
            // The lock stays as the card last showed it: only the hint changes.
            SetShown(objPrice, false);
            SetShown(objDays, true);
            return;
        }
        // The streak is long enough, so the unlock is stored and a streak broken later does not
        // lock the card again.
        StoreUnlocked();
    }
    SetLocked(false);
}

void UILevelCard::SetPrice() {
    if (!levelData) return;
    // A free level counts as open without anything being stored for it.
    if (levelData->Price == 0 || IsUnlocked()) {
        SetLocked(false);
    } else {
        SetLocked(true);
        if (txtPrice) txtPrice->text = fmt::format("{0}", levelData->Price);
    }
    RefreshPriceFitter();
}

void UILevelCard::OnLevelSelected() {
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlaySoundButton();
    // A false answer also covers the tap that has just unlocked the card, so the level starts only
    // on a later tap.
    if (!TryUnlock()) return;
    const Ref<GameManager> game = GameManager::Instance;
    if (!game) return;
    game->LevelData = levelData;
    game->PrepareCurrentLevel();
}

bool UILevelCard::TryUnlock() {
    if (!levelData) return false;
    const LevelData& level = *levelData;
    // A card with no requirement, or one already unlocked, passes at once, so a bought level is
    // not charged twice.
    if ((level.Price == 0 && level.DaysToUnlock == 0 && level.LevelsToUnlock == 0) || IsUnlocked()) return true;
    if (level.LevelsToUnlock > 0) {
        if (DisplayedLevel() < level.LevelsToUnlock) {
            RewardNotices::ShowMessage(fmt::format("Reach level {0} to unlock!", level.LevelsToUnlock).c_str());
            return false;
        }
    } else if (level.DaysToUnlock > 0) {
        if (DaysInARow() < level.DaysToUnlock) {
            // The words name three days whatever the card asks.
            RewardNotices::ShowMessage("Play the game 3 days in a row to unlock!");
            return false;
        }
    } else {
        Profile& wallet = RewardNotices::Wallet();
        // A price of 100 is refused at 99 coins; at exactly 100 it is paid and leaves 0.
        if (wallet.GetGold() < level.Price) {
            RewardNotices::ShowMessage("Not Enough Coin!");
            return false;
        }
        wallet.AddGold(-level.Price, fmt::format("level_{0}_unlocked", level.Price));
    }
    // The tap that unlocks a card does not start its level: the next one does.
    StoreUnlocked();
    SetLocked(false);
    return false;
}

// Answers false when the data manager or the level is missing, so such a card falls back on its
// rule.
bool UILevelCard::IsUnlocked() const {
    const Ref<PlayerDataManager> data = PlayerDataManager::Instance;
    return data && levelData && data->GetLevelUnlocked(levelData->Id);
}

// Reads levelData without a check: callers must have made sure it is set.
void UILevelCard::StoreUnlocked() {
    if (const Ref<PlayerDataManager> data = PlayerDataManager::Instance) data->SetLevelUnlocked(levelData->Id);
}

void UILevelCard::SetLocked(bool locked) {
    SetShown(lockedObject, locked);
}

void UILevelCard::RefreshPriceFitter() {
    if (!priceTextSizeFitter) return;
    const Ref<RectTransform> rect = priceTextSizeFitter->Get<RectTransform>();
    if (!rect) return;
    const Ref<RectTransform> parent = rect->ParentRect();
    // Fits against the parent's size, or against the label's own when it has no parent rect.
    priceTextSizeFitter->FitIn(*rect, parent ? parent->Size() : rect->Size());
}

}  // namespace Quenda::Crandle
