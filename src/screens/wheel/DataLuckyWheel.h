#pragma once

#include <cstdint>
#include <vector>

#include "screens/rewards/RewardEndGame.h"

namespace Quenda {

/// What a wheel slot holds. 3 is not used; the wheel pays gold, hats, skins and pets, and nothing for the rest.
enum class TypeGift : int32_t { GOLD = 0, MINI_CEW = 1, X5_GOLD = 2, HAT = 4, SKIN = 5, PET = 6 };

/// One slot of the wheel.
class DataRewardLuckyWheel {
public:
    TypeGift Type = TypeGift::GOLD;
    /// The item within its kind, for hats, skins and pets.
    int32_t IdType = 0;
    /// Coins of a gold slot, and the number printed on every slot.
    int32_t Amount = 0;
    /// Coins instead of an item already owned.
    int32_t NumberCoinReplace = 0;
};

}  // namespace Quenda

/// The wheel's slots in wheel order and its daily allowance of video spins.
class DataLuckyWheel {
public:
    int32_t NumberSpinDaily = 0;
    std::vector<Quenda::DataRewardLuckyWheel> ListDataRewrds;
    /// Milestones by spins made; nothing reads them, the lobby's markers get their records wired.
    std::vector<Quenda::RewardEndGame> ListDataReceiveFrees;

    /// Any slot, with even odds.
    int GetIdLuckyWheel() const;
};
