#include "content/metascreens/MetaTables.h"

#include "core/cosmetics/DataTextureSkin.h"
#include "core/progress/PlayerDataManager.h"
#include "screens/rewards/RewardEndGame.h"
#include "screens/wheel/DataLuckyWheel.h"

namespace MetaTables {

const DataRewardEndGame& Ladder() {
    // The skins after the first, each three steps away, or 200 coins when already owned.
    static const DataRewardEndGame ladder = [] {
        DataRewardEndGame table;
        for (int id = 2; id <= 8; ++id) table.Datas.push_back({Quenda::TypeEquipment::Skin, id, 3, 200});
        return table;
    }();
    return ladder;
}

const DataLuckyWheel& Wheel() {
    // Eight slots of gold, small and large taking turns so that neighbours differ.
    static const DataLuckyWheel wheel = [] {
        DataLuckyWheel table;
        table.NumberSpinDaily = 5;
        for (const int amount : {50, 500, 100, 250, 75, 1000, 150, 300}) {
            Quenda::DataRewardLuckyWheel slot;
            slot.Type = Quenda::TypeGift::GOLD;
            slot.Amount = amount;
            table.ListDataRewrds.push_back(slot);
        }
        return table;
    }();
    return wheel;
}

void Fill(PlayerDataManager& data) {
    // The store points at its tables without owning them, and the wheel and ladder never change them.
    static DataRewardEndGame ladder = Ladder();
    static DataLuckyWheel wheel = Wheel();
    static DataTextureSkin skins;
    if (!data.DataRewardEndGame) data.DataRewardEndGame = &ladder;
    if (!data.DataLuckyWheel) data.DataLuckyWheel = &wheel;
    if (!data.DataTextureSkin) data.DataTextureSkin = &skins;
}

}  // namespace MetaTables
