#pragma once

#include "combat/channels/CombatChannels.h"
#include "core/catalogs/TowerData.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Template.h"

class Animator;
class Enemy;
class ParticleSystem;
class Player;
class TowerBullet;
class TowerDetector;

/// A defence built on a tower spot. An attack tower turns its aiming part toward the first living thief in range and,
/// while its aiming ray meets a thief, attacks once per fire interval; a buff tower lends the baby extra bullet
/// damage while the baby stands in range. Standing next to one offers its next level, up to three.
class Tower : public Component {
public:
    static constexpr int kTopLevel = 3;
    /// Coins an upgrade costs for each level the tower has, whatever the catalog's base cost.
    static constexpr int kCoinsPerLevel = 50;
    /// Seconds the mesh and operator of a tower without a walking operator take to pop up.
    static constexpr float kMeshPopSeconds = 0.5f;
    static constexpr float kOperatorPopSeconds = 0.8f;
    /// Seconds the walking operator waits before it sets off.
    static constexpr float kWalkInDelay = 0.1f;

    // Wired by the tower's recipe.
    /// Raised after every upgrade so that the build spots refresh their prices.
    VoidEvent updateRewardEvent;
    /// Opens the upgrade popup with a tower, closes it with none.
    TowerEvent showUpgradeTowerEvent;
    /// Turned toward the target; the aiming ray starts here.
    Ref<SceneObject> objectShoot;
    Ref<SceneObject> bulletSpawn;
    Ref<::TowerDetector> towerDetector;
    /// What the aiming ray may meet: capsules, at the tower's height, and walls.
    LayerMask mask;
    Ref<ParticleSystem> effect;
    Ref<ParticleSystem> effectSpawn;
    Ref<SceneObject> towerMesh;
    /// The operator's walk in.
    Ref<SceneObject> startPoint;
    Ref<SceneObject> endPoint;
    Ref<SceneObject> idlePoint;
    /// The baby who works the tower.
    Ref<SceneObject> towerObject;
    /// The operator walks in from `startPoint`; otherwise it pops up in place.
    bool isBaby = false;
    Ref<SceneObject> circleUpgradeLv2;
    Ref<SceneObject> circleUpgradeLv3;
    Ref<ParticleSystem> effectUpgradeLevel2;
    Ref<ParticleSystem> effectUpgradeLevel3;
    Ref<Animator> towerBabyAnimator;

    /// This tower's own copy of its catalog record.
    TowerData& CurrentTowerData() { return currentTowerData_; }
    const TowerData& CurrentTowerData() const { return currentTowerData_; }
    Ref<Enemy> TargetEnemy() const { return targetEnemy_; }
    /// A new target is attacked at once.
    void SetTargetEnemy(Ref<Enemy> enemy);
    bool CanAttack() const { return canAttack_; }
    void SetCanAttack(bool canAttack) { canAttack_ = canAttack; }
    /// 1 to 3.
    int CurrentLevel() const { return currentLevel_; }
    /// False until the tower has shown up.
    bool IsActive() const { return isActive_; }

    virtual void Setup() {}
    virtual void Appear();
    /// Copies the catalog record; the spot calls it right after taking the tower from the pool.
    virtual void Init(const TowerData& data);
    virtual void AimToTarget();
    virtual void Raycast();
    virtual void Attack(Vec3 /*point*/) {}
    virtual void Buff(Ref<Player> /*player*/) {}
    virtual void UnBuff(Ref<Player> /*player*/) {}
    virtual void CallAnimation(bool /*isOn*/) {}
    /// One level up; nothing at the top level.
    virtual void UpgradeTower();
    virtual void UpdateStat();

protected:
    void OnActivated() override;
    void OnLateFrame() override;
    void OnFrame() override;
    /// The tower's own trigger: the baby standing next to it is offered the upgrade.
    void OnContact(Ref<Collider> other) override;
    void OnContactEnd(Ref<Collider> other) override;

    /// Counts down and attacks when the ray along `direction` meets any thief.
    void RaycastAlong(Vec3 direction);
    /// The point the target is aimed at: its tower shoot point, or its feet.
    static Vec3 ShootPointOf(const Enemy& enemy);
    /// Spawns a projectile of `made` at `muzzle`, sent at the target to hurt it by `damage`, for the caller to set
    /// moving. None without a projectile or a living target: a shot with nobody to fly to would hang in the air.
    Ref<TowerBullet> Launch(const Template& made, const SceneObject& muzzle, float damage) const;

    /// Seconds to the next attack.
    float _fireRate = 0;

private:
    void DropDeadTarget();
    static void ShowEffect(Ref<ParticleSystem> fx);

    TowerData currentTowerData_;
    Ref<Enemy> targetEnemy_;
    bool canAttack_ = false;
    int currentLevel_ = 1;
    bool isActive_ = false;
};
