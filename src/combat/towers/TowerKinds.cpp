/*
 * Holds three ways for a tower to act on what is in range. The throwing tower works in two stages,
 * storing the point in Attack and launching from the clip's event, while the straight one launches
 * inside Attack and needs no stored point. The buff tower launches nothing and sets or clears a
 * damage bonus on the player.
 */
#include "combat/towers/TowerKinds.h"

#include "combat/characters/AnimatorConstant.h"
#include "combat/characters/Enemy.h"
#include "combat/characters/Player.h"
#include "combat/towers/TowerBullets.h"
#include "engine/animation/Animator.h"

void TowerThrow::Init(const TowerData& data) {
    Tower::Init(data);
    bullet_ = Resources::Find(data.towerBullet);
}

void TowerThrow::Attack(Vec3 point) {
    _hitPoint = point;
    const float fireRate = CurrentTowerData().BaseFireRate();
    // Stretches the throw over one fire interval: a 1 s clip at an interval of 2 s plays at speed
    // 0.5.
    if (towerBabyAnimator && fireRate > 0) towerBabyAnimator->SetSpeed(AnimatorConstant::DurationThrow / fireRate);
    CallAnimation(true);
}

void TowerThrow::CallAnimation(bool isOn) {
    if (towerBabyAnimator) towerBabyAnimator->SetBool(AnimatorConstant::IsThrowHashed, isOn);
}

void TowerThrow::Throw() {
    const SceneObject& muzzle = bulletSpawn ? *bulletSpawn : Object();
    const Ref<TowerBullet> bullet = Launch(bullet_, muzzle, CurrentTowerData().Damage);
    if (!bullet) return;
    // Only an arc bullet needs its start point, and it gets it before SetMove.
    if (const Ref<TowerBulletThrow> arc = bullet.As<TowerBulletThrow>()) arc->SetStartPosition(muzzle.Position());
    // The first argument is the signed height difference, not a speed: from a muzzle at y 3 to a
    // point at y 0 it is -3.
    bullet->SetMove(_hitPoint.y - muzzle.Position().y, glm::distance(muzzle.Position(), _hitPoint));
}

void TowerStraightWay::Init(const TowerData& data) {
    Tower::Init(data);
    bullet_ = Resources::Find(data.towerBullet);
}

void TowerStraightWay::Attack(Vec3 point) {
    CallAnimation(true);
    // The launch does not wait for a clip event, so the clip's speed is left alone.
    const SceneObject& muzzle = bulletSpawn ? *bulletSpawn : Object();
    const Ref<TowerBullet> bullet = Launch(bullet_, muzzle, CurrentTowerData().Damage);
    if (!bullet) return;
    bullet->SetMove(CurrentTowerData().speedBullet, glm::distance(muzzle.Position(), point));
}

void TowerStraightWay::CallAnimation(bool isOn) {
    if (towerBabyAnimator) towerBabyAnimator->SetBool(AnimatorConstant::IsAttackHashed, isOn);
}

void TowerBuff::Buff(Ref<Player> player) {
    if (player) player->SetDamageBuffed(CurrentTowerData().Damage);
    CallAnimation(true);
}

void TowerBuff::UnBuff(Ref<Player> player) {
    // Zero takes the bonus away. The clip stops even when there is no player.
    if (player) player->SetDamageBuffed(0);
    CallAnimation(false);
}

void TowerBuff::CallAnimation(bool isOn) {
    if (towerBabyAnimator) towerBabyAnimator->SetBool(AnimatorConstant::IsBuffHashed, isOn);
}
