#pragma once

#include <vector>

#include "core/levels/Role.h"

/// How a kind of thief is tuned: its health and speed as shares of the character's.
struct EnemyData {
    Role role = Role::NotSet;
    float healthWeight = 1;
    float speedWeight = 1;
};

/// The thieves' tuning (enemies.json).
struct EnemyDataSO {
    EnemyData defaultEnemyData;
    std::vector<EnemyData> enemyDatas;

    /// The first entry whose role has every bit of `role`, else the default.
    const EnemyData& GetEnemyData(Role role) const;
};
