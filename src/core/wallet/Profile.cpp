/*
 * Changes the player's gold and keys through PlayerDataManager, whose instance must be set before
 * any call. A change of gold is clamped and stored first, then logged with the amount that really
 * moved, then signalled, so a listener reads the new total.
 */
#include "core/wallet/Profile.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/progress/PlayerDataManager.h"
#include "services/analytics/Analytics.h"

using Quenda::TypeItem;

namespace {

constexpr std::string_view kGoldToken = "Gold";

int Bounded(int64_t amount) {
    // Takes 64 bits so that a sum past the int range is cut to the limit instead of overflowing.
    return static_cast<int>(std::clamp<int64_t>(amount, 0, std::numeric_limits<int>::max()));
}

}  // namespace

int Profile::GetGold() const {
    return PlayerDataManager::Instance->GetGold();
}

int64_t Profile::ChangeGold(int64_t change) {
    PlayerDataManager& data = *PlayerDataManager::Instance;
    const int before = data.GetGold();
    const int after = Bounded(before + change);
    data.SetGold(after);
    return after - before;
}

void Profile::AddGold(int goldBonus, std::string_view analytic, Ref<SceneObject> goldPos) {
    // What was made of the change, which differs from what was asked only at the bounds.
    const auto earned = static_cast<int>(ChangeGold(goldBonus));
    Vorlen::Analytics::Instance()->LogTokenEarn(kGoldToken, earned, analytic);
    PlayerDataManager::Instance->actionUITop.Raise(TypeItem::Coin, goldPos);
}

void Profile::RemoveGold(int goldRemove, std::string_view analytic, Ref<SceneObject> goldPos) {
    // A price above the stock is not refused: with 300 gold, removing 500 leaves 0 and logs 300 as
    // spent. Widening before the minus keeps the lowest int from overflowing.
    const auto spent = static_cast<int>(-ChangeGold(-int64_t{goldRemove}));
    Vorlen::Analytics::Instance()->LogTokenSpend(kGoldToken, spent, analytic);
    PlayerDataManager::Instance->actionUITop.Raise(TypeItem::Coin, goldPos);
}

int Profile::GetKey() const {
    return PlayerDataManager::Instance->GetKey();
}

void Profile::AddKey(int amount, std::string_view /*analytic*/) {
    PlayerDataManager& data = *PlayerDataManager::Instance;
    data.SetKey(Bounded(int64_t{data.GetKey()} + amount));
    // Only the gain of a single key raises the signal; other amounts are just stored.
    if (amount == 1) data.actionUITop.Raise(TypeItem::Key, nullptr);
}

int Profile::GetNumberPlay() const {
    return PlayerDataManager::Instance->GetNumberPlay();
}
void Profile::SetNumberPlay(int number) {
    PlayerDataManager::Instance->SetNumberPlay(number);
}
