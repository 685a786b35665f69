/*
 * Stands the baby on build spots and lets time run until the hold completes, then checks what was
 * built and what it cost. A spot charges coins if the wallet holds the price and otherwise asks
 * for a video, and stepping off, a lost level or a second spot underfoot must not cost anything
 * extra. Later tests set a trap without a hold, through CallSetRandomTrap or an AI passer, and
 * send thieves into it to check that it fires once and that its spot returns. The last two do the
 * same hold on an ammunition spot.
 */
#include "combat/spots/BulletSpot.h"
#include "combat/support/DefenceWorld.h"
#include "combat/traps/TrapKinds.h"
#include "engine/ui/world/WorldFilledImage.h"
#include "gameplay/disguise/Effectable.h"
#include "gameplay/world/usable/Trapable.h"

namespace {

/// A trap spot 10 units ahead of the baby, offering one trap of each test's kind for 100 coins.
class BuildSpotTest : public DefenceWorld {
protected:
    static constexpr Vec3 kSpot{0, 0, 10};

    // Defines a trap template named after its type, adds it to the catalog, and spawns a spot that
    // offers from that catalog. The spot keeps a pointer to `traps`, so the catalog is a member
    // that lives as long as the test. Two calls with the same type define the same name again and
    // leave two entries with id 40.
    template <class T>
    TrapSpot& AddTrapSpot(TrapType type = TrapType::None, float respawn = 7.5f, Vec3 at = kSpot) {
        const std::string name = "trap-" + std::to_string(static_cast<int>(type));
        Resources::Define(name, Template(name, [](SceneObject& root) {
                              root.Add<T>();
                              AddTrigger(root, 1.5f);
                          }));
        WeaponData& trap = traps.weaponTraps.emplace_back();
        trap.id = 40;
        trap.trap = name;
        trap.trapType = type;
        trap.damage = 50;
        trap.stunTime = 2;
        trap.priceInShop = 100;
        const float respawnSeconds = respawn;
        const Template recipe("trap spot", [this, respawnSeconds](SceneObject& root) {
            TrapSpot& spot = root.Add<TrapSpot>();
            spot.weaponDataSo = &traps;
            spot.updateRewardEvent = updateRewardEvent;
            spot.timeToRespawn = respawnSeconds;
            spot.imageSpot = &root.AddChild("ring").Add<WorldFilledImage>();
            AddTrigger(root, 2);
        });
        // The recipe is needed just for this one Spawn, so it can be a local that captures by
        // value the respawn time it uses.
        TrapSpot& spot = *recipe.Spawn(at).Get<TrapSpot>();
        return spot;
    }

    // The two frames after the teleport give the spot's trigger time to notice the baby.
    void StandOn(Player& baby, Vec3 at = kSpot) {
        Teleport(baby, at);
        Step(2);
    }

    WeaponDataSO traps;
};

TEST_F(BuildSpotTest, ASpotBuildsForCoinsWhenTheWalletHoldsThePriceAndElseByVideo) {
    struct Case {
        int gold;
        bool video;
        int goldAfter;
    };
    Player& baby = SpawnPlayer();
    SpawnThief(30, 20);
    float x = -20;
    // The price is 100, so 100 coins pay it exactly and leave 0, while 99 are one short and stay
    // untouched when the video pays.
    for (const Case& c : {Case{100, false, 0}, Case{99, true, 99}}) {
        // The first spot lies at x = 0 and the second at x = 20, so the baby meets the second well
        // clear of the trap already built.
        const Vec3 at{x += 20, 0, 10};
        SetGold(c.gold);
        TrapSpot& spot = AddTrapSpot<Trap>(TrapType::None, 7.5f, at);
        Step();
        EXPECT_EQ(spot.IsReward(), c.video) << c.gold;
        StandOn(baby, at);
        Run(spot.timeForSetTrap + 0.1);
        if (c.video) {
            EXPECT_TRUE(spot.Object().IsActive()) << "nothing is built before the video is watched";
            WatchVideo();
        }
        EXPECT_FALSE(spot.Object().IsActive()) << c.gold;
        // The first case's trap is still standing during the second, so the count goes from 1 to
        // 2.
        EXPECT_EQ(Scenes::FindAll<Trap>().size(), c.video ? 2u : 1u) << c.gold;
        EXPECT_EQ(game->Profile.GetGold(), c.goldAfter) << c.gold;
    }
}

TEST_F(BuildSpotTest, SteppingOffResetsTheRingAndNothingIsCharged) {
    SetGold(300);
    TrapSpot& spot = AddTrapSpot<Trap>();
    Player& baby = SpawnPlayer();
    SpawnThief(30, 20);
    StandOn(baby);
    // The ring starts full and drains as the hold runs. After 1.5 seconds less than half is left,
    // and stepping off puts it back to 1.
    Run(1.5);
    EXPECT_LT(spot.imageSpot->fillAmount, 0.5f);
    Teleport(baby, {0, 0, -10});
    Step(2);
    EXPECT_FLOAT_EQ(spot.imageSpot->fillAmount, 1);
    EXPECT_FALSE(spot.IsHolding());
    // Two more seconds would have completed the hold if it had gone on unseen, so coins still at
    // 300 show that it ended.
    Run(2);
    EXPECT_EQ(game->Profile.GetGold(), 300);
    EXPECT_TRUE(spot.Object().IsActive());
}

TEST_F(BuildSpotTest, CoinsSpentDuringTheHoldTurnThePaymentIntoAVideoAndNeverADebt) {
    SetGold(100);
    TrapSpot& spot = AddTrapSpot<Trap>();
    Player& baby = SpawnPlayer();
    SpawnThief(30, 20);
    StandOn(baby);
    Run(1);
    // The spot began the hold with the price in the wallet. The drop to 40 comes midway, so the
    // wallet has to be looked at again when the hold ends.
    SetGold(40);
    Run(1.2);
    EXPECT_EQ(game->Profile.GetGold(), 40) << "the wallet no longer holds the price";
    EXPECT_TRUE(spot.Object().IsActive());
    WatchVideo();
    EXPECT_FALSE(spot.Object().IsActive());
    EXPECT_EQ(game->Profile.GetGold(), 40);
}

TEST_F(BuildSpotTest, AHoldThatOutlastsTheLevelBuildsAndChargesNothing) {
    SetGold(300);
    TrapSpot& spot = AddTrapSpot<Trap>();
    Player& baby = SpawnPlayer();
    SpawnThief(30, 20);
    StandOn(baby);
    Run(1);
    // The level ends one second into the hold, and the two seconds that follow take it past the
    // time when it would have built.
    game->GameStateController->ChangeState(GameState::END_GAME);
    Run(2);
    EXPECT_EQ(game->Profile.GetGold(), 300);
    EXPECT_TRUE(spot.Object().IsActive());
    EXPECT_TRUE(Scenes::FindAll<Trap>().empty());
}

TEST_F(BuildSpotTest, OnlyOneHoldRunsAtATime) {
    SetGold(300);
    // Both spots use the default place, so the baby stands in both triggers at once.
    TrapSpot& first = AddTrapSpot<Trap>();
    TrapSpot& second = AddTrapSpot<Trap>();
    Player& baby = SpawnPlayer();
    SpawnThief(30, 20);
    StandOn(baby);
    Run(first.timeForSetTrap + 0.1);
    // Adding the two flags counts the spots still standing: one is used up and one remains, and
    // 300 coins less one price of 100 leave 200.
    EXPECT_EQ(first.Object().IsActive() + second.Object().IsActive(), 1);
    EXPECT_EQ(game->Profile.GetGold(), 200);
}

TEST_F(BuildSpotTest, AStunTrapFiresOnceAndItsSpotComesBack) {
    TrapSpot& spot = AddTrapSpot<StunTrap>(TrapType::Stun, 2);
    // An AI hider passing by sets it, for free; a seeker cannot.
    Trapable& adapter = spot.Object().Add<Trapable>();
    adapter.trapSpot = &spot;
    spot.trapable = &adapter;
    // Makes a passer with just what the adapter is handed here: a character with a role and an
    // Effectable that points to it.
    const auto passer = [](Role role) -> SceneObject& {
        SceneObject& root = SceneObject::Create("passer");
        Character& character = root.Add<Character>();
        character.SetRole(role);
        root.Add<Effectable>().character = &character;
        return root;
    };
    EXPECT_FALSE(adapter.Interact(passer(Role::Seeker | Role::Daddy)));
    EXPECT_TRUE(spot.Object().IsActive());
    const int gold = game->Profile.GetGold();
    EXPECT_TRUE(adapter.Interact(passer(Role::Hider | Role::Baby)));
    // While the spot's trap is set, nobody else can use the adapter.
    EXPECT_FALSE(adapter.CanInteract());
    Step();
    ASSERT_FALSE(spot.Object().IsActive());
    ASSERT_TRUE(Scenes::FindFirst<StunTrap>()) << "the hider set the spot's trap";
    EXPECT_EQ(game->Profile.GetGold(), gold) << "for free";
    // Both thieves stand within the trap's 1.5 unit trigger, at 0 and 0.5, so firing once has to
    // mean hurting one of the two. Which one is left open.
    Enemy& first = SpawnThief(10, 0);
    Enemy& second = SpawnThief(10, 0.5f);
    Step(3);
    const int hurt = (first.Health() < first.MaxHealth()) + (second.Health() < second.MaxHealth());
    EXPECT_EQ(hurt, 1) << "a trap fires once";
    const Enemy& stunned = first.Health() < first.MaxHealth() ? first : second;
    EXPECT_EQ(stunned.GetState(), StateEnemy::Stun);
    EXPECT_TRUE(adapter.CanInteract()) << "usable again as soon as its trap has fired";
    // The spot was given a respawn time of 2 seconds, and 2.2 pass it.
    Run(2.2);
    EXPECT_TRUE(spot.Object().IsActive()) << "the spot comes back after its respawn time";
    EXPECT_EQ(spot.OfferedTrap().trapType, TrapType::Stun);
}

TEST_F(BuildSpotTest, ABearTrapInjuresOnceThoughASecondThiefStepsInWhileItCloses) {
    TrapSpot& spot = AddTrapSpot<BearTrap>(TrapType::None, 1);
    // Sets the trap directly, with no baby, no hold and no payment.
    spot.CallSetRandomTrap();
    Step();
    const Ref<BearTrap> trap = Scenes::FindFirst<BearTrap>();
    ASSERT_TRUE(trap);
    // The jaws are added by hand because the template adds the trap component and a trigger but no
    // jaws.
    trap->saw1 = &trap->Object().AddChild("jaw1");
    trap->saw2 = &trap->Object().AddChild("jaw2");
    Enemy& first = SpawnThief(10, 0);
    Step(2);
    EXPECT_EQ(first.GetState(), StateEnemy::Injure);
    // The second thief arrives 0.3 units from the centre, inside the trigger, after the trap has
    // caught the first and before it is gone.
    Enemy& second = SpawnThief(10, 0.3f);
    Run(0.5);
    EXPECT_FLOAT_EQ(second.Health(), second.MaxHealth());
    EXPECT_EQ(second.GetState(), StateEnemy::Normal);
    EXPECT_FALSE(trap->Object().IsActive());
    Run(1.2);
    EXPECT_TRUE(spot.Object().IsActive());
}

TEST_F(BuildSpotTest, AFallTrapKnocksDownAndASlidingOneCompletesAtTheEndOfItsSlide) {
    TrapSpot& spot = AddTrapSpot<FallTrap>(TrapType::Fall, 5);
    spot.CallSetRandomTrap();
    Step();
    const Ref<FallTrap> trap = Scenes::FindFirst<FallTrap>();
    ASSERT_TRUE(trap);
    // The slide is switched on before a thief comes near, since the trap reads it when it fires.
    trap->isTrapSlipForward = true;
    trap->slipLength = 3;
    Enemy& thief = SpawnThief(10, 0);
    Step(3);
    EXPECT_EQ(thief.GetState(), StateEnemy::Fall);
    EXPECT_TRUE(trap->Object().IsActive()) << "it stays in view while it slides";
    // Half a second is enough for the 3 unit slide, at whose end the trap disappears.
    Run(0.5);
    EXPECT_FALSE(trap->Object().IsActive());
    EXPECT_LT(thief.Health(), thief.MaxHealth());
}

TEST_F(BuildSpotTest, HidersAndTheBabyPassThroughATrap) {
    TrapSpot& spot = AddTrapSpot<Trap>();
    spot.CallSetRandomTrap();
    Player& baby = SpawnPlayer();
    Step();
    // The baby stands in the middle of the trigger, so a trap that has not fired has let the baby
    // through.
    StandOn(baby);
    Run(0.3);
    const Ref<Trap> trap = Scenes::FindFirst<Trap>();
    ASSERT_TRUE(trap);
    EXPECT_FALSE(trap->HasFired());
}

TEST_F(BuildSpotTest, AnAmmunitionSpotFillsTheGunInHandAfterItsVideo) {
    AddGun(kRifle, 30, 12);
    Player& baby = SpawnPlayer();
    SpawnThief(30, 20);
    SceneObject& root = SceneObject::Create("ammo");
    root.SetPosition(kSpot);
    BulletSpot& spot = root.Add<BulletSpot>();
    AddTrigger(root, 2);
    Step();
    const Ref<Gun> gun = GunInHand(baby);
    ASSERT_TRUE(gun);
    gun->SetCurrentMagazine(3);
    StandOn(baby);
    Run(spot.timeForGetBullet + 0.1);
    WatchVideo();
    // The 3 rounds left become a full 30 without drawing on the reserve, which gains a magazine on
    // top: 12 + 30 = 42.
    EXPECT_EQ(gun->CurrentMagazine(), 30);
    EXPECT_EQ(gun->WeaponData().remainMagazine, 42);
    EXPECT_FALSE(root.IsActive());
}

TEST_F(BuildSpotTest, AnAmmunitionSpotOffersNoVideoToABabyWithNoGun) {
    Player& baby = SpawnPlayer();
    SpawnThief(30, 20);
    SceneObject& root = SceneObject::Create("ammo");
    root.SetPosition(kSpot);
    root.Add<BulletSpot>();
    AddTrigger(root, 2);
    Step();
    // No gun was added to the catalog, so the baby has empty hands, and the spot must neither show
    // a video nor use itself up.
    ASSERT_FALSE(baby.playerAction->CurrentWeapon());
    StandOn(baby);
    Run(3);
    EXPECT_FALSE(AdScreen::ForRun().Showing());
    EXPECT_TRUE(root.IsActive());
}

}  // namespace
