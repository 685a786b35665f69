/*
 * Gathers the animation names as compile-time integers, so that a call on an animator passes a
 * hash and not a string. Parameters and states share one list, and the caller has to know which is
 * which: Enemy fires `Hit` as a trigger and cross-fades to `Slip` and `Dead`, while Player writes
 * `IsShoot` and `IsRoll` as bools. The text must match the animator's own name letter for letter.
 */
#pragma once

#include "engine/animation/AnimatorHash.h"

/// The armed layer's animation parameters and states, hashed, and the lengths of the clips its code retimes: a clip
/// played at its length over the wanted duration lasts that long.
struct AnimatorConstant {
    static constexpr int IdleHashed = AnimatorHash("Idle");
    static constexpr int DieHashed = AnimatorHash("Dead");
    static constexpr int IsShootHashed = AnimatorHash("IsShoot");
    static constexpr int IsRollHashed = AnimatorHash("IsRoll");
    static constexpr int SlipHashed = AnimatorHash("Slip");
    static constexpr int IsInjuredHashed = AnimatorHash("IsInjured");
    static constexpr int IsSlipHashed = AnimatorHash("IsSlip");
    static constexpr int HitHashed = AnimatorHash("Hit");
    static constexpr int IsRiffleHashed = AnimatorHash("IsRiffle");
    static constexpr int IsGatlingHashed = AnimatorHash("IsGatling");
    static constexpr int IsSniperHashed = AnimatorHash("IsSniper");
    static constexpr int IsThrowHashed = AnimatorHash("IsThrow");
    static constexpr int IsAttackHashed = AnimatorHash("IsAttack");
    static constexpr int IsBuffHashed = AnimatorHash("IsBuff");
    static constexpr int AppearHashed = AnimatorHash("Appear");

    // Seconds.
    static constexpr float DurationSetTrap = 1.86f;
    // Enemy::SetFall divides this by the wanted time: a fall of 2 seconds plays at 5.747 / 2,
    // about 2.87 times normal speed.
    static constexpr float DurationFall = 5.747f;
    static constexpr float DurationActionThrow = 0.9f;
    static constexpr float DurationThrow = 2.2f;
    static constexpr float DurationRiffleShoot = 0.2f;
    static constexpr float DurationGatlingShoot = 0.2f;
    static constexpr float DurationSniperShoot = 0.667f;
    static constexpr float DurationRobotShoot = 0.5f;
    static constexpr float DurationAppear = 1.667f;
    static constexpr float DurationAppear2 = 1.4f;
};
