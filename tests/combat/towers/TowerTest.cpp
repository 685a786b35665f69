/*
 * Builds single towers by hand in a yard with the game in play, and checks upgrades, targeting,
 * the shots of three tower kinds, the buff for the baby and the end of play. The fixture registers
 * the bullet templates, `Data` gives the numbers, and `AddTower` wires the parts before it starts
 * the tower. The tests then spawn characters and let frames run so that the tower notices them.
 * Gun and throw towers are fired by hand, while the beam tower attacks by itself.
 */
#include "combat/support/DefenceWorld.h"
#include "combat/towers/TowerAnimation.h"
#include "combat/towers/TowerBullets.h"
#include "combat/towers/TowerDetector.h"
#include "combat/towers/TowerGun.h"
#include "combat/towers/TowerKinds.h"
#include "services/utilities/SimplePool.h"

namespace {

/// A tower of kind T at the origin facing +Z, aiming at capsules at a thief's chest height.
class TowerTest : public DefenceWorld {
protected:
    TowerTest() {
        // These names must match the `towerBullet` strings that `Data` is given, "tower-bullet"
        // being its default.
        Resources::Define("tower-bullet",
                          Template("tower-bullet", [](SceneObject& root) { root.Add<TowerBulletGun>(); }));
        Resources::Define("tower-throw",
                          Template("tower-throw", [](SceneObject& root) { root.Add<TowerBulletThrow>(); }));
        Resources::Define("tower-beam",
                          Template("tower-beam", [](SceneObject& root) { root.Add<TowerBulletStraightWay>(); }));
    }

    static TowerData Data(TowerType type, std::string bullet = "tower-bullet") {
        TowerData data;
        data.id = 1;
        data.name = "Blaster";
        data.towerType = type;
        // The expectations below are worked out from these numbers: damage 100 with a 0.2 share
        // gives 120 at level 2, and range 20 gives 24.
        data.towerStat = {.damage = 100, .fireRate = 0.4f, .range = 20, .upgradePercent = 0.2f};
        data.baseCoinToUpgrade = 40;
        data.speedBullet = 60;
        data.towerBullet = std::move(bullet);
        return data;
    }

    template <class T>
    T& AddTower(const TowerData& data) {
        SceneObject& root = SceneObject::Create("tower");
        T& tower = root.Add<T>();
        // The tower gets copies of the events, and a copy reaches the same listeners: what a test
        // registers on `showUpgrade` hears this tower.
        tower.updateRewardEvent = updateRewardEvent;
        tower.showUpgradeTowerEvent = showUpgrade;
        tower.objectShoot = &root.AddChild("aim", {0, 3, 0});
        // Offset from the aim point, not from the root, so the muzzle stands at (0, 3, 0.5).
        tower.bulletSpawn = &tower.objectShoot->AddChild("muzzle", {0, 0, 0.5f});
        tower.mask = LayerMask::Of(Layers::kPlayer);
        SceneObject& range = root.AddChild("range");
        TowerDetector& detector = range.Add<TowerDetector>();
        SphereCollider& sphere = range.Add<SphereCollider>();
        sphere.isTrigger = true;
        // Tower and detector point at each other, and the tests read the trigger radius through
        // the tower, so both links are needed.
        detector.tower = &tower;
        detector.sphereCollider = &sphere;
        tower.towerDetector = &detector;
        tower.circleUpgradeLv2 = &root.AddChild("ring2");
        tower.circleUpgradeLv3 = &root.AddChild("ring3");
        tower.circleUpgradeLv2->SetActive(false);
        tower.circleUpgradeLv3->SetActive(false);
        // Init and Setup come last, once the parts are wired. After them the trigger radius equals
        // the range, 20 for the default data.
        tower.Init(data);
        tower.Setup();
        return tower;
    }

    TowerEvent showUpgrade;
};

TEST_F(TowerTest, EachUpgradeRaisesDamageAndRangeAndTheTopLevelClosesThePopup) {
    TowerGun& tower = AddTower<TowerGun>(Data(TowerType::Attack));
    std::vector<bool> offered;
    // The popup is told of a tower to offer, or of an empty reference when it should close; only
    // that difference is recorded.
    showUpgrade.Register(&tower, [&offered](Ref<Tower> with) { offered.push_back(static_cast<bool>(with)); });
    EXPECT_EQ(tower.CurrentTowerData().CoinToUpgrade, 40);
    EXPECT_FLOAT_EQ(tower.towerDetector->sphereCollider->radius, 20);

    tower.UpgradeTower();
    EXPECT_EQ(tower.CurrentLevel(), 2);
    EXPECT_FLOAT_EQ(tower.CurrentTowerData().Damage, 120);
    EXPECT_FLOAT_EQ(tower.CurrentTowerData().Range, 24);
    EXPECT_FLOAT_EQ(tower.towerDetector->sphereCollider->radius, 24);
    EXPECT_EQ(tower.CurrentTowerData().CoinToUpgrade, 100);
    EXPECT_TRUE(tower.circleUpgradeLv2->IsActive());

    tower.UpgradeTower();
    // The third call finds the tower at the top level: it changes nothing and raises no event,
    // hence two entries in `offered` after three calls.
    tower.UpgradeTower();
    EXPECT_EQ(tower.CurrentLevel(), 3);
    // Each level adds the share of the base damage, 100 + 2 x 20 = 140; compounding would give
    // 144.
    EXPECT_FLOAT_EQ(tower.CurrentTowerData().Damage, 140);
    EXPECT_TRUE(tower.circleUpgradeLv2->IsActive() && tower.circleUpgradeLv3->IsActive());
    EXPECT_EQ(offered, (std::vector<bool>{true, false})) << "the popup refills at level 2 and closes at the top";
}

TEST_F(TowerTest, AGunTowerTargetsTheFirstThiefAndItsBulletsHurtIt) {
    TowerGun& tower = AddTower<TowerGun>(Data(TowerType::Attack));
    tower.typeShoot = TowerGun::TypeShoot::Sniper;
    Enemy& first = SpawnThief(10, 0);
    // The first thief must already be the target when the nearer one appears, or the test could
    // not tell first from nearest.
    Run(0.3);
    Enemy& nearer = SpawnThief(5, 0);
    Run(0.3);
    ASSERT_TRUE(tower.IsActive());
    EXPECT_EQ(tower.TargetEnemy(), Ref<Enemy>(first)) << "the first in range stays the target";
    EXPECT_TRUE(tower.CanAttack());

    const float before = first.Health();
    tower.Shoot();
    Run(0.5);
    EXPECT_LT(first.Health(), before);
    // 100 is the tower's base damage and so the least the target may lose; a larger loss passes
    // too.
    EXPECT_GE(before - first.Health(), 100);
    EXPECT_FLOAT_EQ(nearer.Health(), nearer.MaxHealth()) << "the shot goes to the target";
}

TEST_F(TowerTest, ATowerLetsGoOfADeadThiefAndLeavesNoShotBehind) {
    TowerGun& tower = AddTower<TowerGun>(Data(TowerType::Attack));
    Enemy& thief = SpawnThief(10, 0);
    Run(0.5);
    ASSERT_EQ(tower.TargetEnemy(), Ref<Enemy>(thief));
    tower.Shoot();
    // One frame puts the shot in flight before its target dies, so this bullet has to be cleared
    // away as well.
    Step();
    thief.GetDamage(100000, false);
    ASSERT_FALSE(thief.IsAlive());
    Step(2);
    EXPECT_FALSE(tower.TargetEnemy());
    EXPECT_FALSE(tower.CanAttack());

    // A shot with nobody left goes back to the pool instead of hanging in the air.
    tower.Shoot();
    thief.Object().DestroyNow();
    Run(1);
    EXPECT_TRUE(Scenes::FindAll<TowerBullet>().empty());
}

TEST_F(TowerTest, ThrowAndBeamTowersHurtTheirTarget) {
    TowerThrow& thrower = AddTower<TowerThrow>(Data(TowerType::Attack, "tower-throw"));
    Enemy& thief = SpawnThief(12, 0);
    Run(0.5);
    ASSERT_EQ(thrower.TargetEnemy(), Ref<Enemy>(thief));
    float before = thief.Health();
    thrower.Throw();
    Run(3);
    EXPECT_LT(thief.Health(), before);
    EXPECT_TRUE(Scenes::FindAll<TowerBullet>().empty());

    // With the thrower gone, further loss of health can only be put down to the beam.
    thrower.Object().DestroyNow();
    TowerStraightWay& beam = AddTower<TowerStraightWay>(Data(TowerType::Attack, "tower-beam"));
    before = thief.Health();
    Run(1.5);
    EXPECT_LT(thief.Health(), before) << "a beam tower attacks by itself";
    (void)beam;
}

TEST_F(TowerTest, ABuffTowerLendsItsDamageOnlyWhileTheBabyIsInRange) {
    TowerBuff& buff = AddTower<TowerBuff>(Data(TowerType::Buff));
    Player& baby = SpawnPlayer();
    // A leftover value shows that the tower replaces the buff: adding to it would give 107 instead
    // of 100.
    baby.SetDamageBuffed(7);
    Run(0.3);
    EXPECT_FLOAT_EQ(baby.DamageBuffed(), 100);
    buff.UpgradeTower();
    Run(0.1);
    EXPECT_FLOAT_EQ(baby.DamageBuffed(), 120);
    // 60 away is well outside the upgraded range of 24, and the buff must drop to 0, not back to
    // the earlier 7.
    Teleport(baby, {0, 0, 60});
    Run(0.3);
    EXPECT_FLOAT_EQ(baby.DamageBuffed(), 0);
}

TEST_F(TowerTest, OutsidePlayNoTowerKeepsATarget) {
    TowerGun& tower = AddTower<TowerGun>(Data(TowerType::Attack));
    SpawnThief(10, 0);
    Run(0.5);
    ASSERT_TRUE(tower.TargetEnemy());
    // The thief is still alive and in range, so the change of state alone has to clear the target.
    game->GameStateController->ChangeState(GameState::END_GAME);
    Run(0.2);
    EXPECT_FALSE(tower.TargetEnemy());
}

}  // namespace
