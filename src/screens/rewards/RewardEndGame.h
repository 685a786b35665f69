#pragma once

#include <cstdint>
#include <vector>

#include "core/progress/ItemTypes.h"

/// What a reward dialog is for: a wheel prize to claim, or an item offered for a rewarded video.
enum class TypeDialogReward : int32_t { LUCKY_WHEEL = 0, END_GAME = 1 };

namespace Quenda {

/// One step of the reward ladder: an item to wear, earned after `NumberWin` steps of progress.
class RewardEndGame {
public:
    TypeEquipment Type = TypeEquipment::Hat;
    int Id = 0;
    /// Steps of progress needed; also where its marker stands on a progress track.
    int NumberWin = 0;
    /// Coins paid instead when the item is already owned.
    int NumberCoinReplace = 0;
};

}  // namespace Quenda

/// The reward ladder, in the order it is earned.
class DataRewardEndGame {
public:
    std::vector<Quenda::RewardEndGame> Datas;
};
