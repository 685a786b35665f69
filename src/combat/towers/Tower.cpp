/*
 * Runs the common part of all towers: appearing, aiming, timing attacks, upgrading and launching
 * projectiles. The detector supplies the target and the permission to attack; `OnFrame` then casts
 * a ray along the aiming part and calls the virtual `Attack` when the countdown has run out, while
 * `OnLateFrame` turns that part toward the target. The ray therefore follows the aim of the
 * previous late frame. `Init` must come before any of this matters, because the kind of tower, its
 * range and its fire rate are read from the tower's own record.
 */
#include "combat/towers/Tower.h"

#include "combat/characters/AnimatorConstant.h"
#include "combat/characters/Enemy.h"
#include "combat/characters/Player.h"
#include "combat/spots/PlayCheck.h"
#include "combat/towers/TowerBullet.h"
#include "combat/towers/TowerDetector.h"
#include "core/helpers/Extension.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "services/utilities/SimplePool.h"

void Tower::SetTargetEnemy(Ref<Enemy> enemy) {
    // Setting the same thief again keeps the countdown, so repeated calls cannot speed up the
    // fire.
    if (enemy && enemy != targetEnemy_) _fireRate = 0;
    targetEnemy_ = enemy;
}

// Fills a private copy, so upgrades change this tower and not the catalog. Damage and range start
// at their base values, and the detector's sphere is set to match.
void Tower::Init(const TowerData& data) {
    TowerData& own = currentTowerData_;
    own.towerStat = data.towerStat;
    own.Damage = data.BaseDamage();
    own.Range = data.BaseRange();
    own.CoinToUpgrade = data.baseCoinToUpgrade;
    own.baseCoinToUpgrade = data.baseCoinToUpgrade;
    own.countFirstTimePlay = data.countFirstTimePlay;
    own.priceInShop = data.priceInShop;
    own.template_ = data.template_;
    own.tower = data.tower;
    own.spriteUI = data.spriteUI;
    own.id = data.id;
    own.name = data.name;
    own.towerType = data.towerType;
    own.speedBullet = data.speedBullet;
    own.towerBullet = data.towerBullet;
    if (towerDetector) towerDetector->SetRange(data.BaseRange());
}

void Tower::OnActivated() {
    // The pool hands a tower out enabled, so this runs before `Init`.
    if (effect) StartSequence(Extension::RunEffect(effect));
    if (effectSpawn) StartSequence(Extension::RunEffect(effectSpawn));
    Appear();
}

// `isActive_` holds `OnFrame` back until the operator is in place. A walking operator sets it at
// the end of the walk and a popping one at the end of the pop; without an operator the tower is
// active at once, while its mesh is still growing.
void Tower::Appear() {
    isActive_ = false;
    if (towerMesh) {
        towerMesh->SetLocalScale(0);
        const float seconds = isBaby ? AnimatorConstant::DurationAppear2 / 3 : kMeshPopSeconds;
        Tweens::Scale(*towerMesh, 1, seconds).SetEase(Ease::OutBounce);
    }
    if (!towerObject) {
        isActive_ = true;
        return;
    }
    if (isBaby) {
        if (startPoint) towerObject->SetPosition(startPoint->Position());
        if (towerBabyAnimator) towerBabyAnimator->SetTrigger(AnimatorConstant::AppearHashed);
        // Without an end point the operator moves to where it already stands; the tween is still
        // needed, because its completion activates the tower.
        const Vec3 end = endPoint ? endPoint->Position() : towerObject->Position();
        Tweens::Move(*towerObject, end, AnimatorConstant::DurationAppear2 / 3)
            .SetEase(Ease::Linear)
            .SetDelay(kWalkInDelay)
            .OnComplete({this, [this] {
                             if (idlePoint) towerObject->SetPosition(idlePoint->Position());
                             isActive_ = true;
                         }});
        return;
    }
    if (towerBabyAnimator) towerBabyAnimator->SetEnabled(false);
    towerObject->SetLocalScale(0);
    Tweens::Scale(*towerObject, 1, kOperatorPopSeconds)
        .SetEase(Ease::OutBounce)
        .OnComplete({this, [this] {
                         if (towerBabyAnimator) towerBabyAnimator->SetEnabled(true);
                         isActive_ = true;
                     }});
}

// Both callers turn buff towers away first. Those have `canAttack_` set without any target, and
// this would clear it.
void Tower::DropDeadTarget() {
    // A dead thief's collider stops reporting, so the sensor alone would never let go of it.
    if (targetEnemy_ && targetEnemy_->IsAlive()) return;
    if (targetEnemy_ || canAttack_) {
        targetEnemy_ = nullptr;
        canAttack_ = false;
    }
}

void Tower::OnFrame() {
    if (!isActive_ || !currentTowerData_.IsAttackTower()) return;
    DropDeadTarget();
    if (!canAttack_ || !targetEnemy_) {
        CallAnimation(false);
        return;
    }
    Raycast();
}

// Does not wait for `isActive_`, so a tower that is still appearing already faces its target when
// it starts to fire.
void Tower::OnLateFrame() {
    if (!currentTowerData_.IsAttackTower()) return;
    DropDeadTarget();
    if (targetEnemy_) AimToTarget();
}

Vec3 Tower::ShootPointOf(const Enemy& enemy) {
    return enemy.towerShootPoint ? enemy.towerShootPoint->Position() : enemy.Object().Position();
}

void Tower::AimToTarget() {
    if (!objectShoot || !targetEnemy_) return;
    Vec3 point = ShootPointOf(*targetEnemy_);
    // At the aiming part's own height, so that it turns only about the vertical.
    point.y = objectShoot->Position().y;
    // A target straight above or below leaves no horizontal direction to look in, so the last aim
    // is kept.
    if (glm::distance(point, objectShoot->Position()) < 1e-4f) return;
    objectShoot->LookAt(point, kUp);
}

void Tower::Raycast() {
    if (!objectShoot) return;
    RaycastAlong(objectShoot->Forward());
}

void Tower::RaycastAlong(Vec3 direction) {
    const std::optional<RaycastHit> hit =
        Physics::Raycast({objectShoot->Position(), direction}, Physics::kMaxRayLength, mask);
    // Any thief in the line will do; the shot still goes to the target.
    if (!hit || !hit->collider || !hit->collider->Object().Get<Enemy>()) return;
    // The countdown runs only in frames where the ray meets a thief. With an interval of 1 second
    // and frames of 0.25, it goes 0.75, 0.5, 0.25, 0 and attacks on the fourth. It is then set
    // afresh rather than added to, so a long frame gives one attack, not several.
    _fireRate -= Time::Delta();
    if (_fireRate > 0) return;
    _fireRate = currentTowerData_.BaseFireRate();
    Attack(hit->point);
}

void Tower::ShowEffect(Ref<ParticleSystem> fx) {
    if (!fx) return;
    fx->Object().SetActive(true);
    fx->Play();
}

void Tower::UpgradeTower() {
    if (currentLevel_ >= kTopLevel) return;
    ++currentLevel_;
    if (currentLevel_ == 2) {
        if (circleUpgradeLv2) circleUpgradeLv2->SetActive(true);
        ShowEffect(effectUpgradeLevel2);
    } else if (currentLevel_ == 3) {
        if (circleUpgradeLv3) circleUpgradeLv3->SetActive(true);
        ShowEffect(effectUpgradeLevel3);
    }
    // Last, because the new figures are worked out from the level just raised.
    UpdateStat();
}

void Tower::UpdateStat() {
    TowerData& own = currentTowerData_;
    own.CoinToUpgrade = currentLevel_ * kCoinsPerLevel;
    // Scaled from the base values, so upgrades do not compound. If `UpgradePercent` gives 0.2,
    // level 2 has a factor of 1.2 and level 3 has 1.4: a base damage of 10 becomes 12, then 14.
    // The coins asked at level 2 are 100.
    const float factor = 1 + own.UpgradePercent() * static_cast<float>(currentLevel_ - 1);
    own.Damage = own.BaseDamage() * factor;
    own.Range = own.BaseRange() * factor;
    if (towerDetector) towerDetector->SetRange(own.Range);
    updateRewardEvent.Raise();
    // At the top level the popup closes: there is nothing more to offer.
    showUpgradeTowerEvent.Raise(currentLevel_ < kTopLevel ? Ref<Tower>(this) : Ref<Tower>());
}

void Tower::OnContact(Ref<Collider> other) {
    const Ref<Player> player = other->Object().Get<Player>();
    if (!player || !PlayCheck::IsInGame() || currentLevel_ >= kTopLevel) return;
    // A player who is dead, held still, transformed or caught gets no offer.
    if (!player->IsAlive() || !player->CanMove() || player->IsTransform() || player->IsCaught) return;
    showUpgradeTowerEvent.Raise(this);
}

void Tower::OnContactEnd(Ref<Collider> other) {
    // Skips the checks made on entry, so the popup also closes for a player whose state changed
    // while standing there.
    if (other && other->Object().Get<Player>()) showUpgradeTowerEvent.Raise(nullptr);
}

Ref<TowerBullet> Tower::Launch(const Template& made, const SceneObject& muzzle, float damage) const {
    const Ref<Enemy> target = TargetEnemy();
    if (!made || !target || !target->IsAlive()) return {};
    SceneObject& shot = SimplePool::Spawn(made, muzzle.Position(), muzzle.Rotation());
    const Ref<TowerBullet> bullet = shot.Get<TowerBullet>();
    if (!bullet) return {};
    // Set after the spawn, when the projectile's `OnActivated` may have run already. It ignores
    // frames until `SetMove` switches it on, so the caller must call that for the shot to fly.
    bullet->Enemy = target;
    bullet->Damage = damage;
    return bullet;
}
