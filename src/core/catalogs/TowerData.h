#pragma once

#include <string>
#include <vector>

#include "core/catalogs/CatalogTypes.h"

namespace Quenda::Garrowen {

struct TowerStat {
    float damage = 0;
    /// Seconds between attacks.
    float fireRate = 0;
    /// Units.
    float range = 0;
    /// Damage and range gained a level, as a share of the base.
    float upgradePercent = 0;
};

}  // namespace Quenda::Garrowen

/// A tower as the catalog lists it, and the values a built one changes while it is played.
struct TowerData {
    /// Coins a rewarded video stands for when a tower is unlocked by videos.
    static constexpr int kCoinsPerVideo = 625;

    int id = 0;
    std::string name;
    TowerType towerType = TowerType::Attack;
    Quenda::Garrowen::TowerStat towerStat;
    int countFirstTimePlay = 0;
    int priceInShop = 0;
    std::string template_;
    std::string tower;
    std::string spriteUI;
    std::string towerBullet;
    /// Units a second.
    float speedBullet = 0;
    int baseCoinToUpgrade = 50;

    float Damage = 0;
    float Range = 0;
    int CoinToUpgrade = 0;

    bool IsAttackTower() const { return towerType == TowerType::Attack; }
    float BaseDamage() const { return towerStat.damage; }
    float BaseFireRate() const { return towerStat.fireRate; }
    float BaseRange() const { return towerStat.range; }
    float UpgradePercent() const { return towerStat.upgradePercent; }
    /// The price in videos, rounded up: 1000 coins are 2, 1251 are 3.
    int NumberToReward() const;
};

/// The catalog of towers (towers.json).
struct TowerDataSO {
    std::vector<TowerData> towerDatas;
};
