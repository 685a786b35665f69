#include "combat/towers/TowerAnimation.h"
#include "combat/towers/TowerBullets.h"
#include "combat/towers/TowerDetector.h"
#include "combat/towers/TowerGun.h"
#include "combat/towers/TowerKinds.h"
#include "content/defence/DefenceModels.h"
#include "content/defence/DefenceTemplates.h"
#include "content/defence/DefenceTemplatesDetail.h"
#include "content/defence/OperatorAnimator.h"
#include "content/props/Props.h"
#include "content/sounds/CombatSounds.h"
#include "content/sounds/EffectSound.h"
#include "content/templates/EffectTemplates.h"
#include "core/GameLayers.h"
#include "engine/animation/Animator.h"
#include "engine/physics/SphereCollider.h"

namespace DefenceTemplates {
namespace {

/// Units above the floor that the aiming part turns at: a thief's chest, where its capsule is broad.
constexpr float kAimHeight = 2.4f;
/// Radius of the trigger round a tower that offers its upgrade.
constexpr float kUpgradeReach = 3.2f;

enum class Kind { Gun, Robot, Throw, Beam, Buff };

struct TowerLook {
    const char* name;
    Kind kind;
    TowerGun::TypeShoot typeShoot;
    PropRecipe gun;
    /// How far ahead of the pivot the muzzle is.
    float muzzle;
};

const TowerLook kTowers[] = {
    {"TowerGunRiffle", Kind::Gun, TowerGun::TypeShoot::Riffle, DefenceModels::RifleGun, 2.1f},
    {"TowerGunGatling", Kind::Gun, TowerGun::TypeShoot::Gatling, DefenceModels::GatlingGun, 2},
    {"TowerGunSniper", Kind::Gun, TowerGun::TypeShoot::Sniper, DefenceModels::SniperGun, 2.7f},
    {"TowerRobotGun", Kind::Robot, TowerGun::TypeShoot::Robot, DefenceModels::RobotArm, 1.7f},
    {"TowerThrow", Kind::Throw, TowerGun::TypeShoot::Riffle, DefenceModels::Catapult, 0},
    {"TowerStraightWay", Kind::Beam, TowerGun::TypeShoot::Riffle, DefenceModels::BubbleCannon, 1.7f},
    {"TowerBuff", Kind::Buff, TowerGun::TypeShoot::Riffle, DefenceModels::CheerDrum, 0},
};

Tower& AddKind(SceneObject& root, const TowerLook& look) {
    switch (look.kind) {
        case Kind::Gun: {
            TowerGun& gun = root.Add<TowerGun>();
            gun.typeShoot = look.typeShoot;
            return gun;
        }
        case Kind::Robot: {
            Quenda::TowerRobotGun& robot = root.Add<Quenda::TowerRobotGun>();
            robot.typeShoot = look.typeShoot;
            return robot;
        }
        case Kind::Throw: return root.Add<TowerThrow>();
        case Kind::Beam: return root.Add<TowerStraightWay>();
        case Kind::Buff: return root.Add<TowerBuff>();
    }
    return root.Add<TowerGun>();
}

/// The operator: an animated figure whose attack clips release the tower's shots.
SceneObject& AddOperator(SceneObject& parent, Tower& tower, const PropRecipe& figure, Vec3 at) {
    SceneObject& crew = parent.AddChild("Operator", at);
    SceneObject& body = crew.AddChild(OperatorAnimator::kBody);
    Props::Spawn(body, figure);
    tower.towerBabyAnimator = &crew.Add<Animator>(OperatorAnimator::Controller());
    crew.Add<TowerAnimation>().tower = &tower;
    tower.towerObject = &crew;
    return crew;
}

void BuildTower(SceneObject& root, const TowerLook& look) {
    // Heard as it is set down: the pool hands it out anew each time one is built.
    root.Add<EffectSound>().clip = CombatSounds::Build();
    Tower& tower = AddKind(root, look);
    tower.updateRewardEvent = UpdateRewardEvent();
    tower.showUpgradeTowerEvent = ShowUpgradeTowerEvent();
    tower.mask = LayerMask::Of(Layers::kPlayer);
    AddTrigger(root, kUpgradeReach);

    SceneObject& mesh = root.AddChild("Mesh");
    tower.towerMesh = &mesh;
    const bool robot = look.kind == Kind::Robot;
    const float aimHeight = robot ? 2.6f : kAimHeight;
    if (!robot) Props::Spawn(mesh, DefenceModels::TowerStand);
    if (look.kind == Kind::Buff) Props::Spawn(mesh, look.gun, {0, 1.1f, 0});

    SceneObject& aim = root.AddChild("Aim", {0, aimHeight, 0});
    tower.objectShoot = &aim;
    if (robot) {
        auto& gun = static_cast<Quenda::TowerRobotGun&>(tower);
        // The robot's ray runs along its aiming part's up axis: a quarter turn brings that axis to the front,
        // and the arms turn back by as much so that they point where the ray goes.
        gun.offsetAngle = {90, 0, 0};
        SceneObject& arms = aim.AddChild("Arms");
        arms.SetLocalEuler({-90, 0, 0});
        for (float side : {-1.0f, 1.0f}) {
            SceneObject& arm = arms.AddChild(side < 0 ? "ArmL" : "ArmR", {side * 1.15f, 0, 0});
            Props::Spawn(arm, look.gun);
            SceneObject& muzzle = arm.AddChild("Muzzle", {0, 0, look.muzzle});
            if (side < 0) {
                tower.bulletSpawn = &muzzle;
            } else {
                gun.bulletSpawn1 = &muzzle;
            }
        }
    } else if (look.kind != Kind::Buff) {
        Props::Spawn(aim, look.gun, {0, look.kind == Kind::Throw ? -1.0f : 0, 0});
        tower.bulletSpawn = &aim.AddChild("Muzzle", {0, look.kind == Kind::Throw ? 0.0f : 0.05f, look.muzzle});
    }
    if (!tower.bulletSpawn) tower.bulletSpawn = &aim;

    if (robot) {
        tower.isBaby = false;
        AddOperator(root, tower, DefenceModels::RobotBody, {});
    } else {
        // The baby toddles in from behind the stand and takes its place beside the controls.
        tower.isBaby = true;
        tower.startPoint = &root.AddChild("StartPoint", {-1.6f, 0, -3});
        tower.endPoint = &root.AddChild("EndPoint", {-1.6f, 0, -0.6f});
        tower.idlePoint = &root.AddChild("IdlePoint", {-1.6f, 0, -0.6f});
        AddOperator(root, tower, DefenceModels::OperatorBaby, {-1.6f, 0, -0.6f});
    }

    SceneObject& range = root.AddChild("Range");
    TowerDetector& detector = range.Add<TowerDetector>();
    detector.tower = &tower;
    detector.sphereCollider = &AddTrigger(range, 10);
    tower.towerDetector = &detector;

    tower.circleUpgradeLv2 = &root.AddChild("RingLevel2");
    Props::Spawn(*tower.circleUpgradeLv2, DefenceModels::LevelRing);
    tower.circleUpgradeLv3 = &root.AddChild("RingLevel3");
    Props::Spawn(*tower.circleUpgradeLv3, DefenceModels::LevelRing, {0, 0.12f, 0}, 0, 1.25f);
    // A ring comes on as the tower goes up a level, with a rising sparkle.
    for (SceneObject* ring : {tower.circleUpgradeLv2.Get(), tower.circleUpgradeLv3.Get()}) {
        ring->Add<EffectSound>().clip = CombatSounds::Upgrade();
        ring->SetActive(false);
    }
}

/// A tower's shot, heard as it leaves the muzzle and again as it lands.
template <class Bullet>
Template Projectile(const char* name, const PropRecipe& model, int typeShoot) {
    const std::string named = name;
    const Template shot = EffectTemplates::SoundOnly((named + "Shot").c_str(), CombatSounds::Shot(typeShoot));
    const Template hit = EffectTemplates::SoundOnly((named + "Hit").c_str(), CombatSounds::Hit());
    return Template(name, [&model, shot, hit](SceneObject& root) {
        Bullet& bullet = root.Add<Bullet>();
        bullet.startPs = shot;
        bullet.endPs = hit;
        Props::Spawn(root, model);
    });
}

}  // namespace

const TowerEvent& ShowUpgradeTowerEvent() {
    static const TowerEvent channel;
    return channel;
}

void DefineTowers(std::vector<std::string>& names) {
    for (const TowerLook& look : kTowers) {
        Resources::Define(look.name, Template(look.name, [&look](SceneObject& root) { BuildTower(root, look); }));
        names.emplace_back(look.name);
    }
    Resources::Define("TowerBulletGun", Projectile<TowerBulletGun>("TowerBulletGun", DefenceModels::ToyBullet, 1));
    Resources::Define("TowerBulletThrow", Projectile<TowerBulletThrow>("TowerBulletThrow", DefenceModels::Pie, 3));
    Resources::Define("TowerBulletStraightWay",
                      Projectile<TowerBulletStraightWay>("TowerBulletStraightWay", DefenceModels::BubbleBeam, 2));
    names.insert(names.end(), {"TowerBulletGun", "TowerBulletThrow", "TowerBulletStraightWay"});
}

}  // namespace DefenceTemplates
