/*
 * Gives three traps their own Fire: each puts the thief in a timed state, hurts it and shows the
 * hit effect. They differ in when they complete: the stun trap at once, the sliding and bear traps
 * from a tween's end callback, so that they stay visible while moving.
 */
#include "combat/traps/TrapKinds.h"

#include "combat/characters/Enemy.h"
#include "engine/tween/Tweens.h"

void FallTrap::Fire(Enemy& enemy, Collider& other) {
    if (isTrapSlipForward) {
        // The slide completes the trap when it ends.
        SlipForward(&enemy);
        SpawnHitFx(other);
        return;
    }
    GetEnemyFall(&enemy);
    SpawnHitFx(other);
    OnCompleteTrigger();
}

void FallTrap::GetEnemyFall(Ref<Enemy> enemy) {
    if (!enemy) return;
    enemy->SetFall(WeaponData().fallTime);
    Hurt(*enemy);
}

void FallTrap::SlipForward(Ref<Enemy> enemy) {
    if (slipLength == 0 || !enemy) {
        OnCompleteTrigger();
        return;
    }
    // The slide follows the thief's facing, not the trap's: from the origin with forward (0, 0, 1)
    // and length 2 it ends at (0, 0, 2).
    const Vec3 to = Object().Position() + enemy->Object().Forward() * slipLength;
    Tweens::Move(Object(), to, kSlipSeconds)
        .OnStart({this, [this, enemy] { GetEnemyFall(enemy); }})
        .OnComplete({this, [this] { OnCompleteTrigger(); }});
}

void StunTrap::Fire(Enemy& enemy, Collider& other) {
    GetEnemyStun(&enemy);
    SpawnHitFx(other);
    OnCompleteTrigger();
}

void StunTrap::GetEnemyStun(Ref<Enemy> enemy) {
    if (!enemy) return;
    enemy->SetStun(WeaponData().stunTime);
    Hurt(*enemy);
}

void BearTrap::Fire(Enemy& enemy, Collider& other) {
    SpawnHitFx(other);
    enemy.SetInjure(kInjureSeconds);
    Hurt(enemy);
    Close();
}

void BearTrap::Close() {
    if (saw1) {
        const Vec3 euler = saw1->LocalEuler();
        // Only x changes: (10, 30, 0) closes to (90, 30, 0) with the default angle. This jaw has
        // no end callback, so the trap completes once, through the second jaw.
        Tweens::LocalRotate(*saw1, {saw1Angle, euler.y, euler.z}, kCloseSeconds).SetEase(Ease::Linear);
    }
    // With no second jaw there is no tween to wait for, so the trap completes immediately.
    if (!saw2) {
        OnCompleteTrigger();
        return;
    }
    const Vec3 euler = saw2->LocalEuler();
    Tweens::LocalRotate(*saw2, {saw2Angle, euler.y, euler.z}, kCloseSeconds)
        .SetEase(Ease::Linear)
        .OnComplete({this, [this] { OnCompleteTrigger(); }});
}
