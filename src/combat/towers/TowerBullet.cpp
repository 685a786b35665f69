/*
 * Carries a pooled projectile through one flight: activation spawns its effects, `SetActive`
 * starts the clock, each frame calls the subclass's `Move`, and `Arrive` deals the damage and
 * returns it to the pool. Deactivation clears the target and speed, so the next flight does not
 * inherit them.
 */
#include "combat/towers/TowerBullet.h"

#include "combat/characters/Enemy.h"
#include "services/utilities/SimplePool.h"

void TowerBullet::SetActive(bool active) {
    Active = active;
    CurrentTime = 0;
}

void TowerBullet::OnActivated() {
    IsHasStartFx = static_cast<bool>(startPs);
    IsHasTrailFx = static_cast<bool>(trailPs);
    if (IsHasStartFx) StartFx = &SimplePool::Spawn(startPs, Object().Position(), Object().Rotation());
    if (IsHasTrailFx) TrailFx = &SimplePool::Spawn(trailPs, Object().Position(), Object().Rotation());
}

void TowerBullet::OnDeactivated() {
    // Virtual, so a beam also hides its particles here.
    SetActive(false);
    Speed = 0;
    // The slow lands after the damage.
    if (effector == EffectForEnemy::Slow && Enemy) Enemy->SetSlow(kSlowSeconds);
    Enemy = nullptr;
    if (endPs) {
        EndFx = &SimplePool::Spawn(endPs, Object().Position(), Object().Rotation());
        EndFx->SetLocalScale(kEndFxScale);
    }
    if (IsHasTrailFx && TrailFx) SimplePool::Despawn(TrailFx);
    // The trail is a pooled object of its own; forgetting it keeps `MoveTrail` from dragging one
    // that another projectile has taken.
    TrailFx = nullptr;
}

void TowerBullet::OnFrame() {
    if (!Active) return;
    // A projectile whose thief is gone has nowhere to fly: it goes back rather than hang in the air.
    if (!Enemy) {
        SimplePool::Despawn(&Object());
        return;
    }
    Move();
}

Vec3 TowerBullet::TargetPoint() const {
    if (!Enemy) return Object().Position();
    return Enemy->towerShootPoint ? Enemy->towerShootPoint->Position() : Enemy->Object().Position();
}

void TowerBullet::Arrive() {
    // Before the despawn, because deactivation clears `Enemy`.
    if (Enemy) Enemy->GetDamage(Damage, false);
    SimplePool::Despawn(&Object());
}

void TowerBullet::MoveTrail() {
    if (TrailFx) TrailFx->SetPosition(Object().Position());
}
