#pragma once

#include "core/catalogs/OwnedItems.h"
#include "core/catalogs/WeaponData.h"
#include "engine/scene/Component.h"

/// What the baby fights with: the gun in hand and every trap. Each one keeps a copy of its catalog entry, so that
/// upgrades and ammunition never touch the catalog, and the saved record of its item.
class Weapon : public Component {
public:
    const WeaponDataSO* weaponDataSo = nullptr;

    ::WeaponData& WeaponData() { return weaponData_; }
    const ::WeaponData& WeaponData() const { return weaponData_; }
    ::OwnedWeapon& OwnedWeapon() { return ownedWeapon_; }
    const ::OwnedWeapon& OwnedWeapon() const { return ownedWeapon_; }

    virtual void Setup() {}
    /// Copies what every weapon shares from the catalog entry, upgrades from the saved record included.
    virtual void Init(const ::WeaponData& data);

protected:
    void OnCreated() override {}
    void OnActivated() override {}
    void OnDisposed() override {}

private:
    ::WeaponData weaponData_;
    ::OwnedWeapon ownedWeapon_;
};
