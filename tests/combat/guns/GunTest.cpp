/*
 * Plays the gun through whole frames: a thief stands on the aiming line, time runs, and the tests
 * read the magazine, the reserve, the thief's health and the bullet pool. Shots are counted by
 * what leaves the magazine, so each test starts from a known count and one fire interval of 0.2
 * seconds. Reloads and offers are watched through the hub's and the player action's events, with
 * the camera as the subscriber.
 */
#include "combat/support/CombatWorld.h"
#include "engine/base/Log.h"
#include "services/utilities/SimplePool.h"

namespace {

class GunTest : public CombatWorld {
protected:
    /// The baby armed with a rifle and a Gatling, play begun and shooting allowed.
    Player& Armed(int magazine = 10, int reserve = 20) {
        // Both guns must be in the catalog before the baby is spawned, and shooting is allowed
        // only after the Step that arms the baby.
        AddGun(kRifle, magazine, reserve);
        AddGun(kGatling);
        Player& player = SpawnPlayer();
        Step();
        player.SetCanShoot(true);
        return player;
    }
};

TEST_F(GunTest, FiresOnlyWhenPlayHasBegunTheBabyMayShootAndAThiefIsInSight) {
    Player& player = Armed();
    Enemy& thief = SpawnThief(15);
    Ref<Gun> gun = GunInHand(player);
    ASSERT_TRUE(gun);

    level->isActualPlaying = false;
    Run(0.5);
    EXPECT_EQ(gun->CurrentMagazine(), 10) << "before play begins";
    level->isActualPlaying = true;

    player.SetCanShoot(false);
    Run(0.5);
    EXPECT_EQ(gun->CurrentMagazine(), 10) << "while shooting is off";

    player.SetCanShoot(true);
    Step();
    EXPECT_EQ(gun->CurrentMagazine(), 9) << "the first frame on a thief fires";
    EXPECT_TRUE(player.IsShooting());
    // Half a second at one shot per 0.2 seconds gives two or three more, so the magazine goes from
    // 9 to 7 or 6.
    Run(0.5);
    EXPECT_LT(thief.Health(), thief.MaxHealth()) << "bullets land";
    EXPECT_GE(gun->CurrentMagazine(), 6);
    EXPECT_LE(gun->CurrentMagazine(), 7) << "once a fire interval";
}

TEST_F(GunTest, NeverShootsThroughAWallNorAtADeadThief) {
    Player& player = Armed();
    Enemy& thief = SpawnThief(15);
    // The wall spans x from -5 to 5 at z = 8, so it cuts the aiming line at x = 1.2 before the
    // thief at z = 15.
    SceneObject& wall = AddBox({0, 3, 8}, {10, 6, 0.5f});
    Run(0.5);
    EXPECT_EQ(GunInHand(player)->CurrentMagazine(), 10);
    EXPECT_FLOAT_EQ(thief.Health(), thief.MaxHealth());

    wall.Destroy();
    // 5000 is far above the thief's 1000 health, so this one hit kills and the rest of the test
    // aims at a body.
    thief.GetDamage(5000, false);
    Run(0.5);
    EXPECT_EQ(GunInHand(player)->CurrentMagazine(), 10) << "a dead thief's hit box draws no fire";
}

TEST_F(GunTest, KeepsShootingPoseForOneIntervalAfterTurningAway) {
    Player& player = Armed();
    SpawnThief(15);
    Step();
    ASSERT_TRUE(player.IsShooting());
    camera->SetEuler({0, 90, 0});
    // Five frames after turning away are still inside the 0.2 second interval, and the 0.3 seconds
    // run below end after it.
    Step(5);
    EXPECT_TRUE(player.IsShooting());
    EXPECT_TRUE(*AimUI::IsShooting);
    Run(0.3);
    EXPECT_FALSE(player.IsShooting());
    EXPECT_FALSE(*AimUI::IsShooting);
}

TEST_F(GunTest, ReloadsFromTheReserveAndAnEndlessGunJustFillsUp) {
    struct Case {
        int magazine, left, reserve;
        bool endless;
        int magazineAfter, reserveAfter;
        int signals;
    };
    // With 4 of 10 rounds left there is room for 6. A reserve of 3 gives 7 and 0, a reserve of 30
    // gives 10 and 24, an empty one moves nothing and signals nothing, and an endless gun fills to
    // 10 without a reserve.
    for (const Case c : {Case{10, 4, 3, false, 7, 0, 1}, Case{10, 4, 30, false, 10, 24, 1},
                         Case{10, 4, 0, false, 4, 0, 0}, Case{10, 4, 0, true, 10, 0, 0}}) {
        Restart();
        WeaponData& data = AddGun(kRifle, c.magazine, c.reserve);
        data.infinityBullet = c.endless;
        Player& player = SpawnPlayer();
        Step();
        Ref<Gun> gun = GunInHand(player);
        gun->SetCurrentMagazine(c.left);
        int signals = 0;
        hub->GunUiUpdateAction.Subscribe(camera, [&signals] { ++signals; });
        reloadEvent.Raise();
        EXPECT_EQ(gun->CurrentMagazine(), c.magazineAfter);
        EXPECT_EQ(gun->WeaponData().remainMagazine, c.reserveAfter);
        EXPECT_EQ(signals, c.signals) << "the panel hears of a reload that moved bullets";
    }
}

TEST_F(GunTest, TheFirstGunToRunDryOffersTheGatlingAndNoOtherDoes) {
    // Two rounds and no reserve are gone within the first second, which leaves the next two for
    // the offer to appear.
    Player& player = Armed(2, 0);
    SpawnThief(15);
    int offers = 0;
    player.playerAction->startSpawningEvent.Register(camera, [&offers](FloatingBubbleData) { ++offers; });
    Run(1);
    EXPECT_EQ(GunInHand(player)->CurrentMagazine(), 0);
    Run(2);
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(player.playerAction->NumbetClearBullet(), 1);

    // The Gatling runs dry too: counted, but offered nothing.
    player.playerAction->SwapWeapon(kGatling);
    GunInHand(player)->SetCurrentMagazine(0);
    GunInHand(player)->WeaponData().remainMagazine = 0;
    Run(3);
    EXPECT_EQ(player.playerAction->NumbetClearBullet(), 2);
    EXPECT_EQ(offers, 1);
}

TEST_F(GunTest, BulletsGoBackToThePoolWhenTheyLand) {
    Player& player = Armed();
    Enemy& thief = SpawnThief(20);
    Step();
    ASSERT_EQ(SimplePool::GetStackCount(bullet), 0);
    // Shooting stops after the first shot, so just one bullet is in flight. At 100 units a second
    // it covers the 20 units in about 0.2 seconds.
    player.SetCanShoot(false);
    Run(0.5);
    const float lost = thief.MaxHealth() - thief.Health();
    EXPECT_TRUE(lost == 100 || lost == 150) << "one bullet landed: " << lost;
    EXPECT_EQ(SimplePool::GetStackCount(bullet), 1);
    player.SetCanShoot(true);
    Run(1);
    player.SetCanShoot(false);
    Run(0.5);
    EXPECT_GE(SimplePool::GetStackCount(bullet), 1);
    EXPECT_LE(SimplePool::GetStackCount(bullet), 2) << "a few bullets in flight at a time, reused";
}

}  // namespace
