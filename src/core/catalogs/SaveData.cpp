/*
 * Brings the saved records in line with the catalogs, entry by entry, skipping a catalog that is
 * null. An entry without a record gets a first one made from its catalog data, and the skin and
 * gun in use are noted in the shared `SkinIdUsing` and `GunIdUsing`.
 */
#include "core/catalogs/SaveData.h"

#include <algorithm>

#include "core/catalogs/RecordStore.h"
#include "core/catalogs/SkinSave.h"
#include "core/catalogs/TowerSave.h"
#include "core/catalogs/WeaponSave.h"

RunStatic<int> SaveData::SkinIdUsing;
RunStatic<int> SaveData::GunIdUsing;

// Equal counts are left alone. With 5 watched of 3 the count becomes 2, one short of the total;
// with a total of 0 it becomes 0.
void SaveData::KeepRewardBelowTotal(int& currentReward, int totalReward) {
    // Never below none watched, even for an item that now needs no video.
    if (currentReward > totalReward) currentReward = std::max(totalReward - 1, 0);
}

void SaveData::Load() const {
    if (skinDataSo) {
        for (const SkinData& skin : skinDataSo->skins) LoadSkin(skin);
    }
    if (weaponDataSo) {
        for (const auto* list :
             {&weaponDataSo->weaponTraps, &weaponDataSo->weaponSpecialTraps, &weaponDataSo->weaponGuns})
            for (const WeaponData& weapon : *list) LoadWeapon(weapon);
    }
    if (towerDataSo) {
        for (const TowerData& tower : towerDataSo->towerDatas) LoadTower(tower);
    }
}

void SaveData::LoadSkin(const SkinData& skin) {
    // Must come before the load: a damaged text also loads as no record, and the save below would
    // then overwrite it.
    if (RecordStore::IsDamaged(RecordStore::Key(SkinSave::KeySkinDataSave, skin.id))) return;
    OwnedSkin record;
    if (const std::optional<OwnedSkin> loaded = SkinSave::Load(skin)) {
        record = *loaded;
        if (record.isUsing) *SkinIdUsing = record.id;
    } else {
        // A skin owned from the start is also the one in use.
        record = {skin.id, skin.isOwned, skin.isOwned, 0, skin.numberToReward};
        if (skin.isOwned) *SkinIdUsing = skin.id;
    }
    SkinSave::Save(record);
}

void SaveData::LoadWeapon(const WeaponData& weapon) {
    if (RecordStore::IsDamaged(RecordStore::Key(WeaponSave::KeyWeaponDataSave, weapon.id))) return;
    OwnedWeapon record;
    if (const std::optional<OwnedWeapon> loaded = WeaponSave::Load(weapon)) {
        record = *loaded;
        if (record.weaponType == WeaponType::Gun && record.isUsing) *GunIdUsing = record.id;
    } else {
        record.weaponType = weapon.weaponType;
        record.isSpecial = weapon.isSpecialTrap;
        record.id = weapon.id;
        // An owned gun counts as 1; anything else starts with its first-time stock.
        record.count = weapon.isOwnedGun ? 1 : weapon.countFirstTimePlay;
        record.isOwned = record.isUsing = weapon.isOwnedGun;
        record.totalReward = weapon.numberToReward;
        if (weapon.isOwnedGun) *GunIdUsing = weapon.id;
    }
    WeaponSave::Save(record);
}

void SaveData::LoadTower(const TowerData& tower) {
    const std::string key = RecordStore::Key(TowerSave::KeyTowerDataSave, tower.id);
    // Writes only where the key holds nothing, so an existing text, damaged or not, stays
    // untouched.
    if (KeyValueStore::Current().GetString(key, "").empty())
        TowerSave::Save({tower.id, tower.countFirstTimePlay, 0, tower.NumberToReward()});
}
