#pragma once

class DataLuckyWheel;
class DataRewardEndGame;
class PlayerDataManager;

/// The reward ladder and the lucky wheel's slots.
namespace MetaTables {

const DataRewardEndGame& Ladder();
const DataLuckyWheel& Wheel();
/// Hands the progress store the ladder, the wheel and a skin table for the reward pictures where it has none.
void Fill(PlayerDataManager& data);

}  // namespace MetaTables
