/*
 * Checks the catalog readers twice over: on small tables written here, each spoiled by one edit,
 * and on the real files in the asset folder. ErrorOf makes the edit, runs one reader and hands
 * back its message, so a case is just a table, a replacement and the expected text. The test of
 * the shipped files then asks for what other parts of the game count on, such as particular gun
 * ids, tower kinds and the tunings named by levels.
 */
#include "core/catalogs/ItemCatalogs.h"

#include <gmock/gmock.h>

#include <functional>
#include <set>

#include "combat/characters/Enemy.h"
#include "content/models/Baby.h"
#include "core/data/TableNode.h"
#include "core/levels/LevelTable.h"
#include "engine/base/AssetFolder.h"
#include "support/EngineTest.h"

namespace {

class ItemCatalogsTest : public EngineTest {
protected:
    using Reader = std::function<void(const TableNode&)>;

    // Swaps the first occurrence of from for to, parses the result under the given file name and
    // returns the message of the TableError, or "no error" when the reader accepts it. The text is
    // taken by value, so the shared tables stay as they are. Other exceptions are not caught and
    // fail the test.
    static std::string ErrorOf(std::string_view fileName, const Reader& read, std::string text, std::string_view from,
                               std::string_view to) {
        const size_t at = text.find(from);
        // A pattern that no longer occurs would leave the table valid and the case pointless, so
        // it is reported here by name. The parse still goes on with the unchanged text.
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        try {
            read(TableNode::FromText(text, std::string(fileName)));
        } catch (const TableError& error) {
            return error.what();
        }
        return "no error";
    }

    // A smallest table that is accepted: one trap and one gun, with ids 1 and 10 so that cutting
    // one digit makes them clash. Edits hit the first match, so a pattern has to be long enough to
    // single out its field.
    static constexpr const char* kWeapons =
        R"({"weaponTraps":[{"id":1,"name":"Tacks","template":"TrapTacks","spriteUI":"trap-tacks","trap":"TrapTacks",)"
        R"("trapType":"None"}],"weaponSpecialTraps":[],)"
        R"("weaponGuns":[{"id":10,"name":"Pop","template":"GunPop","spriteUI":"gun-pop","typeShoot":"Riffle",)"
        R"("bulletTemplate":"BulletRiffle","isOwnedGun":true,"gun":"GunPop","lengthRay":40,"magazine":12,)"
        R"("speed":60,"fireRate":0.25}]})";
    // Two skins are needed, as a gap in the ids can only show from the second one on.
    static constexpr const char* kSkins =
        R"({"skins":[{"id":1,"name":"Sky","iconUI":"i1","spriteUI":"s1"},{"id":2,"name":"Mint","iconUI":"i2",)"
        R"("spriteUI":"s2"}]})";
    static constexpr const char* kTowers =
        R"({"towerDatas":[{"id":1,"name":"Turret","towerType":"Attack","towerStat":{"damage":40,"fireRate":0.5,)"
        R"("range":14},"template":"TowerGunRiffle","tower":"TowerGunRiffle","spriteUI":"tower","towerBullet":"B"}]})";
    static constexpr const char* kEnemies =
        R"({"defaultEnemyData":{"role":["Seeker"],"healthWeight":1,"speedWeight":1},)"
        R"("enemyDatas":[{"role":["Seeker","DaddySpy"],"healthWeight":0.8,"speedWeight":1.2}]})";
    static constexpr const char* kCharacters = R"({"characterProperties":[{"name":"Hider","speed":7,"playerSpeed":12},)"
                                               R"({"name":"Seeker","hearingRadius":10,"health":1000}]})";
};

TEST_F(ItemCatalogsTest, AWrongOrMissingFieldIsNamedWithItsFile) {
    // The readers' results are dropped, since only the thrown error matters. The cases refer to
    // these objects by reference, so they must live as long as the table of cases.
    const Reader weapons = [](const TableNode& top) { ItemCatalogs::ReadWeapons(top); };
    const Reader skins = [](const TableNode& top) { ItemCatalogs::ReadSkins(top); };
    const Reader towers = [](const TableNode& top) { ItemCatalogs::ReadTowers(top); };
    const Reader enemies = [](const TableNode& top) { ItemCatalogs::ReadEnemies(top); };
    const Reader characters = [](const TableNode& top) { ItemCatalogs::ReadCharacters(top); };
    const struct {
        std::string_view file;
        const Reader& read;
        const char* text;
        const char* from;
        const char* to;
        // The whole message is compared: file, path to the field with indexes counted from 0, then
        // the reason.
        const char* error;
    } cases[] = {
        {"weapons.json", weapons, kWeapons, R"("magazine":12)", R"("magazine":"12")",
         "weapons.json: weaponGuns[0].magazine: must be a whole number"},
        {"weapons.json", weapons, kWeapons, R"("fireRate":0.25)", R"("fireRate":0)",
         "weapons.json: weaponGuns[0].fireRate: must be above 0"},
        {"weapons.json", weapons, kWeapons, R"("gun":"GunPop",)", "", "weapons.json: weaponGuns[0].gun: is missing"},
        {"weapons.json", weapons, kWeapons, R"("typeShoot":"Riffle")", R"("typeShoot":"Laser")",
         "weapons.json: weaponGuns[0].typeShoot: must be Riffle, Gatling, Sniper or Other"},
        {"weapons.json", weapons, kWeapons, R"("trapType":"None")", R"("trapType":"None","magazine":3)",
         "weapons.json: weaponTraps[0].magazine: is no field of this table"},
        {"weapons.json", weapons, kWeapons, R"("trapType":"None")", R"("trapType":"Stun")",
         "weapons.json: weaponTraps[0].stunTime: must be above 0 for a stun trap"},
        {"weapons.json", weapons, kWeapons, R"("id":10)", R"("id":1)",
         "weapons.json: weaponGuns[0].id: is used by an earlier weapon"},
        {"weapons.json", weapons, kWeapons, R"("isOwnedGun":true,)", "",
         "weapons.json: weaponGuns: must begin with a gun that is owned from the start"},
        {"weapons.json", weapons, kWeapons, R"("name":"Tacks",)", R"("name":"Tacks","numberToReward":0,)",
         "weapons.json: weaponTraps[0].numberToReward: must be at least 1"},
        {"weapons.json", weapons, kWeapons, R"("weaponSpecialTraps":[],)", "",
         "weapons.json: weaponSpecialTraps: is missing"},
        {"skins.json", skins, kSkins, R"("id":2)", R"("id":3)",
         "skins.json: skins[1].id: must be 2: ids count from 1 without gaps"},
        {"skins.json", skins, kSkins, R"("iconUI":"i2",)", "", "skins.json: skins[1].iconUI: is missing"},
        {"skins.json", skins, kSkins, R"("name":"Sky")", R"("name":"Sky","isOwned":"yes")",
         "skins.json: skins[0].isOwned: must be true or false"},
        {"towers.json", towers, kTowers, R"("range":14)", R"("range":-1)",
         "towers.json: towerDatas[0].towerStat.range: must be above 0"},
        {"towers.json", towers, kTowers, R"("towerType":"Attack")", R"("towerType":"Heal")",
         "towers.json: towerDatas[0].towerType: must be Attack or Buff"},
        {"towers.json", towers, kTowers, R"(,"towerBullet":"B")", "",
         "towers.json: towerDatas[0].towerBullet: is missing for an attack tower"},
        {"enemies.json", enemies, kEnemies, R"("DaddySpy")", R"("Granny")",
         "enemies.json: enemyDatas[0].role[1]: must be Hider, Seeker, Manual, Baby, Daddy, Mommy, DaddySpy, "
         "DaddyBeggar or DaddyThief"},
        {"enemies.json", enemies, kEnemies, R"("healthWeight":1,)", "",
         "enemies.json: defaultEnemyData.healthWeight: is missing"},
        {"characters.json", characters, kCharacters, R"("name":"Seeker")", R"("name":"Hider")",
         "characters.json: characterProperties[1].name: is used by an earlier tuning"},
        {"characters.json", characters, kCharacters, R"("speed":7)", R"("speed":0)",
         "characters.json: characterProperties[0].speed: must be above 0"},
        {"characters.json", characters, kCharacters, R"("health":1000)", R"("heath":1000)",
         "characters.json: characterProperties[1].heath: is no field of this table"},
        {"characters.json", characters, kCharacters, R"("name":"Hider",)", "",
         "characters.json: characterProperties[0].name: is missing"},
    };
    // For example, turning "id":10 into "id":1 gives the gun the id of the trap before it, and the
    // error falls on weaponGuns[0]: ids are shared between the weapon lists, not counted per list.
    for (const auto& [file, read, text, from, to, error] : cases)
        EXPECT_EQ(ErrorOf(file, read, text, from, to), error) << from << " -> " << to;
    // Replacing a brace by itself changes nothing, so this runs the unspoiled tables and proves
    // that the errors above come from the edits. The first entry spells out std::tuple because the
    // list's type is deduced from it; the bare braces after it could not supply one.
    for (const auto& [file, read, text] : {std::tuple{"weapons.json", weapons, kWeapons},
                                           {"skins.json", skins, kSkins},
                                           {"towers.json", towers, kTowers},
                                           {"enemies.json", enemies, kEnemies},
                                           {"characters.json", characters, kCharacters}})
        EXPECT_EQ(ErrorOf(file, read, text, "{", "{"), "no error") << file;
}

TEST_F(ItemCatalogsTest, AFileThatIsMissingIsNamed) {
    const std::filesystem::path empty = std::filesystem::path(testing::TempDir()) / "no-tables-here";
    // The folder itself exists but holds no tables, so the error has to be about a file. Creating
    // it again on a later run does no harm.
    std::filesystem::create_directories(empty);
    try {
        ItemCatalogs::Load(empty);
        // Reached only if Load returns without throwing.
        ADD_FAILURE() << "no error";
    } catch (const TableError& error) {
        EXPECT_THAT(error.what(), testing::StartsWith("weapons.json: "));
    }
}

TEST_F(ItemCatalogsTest, TheShippedCatalogsHoldEveryKindTheGameOffers) {
    const ItemCatalogs catalogs = ItemCatalogs::Load(AssetFolder());
    const WeaponDataSO& weapons = catalogs.weapons;

    ASSERT_EQ(weapons.weaponGuns.size(), 6u);
    std::set<int> gunIds;
    std::set<TypeShoot> styles;
    for (const WeaponData& gun : weapons.weaponGuns) {
        gunIds.insert(gun.id);
        styles.insert(gun.typeShoot);
        // Compares addresses, so the loop must run by reference: the first gun has to be owned and
        // the other five must not be.
        EXPECT_EQ(gun.isOwnedGun, &gun == &weapons.weaponGuns.front()) << gun.name;
    }
    EXPECT_TRUE(gunIds.contains(15) && gunIds.contains(16)) << "the guns the floating bubbles offer";
    EXPECT_EQ(styles.size(), 4u);

    std::set<TrapType> trapTypes;
    for (const WeaponData& trap : weapons.weaponTraps) {
        trapTypes.insert(trap.trapType);
        EXPECT_GE(trap.numberToReward, 1);
    }
    EXPECT_EQ(trapTypes.size(), 3u);
    int fallTraps = 0;
    // Each match adds 1, as the bool turns into an int.
    for (const WeaponData& trap : weapons.weaponTraps) fallTraps += trap.trap.starts_with("FallTrap");
    EXPECT_GE(fallTraps, 2) << "with and without the slide";
    EXPECT_TRUE(
        std::ranges::any_of(weapons.weaponTraps, [](const WeaponData& t) { return t.trap.starts_with("Trap"); }));
    for (const char* kind : {"StunTrap", "BearTrap", "TrapWithRope"})
        EXPECT_TRUE(std::ranges::any_of(weapons.weaponTraps, [&](const WeaponData& t) {
            return t.trap.starts_with(kind);
        })) << kind;
    EXPECT_EQ(weapons.weaponSpecialTraps.size(), 2u);
    for (const WeaponData& trap : weapons.weaponSpecialTraps) EXPECT_TRUE(trap.isSpecialTrap);

    std::set<std::string> towerKinds;
    for (const TowerData& tower : catalogs.towers.towerDatas) towerKinds.insert(tower.tower);
    // Comparing whole sets fails on a missing kind as well as on an unexpected one, while the
    // order of the towers and several of one kind do not matter.
    EXPECT_EQ(towerKinds, (std::set<std::string>{"TowerGunRiffle", "TowerGunGatling", "TowerGunSniper", "TowerRobotGun",
                                                 "TowerThrow", "TowerStraightWay", "TowerBuff"}));
    EXPECT_LE(catalogs.towers.towerDatas.front().priceInShop, 300) << "the tutorial tower is paid from the start";

    ASSERT_EQ(catalogs.skins.skins.size(), static_cast<size_t>(Baby::kSkinCount));
    EXPECT_TRUE(catalogs.skins.skins.front().isOwned);
    for (const SkinData& skin : catalogs.skins.skins) EXPECT_GE(skin.numberToReward, 1) << skin.name;

    for (const Role thief : {Role::DaddyThief, Role::DaddySpy, Role::DaddyBeggar, Role::Mommy, Role::Daddy}) {
        const EnemyData& tuning = catalogs.enemies.GetEnemyData(Role::Seeker | thief);
        // Compares addresses, not values: a role without an entry of its own would be answered
        // with the default record itself, and an own entry may well hold the same numbers.
        EXPECT_NE(&tuning, &catalogs.enemies.defaultEnemyData) << static_cast<int>(thief);
    }

    // Every tuning a level names is there.
    const Quenda::Crandle::LevelTable levels = Quenda::Crandle::LevelTable::Load(AssetFolder());
    for (const Quenda::Crandle::LevelData& level : levels.Levels()) {
        for (const Quenda::Crandle::LevelData::GameModeData& mode : level.GameModes) {
            // Levels name their tunings by text, so a misspelt name would otherwise come to light
            // only when that level is played.
            EXPECT_TRUE(catalogs.characters.contains(mode.HiderProperty)) << level.Id << " " << mode.HiderProperty;
            EXPECT_TRUE(catalogs.characters.contains(mode.SeekerProperty)) << level.Id << " " << mode.SeekerProperty;
        }
    }
    // The first level's thief outlasts twenty critical hits of the first gun.
    const CharacterProperty& lessonThief = catalogs.characters.at("SeekerTutorial");
    const float toughness = catalogs.enemies.GetEnemyData(Role::Seeker | Role::DaddyThief).healthWeight;
    // The health that counts is the tuning's health times the weight for the role. With a damage
    // of 10 and a critical factor of 2, say, it would have to be more than 400. Changing the first
    // gun, the tuning or the weight can therefore break the first level's lesson.
    EXPECT_GT(lessonThief.Health() * toughness, 20 * Enemy::kCriticalFactor * weapons.weaponGuns.front().damage);

    // Every entry gets a record of its own.
    const SaveData saveData = catalogs.MakeSaveData();
    // The getters below are static and take nothing from this object directly, so Load has to run
    // before they are asked. The first gun and skin 1 must then be in use, the same two entries
    // that were checked above to be owned from the start.
    saveData.Load();
    EXPECT_EQ(SaveData::GetUsingGun(), weapons.weaponGuns.front().id);
    EXPECT_EQ(SaveData::GetUsingSkin(), 1);
}

}  // namespace
