#pragma once

#include "core/catalogs/CatalogTypes.h"

/// What the player has of one catalog entry, stored as JSON of these fields in this order under
/// "{kind}_{id}". A field the text leaves out reads as 0 or false.
struct OwnedWeapon {
    WeaponType weaponType = WeaponType::Trap;
    bool isSpecial = false;
    int id = 0;
    /// A trap's stock; 1 for a gun.
    int count = 0;
    bool isOwned = false;
    bool isUsing = false;
    /// Rewarded videos watched towards it, and needed.
    int currentReward = 0;
    int totalReward = 0;
    int levelUpgrade = 0;
    /// Added to the catalog's damage.
    float damageUpgrade = 0;
    /// Rounds added to the magazine.
    int totalMagazineUpgrade = 0;

    void Fields(auto& json) {
        json("weaponType", weaponType);
        json("isSpecial", isSpecial);
        json("id", id);
        json("count", count);
        json("isOwned", isOwned);
        json("isUsing", isUsing);
        json("currentReward", currentReward);
        json("totalReward", totalReward);
        json("levelUpgrade", levelUpgrade);
        json("damageUpgrade", damageUpgrade);
        json("totalMagazineUpgrade", totalMagazineUpgrade);
    }
};

struct OwnedSkin {
    int id = 0;
    bool isOwned = false;
    bool isUsing = false;
    int currentReward = 0;
    int totalReward = 0;

    void Fields(auto& json) {
        json("id", id);
        json("isOwned", isOwned);
        json("isUsing", isUsing);
        json("currentReward", currentReward);
        json("totalReward", totalReward);
    }
};

struct OwnedTower {
    int id = 0;
    /// Towers in stock.
    int count = 0;
    int currentReward = 0;
    int totalReward = 0;

    void Fields(auto& json) {
        json("id", id);
        json("count", count);
        json("currentReward", currentReward);
        json("totalReward", totalReward);
    }
};
