#pragma once

#include "core/catalogs/SkinData.h"
#include "core/catalogs/TowerData.h"
#include "core/catalogs/WeaponData.h"
#include "engine/base/RunStatic.h"

/// The three item catalogs, and the start-up pass that gives every entry its saved record.
class SaveData {
public:
    const SkinDataSO* skinDataSo = nullptr;
    const WeaponDataSO* weaponDataSo = nullptr;
    const TowerDataSO* towerDataSo = nullptr;

    /// The skin and the gun in use: 0 until `Load` or a change of what is in use sets them.
    static RunStatic<int> SkinIdUsing;
    static RunStatic<int> GunIdUsing;

    static int GetUsingSkin() { return *SkinIdUsing; }
    static int GetUsingGun() { return *GunIdUsing; }

    /// Once a run: skins, then traps, special traps and guns, then towers, each in catalog order. An entry without
    /// a record gets one made from the catalog; a skin's or a weapon's record is brought up to the catalog and
    /// stored again; a tower's is left as it is. A key whose text is no record is left alone and logged. The last
    /// entry in use, in that order, sets `SkinIdUsing` and `GunIdUsing`.
    void Load() const;

    /// After the catalog asks fewer videos than were watched: one short of done, so an unlock that was not finished
    /// is not finished by the change; one that was (equal) stays so.
    static void KeepRewardBelowTotal(int& currentReward, int totalReward);

private:
    static void LoadSkin(const SkinData& skin);
    static void LoadWeapon(const WeaponData& weapon);
    static void LoadTower(const TowerData& tower);
};
