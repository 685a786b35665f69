/*
 * Fills the weapon's own data from a catalog entry and its saved record.
 */
#include "combat/guns/Weapon.h"

#include "core/catalogs/WeaponSave.h"

void Weapon::Init(const ::WeaponData& data) {
    weaponData_.id = data.id;
    // An item without a record has no upgrades.
    ownedWeapon_ = WeaponSave::Load(data).value_or(::OwnedWeapon{});
    weaponData_.name = data.name;
    weaponData_.nameOnButton = data.nameOnButton;
    weaponData_.template_ = data.template_;
    // Needs the record loaded above: a base of 20 with an upgrade of 5 gives 25.
    weaponData_.damage = data.damage + ownedWeapon_.damageUpgrade;
    weaponData_.weaponType = data.weaponType;
    weaponData_.spriteUI = data.spriteUI;
}
