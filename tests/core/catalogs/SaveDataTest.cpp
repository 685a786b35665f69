/*
 * Checks that catalog entries and their saved records stay in step. Each skin, weapon and tower
 * has a JSON text in the key-value store under a key made from its id, and the tests read and
 * write those texts directly to see what loading and updating leave there. The fixture fills small
 * catalogs in memory and gives their addresses to one SaveData, so a test can change a catalog or
 * a stored text between two loads. Load has to run before the update calls, since those create no
 * record for an unknown entry. The last three tests use no store and check plain catalog
 * arithmetic and lookup.
 */
#include "core/catalogs/SaveData.h"

#include <gmock/gmock.h>

#include "core/catalogs/EnemyData.h"
#include "core/catalogs/SkinSave.h"
#include "core/catalogs/TowerSave.h"
#include "core/catalogs/WeaponSave.h"
#include "engine/base/Log.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/KeyValueStore.h"
#include "support/EngineTest.h"

namespace {

/// Two skins (the first owned), a trap, a special trap, an owned gun and a gun to buy, and a tower.
class SaveDataTest : public EngineTest {
protected:
    SaveDataTest() {
        // numberToReward becomes totalReward in the record, so skin 1 is written with 1 and skin 2
        // with 2.
        skins.skins = {{.id = 1, .name = "Sky", .isOwned = true, .numberToReward = 1},
                       {.id = 2, .name = "Mint", .numberToReward = 2}};
        weapons.weaponTraps = {Trap(1, 3)};
        weapons.weaponSpecialTraps = {Trap(7, 0)};
        weapons.weaponSpecialTraps[0].isSpecialTrap = true;
        weapons.weaponGuns = {Gun(10, true), Gun(16, false)};
        // The tower has no reward count of its own. It is worked out from the price: 1000 comes to
        // 2 videos, which is the totalReward the tests expect.
        towers.towerDatas = {{.id = 1, .name = "Rifle Turret", .countFirstTimePlay = 1, .priceInShop = 1000}};
    }

    static WeaponData Trap(int id, int count) {
        return {
            .id = id, .name = "Trap", .weaponType = WeaponType::Trap, .numberToReward = 1, .countFirstTimePlay = count};
    }

    // Guns take no starting count here: the first load writes count 1 for an owned gun and 0 for
    // one still to buy.
    static WeaponData Gun(int id, bool owned) {
        return {.id = id,
                .name = "Gun",
                .weaponType = WeaponType::Gun,
                .numberToReward = 3,
                .isOwnedGun = owned,
                .magazine = 7};
    }

    std::string Text(std::string_view key) const { return store.GetString(key, ""); }

    // The save functions are static and take no store, so the tests must look into the same
    // current store that they use.
    KeyValueStore& store = KeyValueStore::Current();
    SkinDataSO skins;
    WeaponDataSO weapons;
    TowerDataSO towers;
    // Declared after the catalogs it points to, so they are built before it and destroyed after
    // it. The constructor body fills them later, which works because SaveData holds pointers and
    // reads the entries on Load.
    SaveData saveData{&skins, &weapons, &towers};
};

TEST_F(SaveDataTest, RecordsAreCompactJsonOfTheirFieldsInOrder) {
    // The values are given by position, so moving a field in the struct changes both this line and
    // the stored text that existing saves must match.
    const OwnedWeapon gun{WeaponType::Gun, false, 2, 1, true, true, 0, 1, 0, 0, 0};
    EXPECT_EQ(Json::Write(gun),
              R"({"weaponType":1,"isSpecial":false,"id":2,"count":1,"isOwned":true,"isUsing":true,)"
              R"("currentReward":0,"totalReward":1,"levelUpgrade":0,"damageUpgrade":0.0,"totalMagazineUpgrade":0})");
    EXPECT_EQ(Json::Write(OwnedSkin{4, true, false, 1, 2}),
              R"({"id":4,"isOwned":true,"isUsing":false,"currentReward":1,"totalReward":2})");
    EXPECT_EQ(Json::Write(OwnedTower{3, 2, 0, 2}), R"({"id":3,"count":2,"currentReward":0,"totalReward":2})");
    EXPECT_EQ(SkinSave::GetKey({.id = 4}), "skin_data_save_4");
    EXPECT_EQ(WeaponSave::GetKey({.id = 16}), "weapon_data_save_16");
    EXPECT_EQ(TowerSave::GetKey({.id = 1}), "tower_data_save_1");

    // The text has a field the record does not know and lacks most that it does. The unknown one
    // is passed over and the missing ones read as zero, so the type becomes Trap, whose stored
    // number is 0. Nothing is filled in from the catalog, where this gun is owned.
    store.SetString("weapon_data_save_10", R"({"id":10,"count":4,"colour":"red"})");
    const std::optional<OwnedWeapon> read = WeaponSave::Load(weapons.weaponGuns[0]);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->count, 4);
    EXPECT_FALSE(read->isOwned) << "a field the text leaves out reads as false";
    EXPECT_EQ(read->weaponType, WeaponType::Trap);
    store.SetString("weapon_data_save_10", "");
    EXPECT_FALSE(WeaponSave::Load(weapons.weaponGuns[0])) << "an empty text is no record";
}

TEST_F(SaveDataTest, TheFirstStartGivesEveryEntryItsRecordWithWhatIsOwnedInUse) {
    saveData.Load();
    EXPECT_EQ(Text("skin_data_save_1"), R"({"id":1,"isOwned":true,"isUsing":true,"currentReward":0,"totalReward":1})");
    EXPECT_EQ(Text("skin_data_save_2"),
              R"({"id":2,"isOwned":false,"isUsing":false,"currentReward":0,"totalReward":2})");
    EXPECT_EQ(Text("weapon_data_save_1"),
              R"({"weaponType":0,"isSpecial":false,"id":1,"count":3,"isOwned":false,"isUsing":false,)"
              R"("currentReward":0,"totalReward":1,"levelUpgrade":0,"damageUpgrade":0.0,"totalMagazineUpgrade":0})");
    EXPECT_THAT(Text("weapon_data_save_7"), testing::StartsWith(R"({"weaponType":0,"isSpecial":true,"id":7,)"));
    EXPECT_THAT(Text("weapon_data_save_10"),
                testing::StartsWith(R"({"weaponType":1,"isSpecial":false,"id":10,"count":1,"isOwned":true,)"
                                    R"("isUsing":true,"currentReward":0,"totalReward":3,)"));
    EXPECT_THAT(Text("weapon_data_save_16"), testing::HasSubstr(R"("count":0,"isOwned":false,"isUsing":false)"));
    EXPECT_EQ(Text("tower_data_save_1"), R"({"id":1,"count":1,"currentReward":0,"totalReward":2})");
    // Loading also sets the ids in use, taken from the records whose isUsing is true.
    EXPECT_EQ(SaveData::GetUsingSkin(), 1);
    EXPECT_EQ(SaveData::GetUsingGun(), 10);
}

TEST_F(SaveDataTest, ALaterStartBringsSkinsAndWeaponsToTheCatalogButLeavesTowers) {
    saveData.Load();
    // The catalog asks 3 for this gun but the record says 5 of 5. The total is brought to 3 and
    // the progress cut to 2, so a changed total never unlocks an item by itself.
    store.SetString("weapon_data_save_16", R"({"weaponType":1,"id":16,"currentReward":5,"totalReward":5})");
    // Here the stored total of 3 equals the catalog's new one, so the progress of 3 stays and the
    // trap still counts as reached.
    store.SetString("weapon_data_save_1", R"({"weaponType":0,"id":1,"currentReward":3,"totalReward":3})");
    weapons.weaponTraps[0].numberToReward = 3;
    // The missing totalReward reads as 0 and is filled in from the catalog as 2. Skin 1 is still
    // marked in use from the first load, so two skins now claim it.
    store.SetString("skin_data_save_2", R"({"id":2,"isOwned":true,"isUsing":true,"currentReward":0})");
    store.SetString("weapon_data_save_10", R"({"weaponType":1,"id":10,"isOwned":true,"isUsing":false})");
    store.SetString("tower_data_save_1", R"({"id":1,"count":5,"currentReward":4,"totalReward":2})");
    // At this price a new record would ask 4 videos, while the stored one keeps its 2.
    towers.towerDatas[0].priceInShop = 2000;

    *SaveData::SkinIdUsing = *SaveData::GunIdUsing = 0;
    // The ids in use are static and outlast a load. With both back at 0, what the getters return
    // below comes from this second load.
    saveData.Load();

    const std::optional<OwnedWeapon> gatling = WeaponSave::Load(weapons.weaponGuns[1]);
    ASSERT_TRUE(gatling);
    EXPECT_EQ(gatling->totalReward, 3);
    EXPECT_EQ(gatling->currentReward, 2) << "one short of the new count";
    EXPECT_THAT(Text("weapon_data_save_16"), testing::HasSubstr(R"("currentReward":2,"totalReward":3)"));
    const std::optional<OwnedWeapon> done = WeaponSave::Load(weapons.weaponTraps[0]);
    ASSERT_TRUE(done);
    EXPECT_EQ(done->currentReward, 3);
    EXPECT_TRUE(WeaponSave::IsGetReward(*done));
    EXPECT_EQ(SaveData::GetUsingSkin(), 2) << "the last skin in use";
    EXPECT_EQ(SaveData::GetUsingGun(), 0) << "no gun in use";
    EXPECT_EQ(Text("skin_data_save_2"), R"({"id":2,"isOwned":true,"isUsing":true,"currentReward":0,"totalReward":2})");

    EXPECT_EQ(Text("tower_data_save_1"), R"({"id":1,"count":5,"currentReward":4,"totalReward":2})");
    // After the load the stored text still says 4 of 2, yet the record read from it has 1, one
    // short of its total. For towers the cut is made on reading.
    const std::optional<OwnedTower> tower = TowerSave::Load(towers.towerDatas[0]);
    ASSERT_TRUE(tower);
    EXPECT_EQ(tower->totalReward, 2) << "a dearer tower keeps the count it was made with";
    EXPECT_EQ(tower->currentReward, 1);

    // An item made free after videos were watched for it counts as unlocked, not as owing one.
    store.SetString("tower_data_save_5", R"({"id":5,"count":0,"currentReward":1,"totalReward":0})");
    const std::optional<OwnedTower> free = TowerSave::Load({.id = 5});
    ASSERT_TRUE(free);
    // One short of a total of 0 would be -1, so the progress stops at 0, and 0 of 0 counts as
    // reached.
    EXPECT_EQ(free->currentReward, 0);
    EXPECT_TRUE(TowerSave::IsGetReward(*free));
}

TEST_F(SaveDataTest, ARecordThatDoesNotReadIsLeftAsItIs) {
    // One text is cut short and the other is valid JSON but a list. Neither may be overwritten
    // with a fresh record, as that would lose whatever the user had.
    store.SetString("weapon_data_save_1", "{\"count\":");
    store.SetString("skin_data_save_2", "[2]");
    saveData.Load();
    EXPECT_EQ(Text("weapon_data_save_1"), "{\"count\":");
    EXPECT_EQ(Text("skin_data_save_2"), "[2]");
    EXPECT_FALSE(WeaponSave::Load(weapons.weaponTraps[0]));
    // Two messages: one from saveData.Load() and one from the WeaponSave::Load just above.
    EXPECT_EQ(Log::CountRecent("weapon_data_save_1 is no record"), 2);
    EXPECT_FALSE(Text("weapon_data_save_10").empty()) << "the others load as usual";
}

TEST_F(SaveDataTest, ChangesAreStoredAtOnceAndOnlyWhereTheyApply) {
    saveData.Load();
    OwnedWeapon trap = *WeaponSave::Load(weapons.weaponTraps[0]);
    const std::string before = Text("weapon_data_save_1");
    WeaponSave::UpdateUsing(true, trap);
    EXPECT_FALSE(trap.isUsing) << "traps are never in use";
    EXPECT_EQ(Text("weapon_data_save_1"), before);

    OwnedWeapon gatling = *WeaponSave::Load(weapons.weaponGuns[1]);
    // The update calls change the copy passed in as well as the stored text, so one copy can go
    // through several of them in a row.
    WeaponSave::UpdateBuy(true, gatling);
    WeaponSave::UpdateUsing(true, gatling);
    EXPECT_EQ(SaveData::GetUsingGun(), 16);
    EXPECT_TRUE(WeaponSave::Load(weapons.weaponGuns[0])->isUsing) << "the others are the caller's to clear";
    WeaponSave::Upgrade(gatling, {.damage = 55, .magazine = 7});
    WeaponSave::Upgrade(gatling, {.damage = 55, .magazine = 7});
    // Read back from the store to show that the two upgrades add up: two levels, 33 more damage
    // and 6 more magazine, with the earlier purchase and use kept.
    const OwnedWeapon upgraded = *WeaponSave::Load(weapons.weaponGuns[1]);
    EXPECT_EQ(upgraded.levelUpgrade, 2);
    EXPECT_FLOAT_EQ(upgraded.damageUpgrade, 33);
    EXPECT_EQ(upgraded.totalMagazineUpgrade, 6);
    EXPECT_TRUE(upgraded.isOwned && upgraded.isUsing);

    // The number is added to the stored count, 3 + 2 = 5, while ClearData sets the count to 0 and
    // keeps the record.
    WeaponSave::Update(2, weapons.weaponTraps[0]);
    EXPECT_EQ(WeaponSave::Load(weapons.weaponTraps[0])->count, 5);
    WeaponSave::ClearData(weapons.weaponTraps[0]);
    EXPECT_EQ(WeaponSave::Load(weapons.weaponTraps[0])->count, 0);
    const WeaponData unknown = Trap(99, 1);
    WeaponSave::Update(1, unknown);
    WeaponSave::ClearData(unknown);
    TowerSave::Update(1, TowerData{.id = 99});
    EXPECT_FALSE(store.Has("weapon_data_save_99"));
    EXPECT_FALSE(store.Has("tower_data_save_99"));

    OwnedSkin mint = *SkinSave::Load(skins.skins[1]);
    // Mint needs 2 videos: after one call it has 1 of 2, after the next 2 of 2.
    SkinSave::UpdateReward(mint);
    EXPECT_FALSE(SkinSave::IsGetReward(mint));
    SkinSave::UpdateReward(mint);
    EXPECT_TRUE(SkinSave::IsGetReward(*SkinSave::Load(skins.skins[1])));
    SkinSave::SetToZeroReward(mint);
    EXPECT_EQ(SkinSave::Load(skins.skins[1])->currentReward, 0);
    // Reaching the reward does not make the skin owned; that takes UpdateBuy.
    EXPECT_FALSE(SkinSave::IsOwned(skins.skins[1]));
    SkinSave::UpdateBuy(true, mint);
    SkinSave::UpdateUsing(true, mint);
    EXPECT_TRUE(SkinSave::IsOwned(skins.skins[1]));
    EXPECT_EQ(SaveData::GetUsingSkin(), 2);
    EXPECT_FALSE(SkinSave::IsOwned({.id = 5}));

    OwnedTower tower = *TowerSave::Load(towers.towerDatas[0]);
    TowerSave::Update(-1, tower);
    TowerSave::UpdateReward(tower);
    EXPECT_EQ(Text("tower_data_save_1"), R"({"id":1,"count":0,"currentReward":1,"totalReward":2})");
}

TEST_F(SaveDataTest, ATowersPriceInVideosIsRoundedUp) {
    const struct {
        int price;
        int videos;
    } cases[] = {{1000, 2}, {1250, 2}, {1251, 3}, {0, 0}, {1, 1}, {625, 1}};
    // One video stands for 625 of the price and a started one counts whole: 1250 is exactly 2,
    // 1251 needs a third, and 0 needs none.
    for (const auto& [price, videos] : cases)
        EXPECT_EQ(TowerData{.priceInShop = price}.NumberToReward(), videos) << price;
}

TEST_F(SaveDataTest, ThiefTuningTakesTheFirstEntryWithEveryBitOfTheRole) {
    EnemyDataSO enemies;
    enemies.defaultEnemyData = {Role::Seeker, 1, 1};
    enemies.enemyDatas = {{Role::DaddyThief, 2, 1},
                          {Role::Seeker | Role::DaddyThief | Role::Daddy, 3, 1},
                          {Role::Seeker | Role::DaddyThief, 4, 1}};
    // An entry may have more bits than asked for. The second one holds both bits plus Daddy and
    // comes before the exact match, so its weight of 3 wins.
    EXPECT_EQ(enemies.GetEnemyData(Role::Seeker | Role::DaddyThief).healthWeight, 3);
    EXPECT_EQ(enemies.GetEnemyData(Role::DaddyThief).healthWeight, 2);
    // No entry has the Mommy bit, so the default with weight 1 is returned.
    EXPECT_EQ(enemies.GetEnemyData(Role::Seeker | Role::Mommy).healthWeight, 1);
}

TEST_F(SaveDataTest, SkinsWithoutAnIdCountOnFromTheListsLength) {
    SkinDataSO list;
    list.skins.resize(6);
    for (int i = 0; i < 6; ++i) list.skins[i].id = i + 1;
    list.skins[2].id = 0;
    list.skins[4].id = -1;
    // Ids of 0 or below count as missing. Numbering starts at the list's length, not past the
    // highest id in use: of six skins the first gap gets 6 and the next 7.
    list.AssignMissingIds();
    EXPECT_EQ(list.skins[2].id, 6);
    EXPECT_EQ(list.skins[4].id, 7);
    EXPECT_EQ(list.skins[5].id, 6) << "as an editor would leave it: the table check catches the repeat";
}

}  // namespace
