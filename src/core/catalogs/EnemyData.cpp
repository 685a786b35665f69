/*
 * Scans the entries in table order, so an earlier match wins.
 */
#include "core/catalogs/EnemyData.h"

const EnemyData& EnemyDataSO::GetEnemyData(Role role) const {
    for (const EnemyData& data : enemyDatas)
        if (HasRole(data.role, role)) return data;
    return defaultEnemyData;
}
