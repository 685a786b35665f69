/*
 * Spawns defence templates by name and checks that each comes out with the parts its logic reads,
 * then lets towers and traps act on thieves. A template's name is also its key in the save data's
 * catalog: the fixture finds the record, spawns the template, and passes the record to Init before
 * calling Setup. Running the world after that shows whether damage, a buff or a spent trap
 * follows. The last test stands apart and needs no world, as it only draws the weapon pictures and
 * counts their solid pixels.
 */
#include <functional>
#include <map>

#include "combat/spots/BulletSpot.h"
#include "combat/spots/GoldCollect.h"
#include "combat/spots/GunSpot.h"
#include "combat/spots/Magnet.h"
#include "combat/spots/ReviveDetector.h"
#include "combat/spots/SkinSpot.h"
#include "combat/support/DefenceWorld.h"
#include "combat/towers/TowerAnimation.h"
#include "combat/towers/TowerBullets.h"
#include "combat/towers/TowerDetector.h"
#include "combat/towers/TowerGun.h"
#include "combat/towers/TowerKinds.h"
#include "combat/traps/TrapKinds.h"
#include "combat/traps/TrapWithRope.h"
#include "combat/ui/WeaponSprites.h"
#include "content/defence/DefenceTemplates.h"
#include "content/defence/WeaponIcons.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiImage.h"

namespace {

class DefenceTemplatesTest : public DefenceWorld {
protected:
    // The fixture is built anew for each test, so the templates are defined before a test body
    // looks one up by name.
    DefenceTemplatesTest() { DefenceTemplates::Define(); }

    // Returns a reference into the save data's own list, not a copy. An unknown name throws, so a
    // misspelt one ends the test there instead of going on with an empty record.
    const TowerData& TowerRecord(const std::string& name) const {
        for (const TowerData& data : game->saveData.towerDataSo->towerDatas) {
            if (data.tower == name) return data;
        }
        throw std::runtime_error("no tower " + name);
    }

    // Traps are split over two lists, ordinary and special. Both are searched, so a caller need
    // not know which one holds the name; the ordinary list wins if a name were in both.
    const WeaponData& TrapRecord(const std::string& name) const {
        for (const auto* list :
             {&game->saveData.weaponDataSo->weaponTraps, &game->saveData.weaponDataSo->weaponSpecialTraps}) {
            for (const WeaponData& data : *list) {
                if (data.trap == name) return data;
            }
        }
        throw std::runtime_error("no trap " + name);
    }

    // The name must belong to a template with a Tower on its root, since the result of Get is
    // dereferenced at once. Without a position the tower stands at the origin.
    Tower& PlaceTower(const std::string& name, Vec3 at = {}) {
        Tower& tower = *Resources::Find(name).Spawn(at).Get<Tower>();
        tower.Init(TowerRecord(name));
        tower.Setup();
        return tower;
    }
};

// A failed ASSERT leaves only this helper, not the test that called it: it guards the two reads
// below, and the caller carries on with its other checks.
void ExpectTrigger(const SceneObject& object, const std::string& what) {
    const Ref<SphereCollider> sphere = object.Get<SphereCollider>();
    ASSERT_TRUE(sphere) << what;
    EXPECT_TRUE(sphere->isTrigger) << what;
    EXPECT_GT(sphere->radius, 0) << what;
}

// The ASSERT lines come before the reads that depend on them, so a missing part is reported by
// name instead of crashing the run. Parts held by just some towers are checked only where the
// tower is of that kind.
void ExpectTower(SceneObject& root, const std::string& name) {
    const Ref<Tower> tower = root.Get<Tower>();
    ASSERT_TRUE(tower) << name;
    ExpectTrigger(root, name);
    EXPECT_TRUE(tower->objectShoot && tower->bulletSpawn && tower->towerMesh && tower->towerObject) << name;
    ASSERT_TRUE(tower->towerDetector && tower->towerDetector->sphereCollider) << name;
    EXPECT_EQ(tower->towerDetector->tower, tower) << name;
    EXPECT_TRUE(tower->towerDetector->sphereCollider->isTrigger) << name;
    EXPECT_TRUE(tower->mask.Has(Layers::kPlayer)) << name;
    ASSERT_TRUE(tower->circleUpgradeLv2 && tower->circleUpgradeLv3) << name;
    EXPECT_FALSE(tower->circleUpgradeLv2->IsActive() || tower->circleUpgradeLv3->IsActive()) << name;
    ASSERT_TRUE(tower->towerBabyAnimator) << name;
    // The animator has to sit on towerObject itself, the same object the relay is looked up on
    // next.
    EXPECT_EQ(&tower->towerBabyAnimator->Object(), tower->towerObject.Get()) << name;
    const Ref<TowerAnimation> relay = tower->towerObject->Get<TowerAnimation>();
    ASSERT_TRUE(relay) << name << ": the attack clips' event reaches the tower";
    EXPECT_EQ(relay->tower, tower);
    if (tower->isBaby) {
        EXPECT_TRUE(tower->startPoint && tower->endPoint && tower->idlePoint) << name;
    }
    // All eight are asked of every tower, whatever weapon it holds, so an animator shared or
    // swapped between towers must declare the full set.
    for (const char* parameter :
         {"Appear", "IsRiffle", "IsGatling", "IsSniper", "IsShoot", "IsThrow", "IsAttack", "IsBuff"}) {
        EXPECT_TRUE(tower->towerBabyAnimator->HasParameter(AnimatorHash(parameter))) << name << " " << parameter;
    }
    // The cast comes back empty for other towers. A robot gun needs this second muzzle besides the
    // bulletSpawn checked above.
    if (const auto robot = tower.As<Quenda::TowerRobotGun>()) {
        EXPECT_TRUE(robot->bulletSpawn1) << name;
    }
}

void ExpectTrap(SceneObject& root, const std::string& name) {
    const Ref<Trap> trap = root.Get<Trap>();
    ASSERT_TRUE(trap) << name;
    ExpectTrigger(root, name);
    if (const auto jaws = trap.As<BearTrap>()) {
        EXPECT_TRUE(jaws->saw1 && jaws->saw2) << name;
    }
    if (const auto rope = trap.As<TrapWithRope>()) {
        EXPECT_TRUE(rope->mainObject && rope->rope && rope->sphereCollider) << name;
        EXPECT_TRUE(rope->layerMask.Has(Layers::kDefault)) << name;
    }
}

// Towers, traps and bullets are told apart by the component on their root; whatever is left must
// have an entry in the map, keyed by template name. The second half goes the other way, from
// catalog records to templates and pictures.
TEST_F(DefenceTemplatesTest, EveryTemplateSpawnsWithTheWiringItsLogicNeeds) {
    using Check = std::function<void(SceneObject&, const std::string&)>;
    const Check buildSpot = [](SceneObject& root, const std::string& name) {
        ExpectTrigger(root, name);
        const Ref<BuildSpot> spot = root.Get<BuildSpot>();
        ASSERT_TRUE(spot) << name;
        EXPECT_TRUE(spot->imageSpot) << name;
        EXPECT_FALSE(spot->adImages.empty() || spot->coinInfos.empty() || spot->coinSprites.empty()) << name;
    };
    const Check pickUp = [](SceneObject& root, const std::string& name) {
        ExpectTrigger(root, name);
        const Ref<PickUpSpot> spot = root.Get<PickUpSpot>();
        ASSERT_TRUE(spot) << name;
        EXPECT_TRUE(spot->countImage) << name;
    };
    const std::map<std::string, Check> checks = {
        {DefenceTemplates::kTrapSpot,
         [&](SceneObject& root, const std::string& name) {
             buildSpot(root, name);
             const Ref<TrapSpot> spot = root.Get<TrapSpot>();
             ASSERT_TRUE(spot && spot->weaponDataSo && spot->trapShow) << name;
             EXPECT_TRUE(spot->trapShow->sprite) << "it pictures its offer";
             EXPECT_TRUE(Resources::Find(spot->OfferedTrap().trap)) << "its offer has a template";
         }},
        {DefenceTemplates::kTowerSpot,
         [&](SceneObject& root, const std::string& name) {
             buildSpot(root, name);
             const Ref<TowerSpot> spot = root.Get<TowerSpot>();
             ASSERT_TRUE(spot && spot->towerDataSo && spot->towerShow) << name;
             EXPECT_TRUE(spot->towerShow->sprite);
             EXPECT_TRUE(Resources::Find(spot->OfferedTower().tower));
         }},
        {DefenceTemplates::kGunSpot,
         [&](SceneObject& root, const std::string& name) {
             pickUp(root, name);
             const Ref<GunSpot> spot = root.Get<GunSpot>();
             ASSERT_TRUE(spot && spot->weaponDataSO && spot->gunShow);
             // One id for each gun in the catalog, so adding a gun there without giving the spot
             // its id fails here.
             EXPECT_EQ(spot->gunIds.size(), spot->weaponDataSO->weaponGuns.size());
             EXPECT_TRUE(spot->gunShow->sprite);
         }},
        {DefenceTemplates::kBulletSpot,
         [&](SceneObject& root, const std::string& name) {
             pickUp(root, name);
             EXPECT_TRUE(root.Get<BulletSpot>()->bulletShow);
         }},
        {DefenceTemplates::kSkinSpot,
         [&](SceneObject& root, const std::string& name) {
             pickUp(root, name);
             const Ref<SkinSpot> spot = root.Get<SkinSpot>();
             ASSERT_TRUE(spot->skinDataSo && spot->skinIcon);
             EXPECT_FALSE(spot->skinIds.empty());
         }},
        {DefenceTemplates::kReviveSpot,
         [&](SceneObject& root, const std::string& name) {
             pickUp(root, name);
             EXPECT_FALSE(root.IsActive()) << "hidden until its hider is put to sleep";
         }},
        {DefenceTemplates::kGold,
         [](SceneObject& root, const std::string& name) {
             ExpectTrigger(root, name);
             EXPECT_TRUE(root.Get<GoldCollect>());
         }},
        {DefenceTemplates::kMagnet,
         [](SceneObject& root, const std::string& name) {
             ExpectTrigger(root, name);
             EXPECT_TRUE(root.Get<Magnet>());
         }},
    };
    float x = 0;
    for (const std::string& name : DefenceTemplates::Names()) {
        SCOPED_TRACE(name);
        // Each spawn stands 30 further along x than the last, at 30, 60, 90 and so on, so no two
        // share a place.
        SceneObject& root = Resources::Find(name).Spawn({x += 30, 0, 60});
        if (root.Get<Tower>()) {
            ExpectTower(root, name);
        } else if (root.Get<Trap>()) {
            ExpectTrap(root, name);
        } else if (root.Get<TowerBullet>()) {
            EXPECT_GT(root.ChildCount(), 0) << "it has a model";
        } else {
            // A newly named template of no known kind stops the test here until it gets an entry
            // in the map. The names after it then go unchecked.
            ASSERT_TRUE(checks.contains(name)) << "a template nobody checks";
            checks.at(name)(root, name);
        }
    }
    // Every catalog entry has its template and its picture.
    for (const TowerData& tower : game->saveData.towerDataSo->towerDatas) {
        EXPECT_TRUE(Resources::Find(tower.tower)) << tower.tower;
        // A tower with no bullet named falls back to its own name, which only repeats the lookup
        // above. A named bullet must have a template of its own.
        EXPECT_TRUE(Resources::Find(tower.towerBullet.empty() ? tower.tower : tower.towerBullet)) << tower.towerBullet;
        EXPECT_TRUE(WeaponSprites::Find(tower.spriteUI)) << tower.spriteUI;
    }
    const WeaponDataSO& weapons = *game->saveData.weaponDataSo;
    for (const auto* list : {&weapons.weaponTraps, &weapons.weaponSpecialTraps, &weapons.weaponGuns}) {
        for (const WeaponData& entry : *list) EXPECT_TRUE(WeaponSprites::Find(entry.spriteUI)) << entry.spriteUI;
    }
    // Guns are left out here: they need a picture, but no template is asked of them.
    for (const auto* list : {&weapons.weaponTraps, &weapons.weaponSpecialTraps}) {
        for (const WeaponData& trap : *list) EXPECT_TRUE(Resources::Find(trap.trap)) << trap.trap;
    }
}

TEST_F(DefenceTemplatesTest, EveryAttackTowerFromItsTemplateHurtsAThiefInRange) {
    float x = -60;
    for (const TowerData& record : game->saveData.towerDataSo->towerDatas) {
        if (record.towerType != TowerType::Attack) continue;
        SCOPED_TRACE(record.tower);
        // Nothing is removed between rounds, so earlier thieves stay in the scene. The 40 between
        // neighbours is what keeps a tower's target its own thief; a range beyond that could reach
        // an earlier one. Towers of other types are skipped before the step and leave no gap.
        x += 40;
        Tower& tower = PlaceTower(record.tower, {x, 0, 0});
        Enemy& thief = SpawnThief(record.towerStat.range * 0.6f, x);
        // The wait grows with the record's fireRate: a value of 1.5 gives 1.5 * 2 + 4 = 7.
        Run(record.towerStat.fireRate * 2 + 4);
        EXPECT_TRUE(tower.IsActive());
        EXPECT_EQ(tower.TargetEnemy(), Ref<Enemy>(thief));
        EXPECT_LT(thief.Health(), thief.MaxHealth()) << "its shots reach the thief";
    }
}

TEST_F(DefenceTemplatesTest, TheDrumLendsItsDamageToTheBabyInRange) {
    Tower& drum = PlaceTower("TowerBuff");
    Player& baby = SpawnPlayer();
    Teleport(baby, {3, 0, 0});
    Run(3);
    // Equality after a run of 3 also catches a buff that piles up while the baby stays in range:
    // it must be the drum's Damage once, not a multiple.
    EXPECT_FLOAT_EQ(baby.DamageBuffed(), drum.CurrentTowerData().Damage);
}

TEST_F(DefenceTemplatesTest, EveryFloorTrapFromItsTemplateFiresOnceOnTheFirstThief) {
    float x = -80;
    for (const char* name : {"TrapTacks", "StunTrapJelly", "FallTrapBanana", "FallTrapMarbles", "BearTrapToy",
                             "StunTrapGlitter", "FallTrapBouncy"}) {
        SCOPED_TRACE(name);
        x += 40;
        Enemy& first = SpawnThief(20, x);
        // Set down right where the thief stands, so the trap can fire without the thief having to
        // walk to it.
        Trap& trap = *Resources::Find(name).Spawn(first.Object().Position()).Get<Trap>();
        trap.Init(TrapRecord(name));
        trap.Setup();
        Run(1.5);
        EXPECT_TRUE(trap.HasFired());
        EXPECT_LT(first.Health(), first.MaxHealth());
        // Spawned with the same arguments as the first, so it comes up where the trap was set. Its
        // full health shows that the trap does not fire again.
        Enemy& second = SpawnThief(20, x);
        Run(1);
        EXPECT_FLOAT_EQ(second.Health(), second.MaxHealth()) << "a spent trap does nothing";
        EXPECT_FALSE(trap.Object().IsActive());
    }
}

TEST_F(DefenceTemplatesTest, TheSockHangsUnderACeilingAndKnocksDownAThiefWalkingUnder) {
    SceneObject& room = SceneObject::Create("room");
    // The slabs are 1 thick, so centres at -0.5 and 10.5 put the floor's top at 0 and the
    // ceiling's underside at 10. They must exist before Setup, because the rope's length is read
    // straight after it.
    for (float y : {-0.5f, 10.5f}) {
        BoxCollider& slab = room.AddChild("slab", {0, y, 20}).Add<BoxCollider>();
        slab.size = {40, 1, 40};
    }
    Enemy& thief = SpawnThief(20, 0);
    TrapWithRope& sock = *Resources::Find("TrapWithRopeSock").Spawn({0, 0, 20}).Get<TrapWithRope>();
    sock.Init(TrapRecord("TrapWithRopeSock"));
    sock.Setup();
    EXPECT_NEAR(sock.RopLength(), 6, 0.1f) << "ceiling 10 above the floor, the weight 4 above it";
    Run(1.5);
    EXPECT_TRUE(sock.HasFired());
    EXPECT_LT(thief.Health(), thief.MaxHealth());
}

// With only a ground slab there is no ceiling to measure the rope from, so its length must be the
// fixed kRopeWithoutCeiling. The sock is set down at x 6, off the origin but still over the slab,
// so a weight left at the world's centre would fail.
TEST_F(DefenceTemplatesTest, UnderAnOpenSkyTheSockHangsWhereItWasSetDown) {
    SceneObject& ground = SceneObject::Create("ground");
    BoxCollider& slab = ground.AddChild("slab", {0, -0.5f, 20}).Add<BoxCollider>();
    slab.size = {40, 1, 40};
    TrapWithRope& sock = *Resources::Find("TrapWithRopeSock").Spawn({6, 0, 20}).Get<TrapWithRope>();
    sock.Init(TrapRecord("TrapWithRopeSock"));
    sock.Setup();
    ASSERT_TRUE(sock.mainObject);
    const Vec3 weight = sock.mainObject->Position();
    EXPECT_NEAR(weight.x, 6, 0.6f) << "it swings a little to either side";
    EXPECT_NEAR(weight.z, 20, 0.01f);
    EXPECT_NEAR(weight.y, sock.heightFromFloor, 0.1f) << "the weight hangs at its height above the ground";
    EXPECT_NEAR(sock.RopLength(), TrapWithRope::kRopeWithoutCeiling, 0.1f);
}

TEST(WeaponIconsTest, EveryPictureIsDrawnAndNotBlank) {
    for (const std::string& name : WeaponIcons::Names()) {
        const Sprite sprite = WeaponIcons::Draw(name);
        ASSERT_TRUE(sprite) << name;
        const Image& image = sprite.texture->Pixels();
        // Counts pixels with alpha above 200, each comparison adding 0 or 1. More than an eighth
        // of the picture must pass: at 64 by 64 that is over 512 of 4096, so a blank or nearly
        // clear picture fails.
        int opaque = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) opaque += image.At(x, y).a > 200;
        }
        EXPECT_GT(opaque, image.width * image.height / 8) << name;
    }
    // An unknown name gives an empty sprite, which is what lets the assertion in the loop notice a
    // listed name that has no drawing.
    EXPECT_FALSE(WeaponIcons::Draw("no such picture"));
}

}  // namespace
