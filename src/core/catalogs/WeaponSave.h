#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/catalogs/OwnedItems.h"
#include "core/catalogs/WeaponData.h"

/// The saved records of guns and traps, "weapon_data_save_{id}". Every change is stored at once.
class WeaponSave {
public:
    static constexpr std::string_view KeyWeaponDataSave = "weapon_data_save";

    /// The record, brought up to the catalog's count of videos; none when the item has none. Not stored.
    static std::optional<OwnedWeapon> Load(const WeaponData& data);
    static void Save(const OwnedWeapon& record);
    static std::string GetKey(const OwnedWeapon& record);

    static void UpdateBuy(bool isOwned, OwnedWeapon& record);
    /// Guns only; a trap's record is left as it is. Does not take the flag off the other guns.
    static void UpdateUsing(bool isUsing, OwnedWeapon& record);
    /// Adds to the stock.
    static void Update(int count, OwnedWeapon& record);
    /// The same on the stored record, as it stands; nothing when the item has none.
    static void Update(int count, const WeaponData& data);
    static void ClearData(const WeaponData& data);
    static void UpdateReward(OwnedWeapon& record);
    static void SetToZeroReward(OwnedWeapon& record);
    static bool IsGetReward(const OwnedWeapon& record) { return record.currentReward == record.totalReward; }
    /// One level more: the catalog's damage x 0.3 and half its magazine, the same each time.
    static void Upgrade(OwnedWeapon& record, const WeaponData& data);

private:
    static std::string KeyOf(int id);
};
