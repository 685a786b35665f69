/*
 * Turns an attack into bullets in two stages: Attack stores the point and starts the shoot clip,
 * then Shoot, the clip's event, launches from the pool template that Init looked up. Attack has to
 * come first, because the bullet's travel distance is measured to the point it stored. The robot
 * variant sends two bullets through the same Release, so both share that point.
 */
#include "combat/towers/TowerGun.h"

#include "combat/characters/AnimatorConstant.h"
#include "combat/characters/Enemy.h"
#include "combat/towers/TowerBullet.h"
#include "engine/animation/Animator.h"

void TowerGun::Init(const TowerData& data) {
    Tower::Init(data);
    bullet_ = Resources::Find(data.towerBullet);
}

float TowerGun::ShootClipSeconds() const {
    switch (typeShoot) {
        case TypeShoot::Riffle: return AnimatorConstant::DurationRiffleShoot;
        case TypeShoot::Gatling: return AnimatorConstant::DurationGatlingShoot;
        case TypeShoot::Sniper: return AnimatorConstant::DurationSniperShoot;
        case TypeShoot::Robot: return AnimatorConstant::DurationRobotShoot;
    }
    return AnimatorConstant::DurationRiffleShoot;
}

void TowerGun::Attack(Vec3 point) {
    _hitPoint = point;
    const float fireRate = CurrentTowerData().BaseFireRate();
    // A 1 s clip with a 0.5 s interval plays at speed 2. At a zero interval the division is
    // skipped and the animator keeps its present speed.
    if (towerBabyAnimator && fireRate > 0) towerBabyAnimator->SetSpeed(ShootClipSeconds() / fireRate);
    CallAnimation(true);
}

void TowerGun::CallAnimation(bool isOn) {
    if (!towerBabyAnimator) return;
    switch (typeShoot) {
        case TypeShoot::Riffle: towerBabyAnimator->SetBool(AnimatorConstant::IsRiffleHashed, isOn); break;
        case TypeShoot::Gatling: towerBabyAnimator->SetBool(AnimatorConstant::IsGatlingHashed, isOn); break;
        case TypeShoot::Sniper: towerBabyAnimator->SetBool(AnimatorConstant::IsSniperHashed, isOn); break;
        case TypeShoot::Robot: towerBabyAnimator->SetBool(AnimatorConstant::IsShootHashed, isOn); break;
    }
}

void TowerGun::Shoot() {
    Release(bulletSpawn ? *bulletSpawn : Object(), CurrentTowerData().Damage);
}

void TowerGun::Release(SceneObject& muzzle, float damage) {
    const Ref<TowerBullet> bullet = Launch(bullet_, muzzle, damage);
    if (!bullet) return;
    // The distance runs to the point stored by Attack, so a target that has moved since does not
    // change it.
    bullet->SetMove(CurrentTowerData().speedBullet, glm::distance(muzzle.Position(), _hitPoint));
}

namespace Quenda {

void TowerRobotGun::AimToTarget() {
    TowerGun::AimToTarget();
    // The offset goes on top of the base aim, so it must come second. Without a target it is
    // skipped, or repeated calls would keep turning the part.
    if (objectShoot && TargetEnemy()) objectShoot->Rotate(offsetAngle);
}

void TowerRobotGun::Raycast() {
    if (objectShoot) RaycastAlong(objectShoot->Up());
}

void TowerRobotGun::Shoot() {
    // Damage 30 leaves as two bullets of 15, so the full amount needs both to hit.
    const float half = CurrentTowerData().Damage * 0.5f;
    Release(bulletSpawn ? *bulletSpawn : Object(), half);
    Release(bulletSpawn1 ? *bulletSpawn1 : Object(), half);
}

}  // namespace Quenda
