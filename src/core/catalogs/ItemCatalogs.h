#pragma once

#include <filesystem>
#include <string_view>

#include "core/catalogs/EnemyData.h"
#include "core/catalogs/SaveData.h"
#include "core/catalogs/SkinData.h"
#include "core/catalogs/TowerData.h"
#include "core/catalogs/WeaponData.h"

class TableNode;

/// The item catalogs and the thieves' tuning, as the designers' tables under assets/ give them.
class ItemCatalogs {
public:
    static constexpr std::string_view kWeaponsFile = "weapons.json";
    static constexpr std::string_view kSkinsFile = "skins.json";
    static constexpr std::string_view kTowersFile = "towers.json";
    static constexpr std::string_view kEnemiesFile = "enemies.json";

    WeaponDataSO weapons;
    SkinDataSO skins;
    TowerDataSO towers;
    EnemyDataSO enemies;

    /// Reads and checks the four tables. Throws `TableError` naming the file and the field that is wrong.
    static ItemCatalogs Load(const std::filesystem::path& folder);

    static WeaponDataSO ReadWeapons(const TableNode& top);
    static SkinDataSO ReadSkins(const TableNode& top);
    static TowerDataSO ReadTowers(const TableNode& top);
    static EnemyDataSO ReadEnemies(const TableNode& top);

    /// Over these catalogs, which must outlive it.
    SaveData MakeSaveData() const { return {&skins, &weapons, &towers}; }
};
