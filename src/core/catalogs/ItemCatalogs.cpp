/*
 * Turns the five JSON tables into checked records. `Load` opens each table and hands its top node
 * to a `Read...` function, which walks the lists and has a reader in the unnamed namespace fill
 * one record per node. Rules within one record are checked by that reader; rules between records,
 * such as ids or names that repeat, by the function that walks the list. A node's `RejectOthers`
 * comes after its last field has been asked for, so a new field must be read above that call.
 */
#include "core/catalogs/ItemCatalogs.h"

#include <fmt/core.h>

#include <array>
#include <set>

#include "core/data/TableNode.h"

namespace {

// The order here is free, since an index is turned back into its name before it becomes a role.
// Each name must be one that `RoleFromName` knows, because its result is used unchecked.
constexpr std::array<std::string_view, 9> kRoleNames{"Hider", "Seeker",   "Manual",      "Baby",      "Daddy",
                                                     "Mommy", "DaddySpy", "DaddyBeggar", "DaddyThief"};

// The word's place in `names` becomes the enum's value, so a name table must keep the order of its
// enum: "Sniper" at index 2 gives `TypeShoot::Sniper`, which is 2.
template <class Enum, size_t N>
Enum Word(const TableNode& node, std::string_view name, const std::array<std::string_view, N>& names) {
    return static_cast<Enum>(node.Word(name, names));
}

template <class Enum, size_t N>
Enum Word(const TableNode& node, std::string_view name, const std::array<std::string_view, N>& names, Enum otherwise) {
    return static_cast<Enum>(node.Word(name, names, static_cast<int>(otherwise)));
}

/// Ids of one catalog, which key the saved records and so must not repeat.
class Ids {
public:
    // The set refuses an id it already holds, so the later of two records with the same id is the
    // one reported.
    void Take(const TableNode& node, int id, std::string_view what) {
        if (!ids_.insert(id).second) node.Fail("id", fmt::format("is used by an earlier {}", what));
    }

private:
    std::set<int> ids_;
};

// The kind and `special` come from the list the record stands in, not from a field of it. Only the
// fields of that kind are asked for, so a trap that gives a `magazine` is turned down at the end.
WeaponData ReadWeapon(const TableNode& node, WeaponType type, bool special) {
    WeaponData weapon;
    weapon.id = node.IntAtLeast("id", 1);
    weapon.name = node.Text("name");
    // Falls back to the name, which must therefore be read first.
    weapon.nameOnButton = node.Text("nameOnButton", weapon.name);
    weapon.template_ = node.Text("template");
    weapon.damage = node.FloatAtLeast("damage", 0, weapon.damage);
    weapon.weaponType = type;
    weapon.spriteUI = node.Text("spriteUI");
    weapon.isRewardBuy = node.Bool("isRewardBuy", false);
    weapon.priceInShop = node.IntAtLeast("priceInShop", 0, 0);
    weapon.numberToReward = node.IntAtLeast("numberToReward", 1, weapon.numberToReward);
    weapon.countFirstTimePlay = node.IntAtLeast("countFirstTimePlay", 0, 0);
    if (type == WeaponType::Gun) {
        weapon.isDefaultGun = node.Bool("isDefaultGun", false);
        weapon.typeShoot = Word<TypeShoot>(node, "typeShoot", kTypeShootNames);
        weapon.bulletTemplate = node.Text("bulletTemplate");
        weapon.isOwnedGun = node.Bool("isOwnedGun", false);
        weapon.gun = node.Text("gun");
        weapon.lengthRay = node.FloatAbove("lengthRay", 0);
        weapon.magazine = node.IntAtLeast("magazine", 1);
        weapon.remainMagazine = node.IntAtLeast("remainMagazine", 0, 0);
        weapon.speed = node.FloatAbove("speed", 0);
        weapon.fireRate = node.FloatAbove("fireRate", 0);
        weapon.scaleInHand = node.FloatAtLeast("scaleInHand", 0, weapon.scaleInHand);
        weapon.infinityBullet = node.Bool("infinityBullet", false);
    } else {
        weapon.trap = node.Text("trap");
        weapon.isSpecialTrap = special;
        weapon.trapType = Word<TrapType>(node, "trapType", kTrapTypeNames);
        weapon.stunTime = node.FloatAtLeast("stunTime", 0, 0);
        weapon.fallTime = node.FloatAtLeast("fallTime", 0, 0);
        weapon.trapPosition = Word(node, "trapPosition", kTrapPositionNames, TrapPosition::Both);
        // Zero is allowed when the field is read, as other traps need no stun time. A stun trap
        // that leaves it out reads as 0 and fails here.
        if (weapon.IsStunTrap() && weapon.stunTime <= 0) node.Fail("stunTime", "must be above 0 for a stun trap");
    }
    node.RejectOthers();
    return weapon;
}

SkinData ReadSkin(const TableNode& node) {
    SkinData skin;
    // No lower bound is needed here, as `ReadSkins` holds each id to its place in the list.
    skin.id = node.Int("id");
    skin.name = node.Text("name");
    skin.iconUI = node.Text("iconUI");
    skin.spriteUI = node.Text("spriteUI");
    skin.mainInfo = node.Text("mainInfo", "");
    skin.subInfo = node.Text("subInfo", "");
    skin.priceInShop = node.IntAtLeast("priceInShop", 0, 0);
    skin.isRewardBuy = node.Bool("isRewardBuy", false);
    skin.isOwned = node.Bool("isOwned", false);
    skin.numberToReward = node.IntAtLeast("numberToReward", 1, 1);
    node.RejectOthers();
    return skin;
}

TowerData ReadTower(const TableNode& node) {
    TowerData tower;
    tower.id = node.IntAtLeast("id", 1);
    tower.name = node.Text("name");
    tower.towerType = Word<TowerType>(node, "towerType", kTowerTypeNames);
    // The nested object is a node of its own, with its own `RejectOthers`; the outer one still
    // follows at the end.
    const TableNode stat = node.Object("towerStat");
    tower.towerStat.damage = stat.FloatAtLeast("damage", 0, 0);
    // The type read above decides the rule: an attack tower must give a rate above 0, while
    // another may leave it out and gets 0.
    tower.towerStat.fireRate =
        tower.IsAttackTower() ? stat.FloatAbove("fireRate", 0) : stat.FloatAtLeast("fireRate", 0, 0);
    tower.towerStat.range = stat.FloatAbove("range", 0);
    tower.towerStat.upgradePercent = stat.FloatAtLeast("upgradePercent", 0, 0);
    stat.RejectOthers();
    tower.countFirstTimePlay = node.IntAtLeast("countFirstTimePlay", 0, 0);
    tower.priceInShop = node.IntAtLeast("priceInShop", 0, 0);
    tower.template_ = node.Text("template");
    tower.tower = node.Text("tower");
    tower.spriteUI = node.Text("spriteUI");
    tower.towerBullet = node.Text("towerBullet", "");
    // Read as optional above, because only an attack tower has to have a bullet.
    if (tower.IsAttackTower() && tower.towerBullet.empty()) node.Fail("towerBullet", "is missing for an attack tower");
    tower.speedBullet = node.FloatAtLeast("speedBullet", 0, 0);
    tower.baseCoinToUpgrade = node.IntAtLeast("baseCoinToUpgrade", 0, tower.baseCoinToUpgrade);
    node.RejectOthers();
    return tower;
}

EnemyData ReadEnemy(const TableNode& node) {
    EnemyData enemy;
    // Several words add up to one role: an entry with "Seeker" and "Daddy" carries the bits of
    // both, and so also answers `GetEnemyData` for "Daddy" alone.
    for (const int index : node.Words("role", kRoleNames)) enemy.role |= *RoleFromName(kRoleNames[index]);
    enemy.healthWeight = node.FloatAbove("healthWeight", 0);
    enemy.speedWeight = node.FloatAbove("speedWeight", 0);
    node.RejectOthers();
    return enemy;
}

// Leaves `RejectOthers` to `ReadCharacters`, which takes the name from the same node.
CharacterProperty ReadCharacter(const TableNode& node) {
    // What a field leaves out is the plain character's.
    const CharacterProperty plain;
    CharacterProperty tuning;
    tuning.speed = node.FloatAbove("speed", 0, plain.speed);
    tuning.gravityMultiplier = node.FloatAbove("gravityMultiplier", 0, plain.gravityMultiplier);
    tuning.jumpPower = node.FloatAtLeast("jumpPower", 0, plain.jumpPower);
    tuning.hearingRadius = node.FloatAtLeast("hearingRadius", 0, plain.hearingRadius);
    tuning.playerSpeed = node.FloatAbove("playerSpeed", 0, plain.playerSpeed);
    tuning.health = node.FloatAbove("health", 0, plain.health);
    tuning.rateSpeedCrazy = node.FloatAtLeast("rateSpeedCrazy", 0, plain.rateSpeedCrazy);
    tuning.rateHearingCrazy = node.FloatAtLeast("rateHearingCrazy", 0, plain.rateHearingCrazy);
    return tuning;
}

}  // namespace

// The tables are read independently of one another, and the first fault throws, so a caller never
// gets catalogs that are only partly filled.
ItemCatalogs ItemCatalogs::Load(const std::filesystem::path& folder) {
    ItemCatalogs catalogs;
    catalogs.weapons = ReadWeapons(TableNode::Load(folder / kWeaponsFile));
    catalogs.skins = ReadSkins(TableNode::Load(folder / kSkinsFile));
    catalogs.towers = ReadTowers(TableNode::Load(folder / kTowersFile));
    catalogs.enemies = ReadEnemies(TableNode::Load(folder / kEnemiesFile));
    catalogs.characters = ReadCharacters(TableNode::Load(folder / kCharactersFile));
    return catalogs;
}

WeaponDataSO ItemCatalogs::ReadWeapons(const TableNode& top) {
    WeaponDataSO weapons;
    // Guns and traps key their records alike, so one id names one weapon across the lists.
    Ids ids;
    // Shares `ids` over its three calls: a gun with id 3 fails if a trap already has 3. The record
    // is appended before the check, so `back()` is the one just read.
    const auto read = [&](std::string_view list, WeaponType type, bool special, std::vector<WeaponData>& into) {
        for (const TableNode& node : top.List(list)) {
            into.push_back(ReadWeapon(node, type, special));
            ids.Take(node, into.back().id, "weapon");
        }
    };
    read("weaponTraps", WeaponType::Trap, false, weapons.weaponTraps);
    read("weaponSpecialTraps", WeaponType::Trap, true, weapons.weaponSpecialTraps);
    read("weaponGuns", WeaponType::Gun, false, weapons.weaponGuns);
    // The emptiness test must come first, as `front()` needs an element. What counts is
    // `isOwnedGun`; `isDefaultGun` is not looked at.
    if (weapons.weaponGuns.empty() || !weapons.weaponGuns.front().isOwnedGun)
        top.Fail("weaponGuns", "must begin with a gun that is owned from the start");
    top.RejectOthers();
    return weapons;
}

SkinDataSO ItemCatalogs::ReadSkins(const TableNode& top) {
    SkinDataSO skins;
    const std::vector<TableNode> nodes = top.List("skins");
    for (size_t i = 0; i < nodes.size(); ++i) {
        skins.skins.push_back(ReadSkin(nodes[i]));
        // The id picks the baby's look, one for one from the first.
        if (skins.skins.back().id != static_cast<int>(i) + 1)
            nodes[i].Fail("id", fmt::format("must be {}: ids count from 1 without gaps", i + 1));
    }
    if (skins.skins.empty()) top.Fail("skins", "must hold at least one skin");
    top.RejectOthers();
    return skins;
}

TowerDataSO ItemCatalogs::ReadTowers(const TableNode& top) {
    TowerDataSO towers;
    // Towers are counted apart from weapons, so a tower and a weapon may have the same id.
    Ids ids;
    for (const TableNode& node : top.List("towerDatas")) {
        towers.towerDatas.push_back(ReadTower(node));
        ids.Take(node, towers.towerDatas.back().id, "tower");
    }
    top.RejectOthers();
    return towers;
}

EnemyDataSO ItemCatalogs::ReadEnemies(const TableNode& top) {
    EnemyDataSO enemies;
    // Read like any other entry, though `GetEnemyData` returns it without comparing its role.
    enemies.defaultEnemyData = ReadEnemy(top.Object("defaultEnemyData"));
    // Keeps the table's order, on which the lookup depends when several entries match.
    for (const TableNode& node : top.List("enemyDatas")) enemies.enemyDatas.push_back(ReadEnemy(node));
    top.RejectOthers();
    return enemies;
}

CharacterTunings ItemCatalogs::ReadCharacters(const TableNode& top) {
    CharacterTunings tunings;
    for (const TableNode& node : top.List("characterProperties")) {
        const std::string name = node.Text("name");
        if (name.empty()) node.Fail("name", "must not be empty");
        // `emplace` keeps the first tuning of a name and reports false for a second one, which
        // fails rather than being dropped silently.
        if (!tunings.emplace(name, ReadCharacter(node)).second) node.Fail("name", "is used by an earlier tuning");
        node.RejectOthers();
    }
    top.RejectOthers();
    return tunings;
}
