#pragma once

#include <string>
#include <vector>

#include "core/catalogs/CatalogTypes.h"

/// A gun or a trap as the catalog lists it. Guns and traps share one space of ids, since the id keys the item's
/// saved record. Templates and pictures are named; content makes them.
struct WeaponData {
    int id = 0;
    /// Also the tail of the shop's spend tag.
    std::string name;
    std::string nameOnButton;
    std::string template_;
    float damage = 55;
    WeaponType weaponType = WeaponType::Trap;
    std::string spriteUI;
    /// Unlocked by rewarded videos rather than coins.
    bool isRewardBuy = false;
    int priceInShop = 0;
    /// Rewarded videos that unlock it.
    int numberToReward = 1;
    bool isDefaultGun = false;
    TypeShoot typeShoot = TypeShoot::Riffle;
    std::string bulletTemplate;
    /// Owned from the first start.
    bool isOwnedGun = false;
    std::string gun;
    /// Units the aiming ray reaches.
    float lengthRay = 0;
    int magazine = 0;
    /// Rounds in reserve.
    int remainMagazine = 0;
    /// Bullet speed, units a second.
    float speed = 0;
    /// Seconds between shots.
    float fireRate = 0;
    float scaleInHand = 1;
    bool infinityBullet = false;
    std::string trap;
    bool isSpecialTrap = false;
    TrapType trapType = TrapType::None;
    /// Seconds.
    float stunTime = 0;
    /// Seconds; 0 plays the whole fall.
    float fallTime = 0;
    /// Stock that comes with a new record.
    int countFirstTimePlay = 0;
    TrapPosition trapPosition = TrapPosition::Both;

    bool IsGun() const { return weaponType == WeaponType::Gun; }
    bool IsTrap() const { return weaponType == WeaponType::Trap; }
    bool IsNormalTrap() const { return IsTrap() && trapType == TrapType::None; }
    bool IsStunTrap() const { return IsTrap() && trapType == TrapType::Stun; }
    bool IsFallTrap() const { return IsTrap() && trapType == TrapType::Fall; }
};

/// The catalog of weapons (weapons.json).
struct WeaponDataSO {
    std::vector<WeaponData> weaponTraps;
    std::vector<WeaponData> weaponSpecialTraps;
    std::vector<WeaponData> weaponGuns;
    /// Read by nothing.
    std::vector<WeaponData> tmp;
};
