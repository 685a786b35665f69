#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/catalogs/EnemyData.h"
#include "core/catalogs/SaveData.h"
#include "core/catalogs/SkinData.h"
#include "core/catalogs/TowerData.h"
#include "core/catalogs/WeaponData.h"
#include "gameplay/characters/CharacterProperty.h"

class TableNode;

/// The character tunings by the names that the level definitions give their hiders and seekers.
using CharacterTunings = std::map<std::string, CharacterProperty, std::less<>>;

/// The item catalogs and the characters' tuning, as the designers' tables under assets/ give them.
class ItemCatalogs {
public:
    static constexpr std::string_view kWeaponsFile = "weapons.json";
    static constexpr std::string_view kSkinsFile = "skins.json";
    static constexpr std::string_view kTowersFile = "towers.json";
    static constexpr std::string_view kEnemiesFile = "enemies.json";
    static constexpr std::string_view kCharactersFile = "characters.json";

    WeaponDataSO weapons;
    SkinDataSO skins;
    TowerDataSO towers;
    EnemyDataSO enemies;
    CharacterTunings characters;

    /// Reads and checks the five tables. Throws `TableError` naming the file and the field that is wrong.
    static ItemCatalogs Load(const std::filesystem::path& folder);

    static WeaponDataSO ReadWeapons(const TableNode& top);
    static SkinDataSO ReadSkins(const TableNode& top);
    static TowerDataSO ReadTowers(const TableNode& top);
    static EnemyDataSO ReadEnemies(const TableNode& top);
    static CharacterTunings ReadCharacters(const TableNode& top);

    /// Over these catalogs, which must outlive it.
    SaveData MakeSaveData() const { return {&skins, &weapons, &towers}; }
};
