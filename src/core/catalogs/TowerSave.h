#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/catalogs/OwnedItems.h"
#include "core/catalogs/TowerData.h"

/// The saved records of towers, "tower_data_save_{id}". Every change is stored at once.
class TowerSave {
public:
    static constexpr std::string_view KeyTowerDataSave = "tower_data_save";

    /// The record with the count of videos it was made with, so a later change of price does not reach it; none
    /// when the tower has none. Not stored.
    static std::optional<OwnedTower> Load(const TowerData& data);
    static void Save(const OwnedTower& record);
    static std::string GetKey(const OwnedTower& record);

    static void Update(int count, OwnedTower& record);
    /// The same on the stored record; nothing when the tower has none.
    static void Update(int count, const TowerData& data);
    static void UpdateReward(OwnedTower& record);
    static void SetToZeroReward(OwnedTower& record);
    static bool IsGetReward(const OwnedTower& record) { return record.currentReward == record.totalReward; }

private:
    static std::string KeyOf(int id);
};
