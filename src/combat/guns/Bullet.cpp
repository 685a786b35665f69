/*
 * Flies a pooled shot and deals its damage by the clock, not by collision. The two SetTarget
 * overloads set separate things, the point to fly to and the thief to hurt, and SetMove then
 * starts the flight. OnFrame moves the bullet until its time is up, hurts the thief and despawns;
 * OnDeactivated clears the shot for the next use.
 */
#include "combat/guns/Bullet.h"

#include "combat/characters/Enemy.h"
#include "engine/math/Math.h"
#include "engine/scene/Registry.h"
#include "engine/time/Time.h"
#include "services/utilities/SimplePool.h"

namespace {

Registry<Bullet>& Bullets() {
    static Registry<Bullet> bullets;
    return bullets;
}

}  // namespace

Bullet::Bullet() {
    Bullets().Add(this);
}

bool Bullet::AnyActive() {
    return Bullets().Any([](const Bullet&) { return true; });
}

void Bullet::OnCreated() {
    IsHasStartFx = static_cast<bool>(muzzleParticle);
    IsHasTrailFx = static_cast<bool>(projectileParticle);
}

void Bullet::OnActivated() {
    if (IsHasStartFx) StartFx = &SimplePool::Spawn(muzzleParticle, Object().Position(), Object().Rotation());
}

void Bullet::SetMove(float speed, float distance) {
    Speed = speed;
    // 30 units at 60 a second take 0.5 s. The speed must not be 0.
    LifeTime = distance / speed;
    SetActive(true);
}

void Bullet::SetActive(bool active) {
    Active = active;
    CurrentTime = 0;
    if (active && IsHasTrailFx) {
        TrailFx = &SimplePool::Spawn(projectileParticle, Object().Position(), Object().Rotation());
    }
}

void Bullet::OnFrame() {
    if (!Active) return;
    const float seconds = Time::Delta();
    // MoveTowards stops at the point, so a bullet that arrives early waits there until its time
    // runs out.
    Object().SetPosition(MoveTowards(Object().Position(), target_, Speed * seconds));
    if (TrailFx) TrailFx->SetPosition(Object().Position());
    LifeTime -= seconds;
    if (LifeTime > 0) return;
    Active = false;
    if (Enemy) Enemy->GetDamage(Damage, true);
    SimplePool::Despawn(&Object());
}

void Bullet::OnDeactivated() {
    // Setting a point does not clear the thief, so without this a reused bullet could hurt its
    // previous one.
    Enemy = {};
    Active = false;
    CurrentTime = 0;
    Speed = 0;
    if (impactParticle) EndFx = &SimplePool::Spawn(impactParticle, Object().Position(), Object().Rotation());
    // The reference is dropped after the despawn, because the pool may hand the same trail to
    // another bullet.
    if (IsHasTrailFx && TrailFx) SimplePool::Despawn(TrailFx);
    TrailFx = {};
}
