/*
 * Sets up the world that the shop, offer, backpack and start screen tests derive from: small
 * catalogs, their saved records, a player data manager and working ads. The constructor fills the
 * catalogs before loading the saves from them, so each item has a record by the time a derived
 * fixture builds its screen. The static helpers make catalog entries with known prices and names,
 * and the expected numbers in the tests are worked out from those.
 */
#pragma once

#include <string>

#include "core/catalogs/SaveData.h"
#include "core/progress/PlayerDataManager.h"
#include "core/wallet/Profile.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"
#include "support/LocalAds.h"

/// The wallet, the ad services over the local cards, and small catalogs: two guns (the first owned, the second 200
/// coins or 3 videos), four traps, one special trap, two towers and three skins (the first owned and worn).
class ShopWorld : public WithLocalAds<EngineTest> {
protected:
    ShopWorld() {
        Input::SetScreenSize({1280, 720});
        SceneObject::Create("PlayerDataManager").Add<PlayerDataManager>();
        weapons.weaponGuns = {Gun(1, 0, 1, true), Gun(2, 200, 3, false)};
        for (int i = 0; i < 4; ++i) weapons.weaponTraps.push_back(Trap(20 + i, 50));
        weapons.weaponSpecialTraps = {Trap(30, 80)};
        towers.towerDatas = {Tower(1, 120), Tower(2, 150)};
        skins.skins = {Skin(1, 0, true), Skin(2, 500, false), Skin(3, 700, false)};
        SaveData{&skins, &weapons, &towers}.Load();
        Step();
        BootAds();
    }

    // The wallet is moved by the difference, since it is changed here through adding and removing:
    // from 300 to 150 it removes 150. Asking for the amount already held does nothing.
    static void SetGold(int gold) {
        const int now = ::Profile().GetGold();
        if (gold > now) ::Profile().AddGold(gold - now, "test");
        if (gold < now) ::Profile().RemoveGold(now - gold, "test");
    }

    // One argument sets both the owned and the default flag. The damage of 40 is the base for the
    // upgrade figures in the backpack test.
    static WeaponData Gun(int id, int price, int videos, bool owned) {
        WeaponData gun;
        gun.id = id;
        gun.name = "gun" + std::to_string(id);
        gun.nameOnButton = "Gun " + std::to_string(id);
        gun.weaponType = WeaponType::Gun;
        gun.damage = 40;
        gun.magazine = 10;
        gun.remainMagazine = 30;
        gun.priceInShop = price;
        gun.numberToReward = videos;
        gun.isOwnedGun = owned;
        gun.isDefaultGun = owned;
        return gun;
    }

    // Leaves the weapon type and the video count at their defaults. The ids passed in, from 20 and
    // at 30, stay clear of the gun ids, which share the same catalog and save type.
    static WeaponData Trap(int id, int price) {
        WeaponData trap;
        trap.id = id;
        trap.name = "trap" + std::to_string(id);
        trap.nameOnButton = "Trap " + std::to_string(id);
        trap.priceInShop = price;
        return trap;
    }

    static TowerData Tower(int id, int price) {
        TowerData tower;
        tower.id = id;
        tower.name = "tower" + std::to_string(id);
        tower.priceInShop = price;
        tower.towerStat.damage = 12;
        return tower;
    }

    // Skins need a single video, so the shop shows no count for them.
    static SkinData Skin(int id, int price, bool owned) {
        SkinData skin;
        skin.id = id;
        skin.name = "skin" + std::to_string(id);
        skin.priceInShop = price;
        skin.numberToReward = 1;
        skin.isOwned = owned;
        return skin;
    }

    // Screens hold pointers to these catalogs, so a derived fixture that adds items must load the
    // saves again afterwards.
    WeaponDataSO weapons;
    TowerDataSO towers;
    SkinDataSO skins;
};
