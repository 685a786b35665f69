#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class Enemy;

/// A tower's pooled projectile. It flies to its thief's tower shoot point, wherever the thief has gone meanwhile,
/// hurts it on arrival and goes back to the pool; a slowing one also slows the thief.
class TowerBullet : public Component {
public:
    enum class EffectForEnemy { None = 0, Slow = 1 };

    /// Seconds of slow that a slowing projectile leaves behind.
    static constexpr float kSlowSeconds = 3;
    static constexpr float kEndFxScale = 3;

    // Wired by the projectile's recipe.
    Template startPs;
    Template trailPs;
    Template endPs;
    /// Not used.
    Template damagePopupTemplate;
    EffectForEnemy effector = EffectForEnemy::None;

    // Run-time state.
    Ref<SceneObject> StartFx;
    Ref<SceneObject> TrailFx;
    Ref<SceneObject> EndFx;
    bool IsHasStartFx = false;
    bool IsHasTrailFx = false;
    /// Not used.
    bool IsHasEndFx = false;
    Ref<::Enemy> Enemy;
    float Damage = 0;
    /// Units a second.
    float Speed = 0;
    /// Seconds of flight.
    float LifeTime = 0;
    bool Active = false;
    /// Launch angle in radians, for arcs.
    float Angle = 0;
    /// Seconds flown.
    float CurrentTime = 0;

    virtual void SetMove(float /*speed*/, float /*distance*/) {}
    virtual void SetActive(bool active);

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override;
    virtual void Move() {}

    /// Where the thief is aimed at now.
    Vec3 TargetPoint() const;
    /// Hurts the thief if it still exists and goes back to the pool.
    void Arrive();
    /// Puts the trail where the projectile is.
    void MoveTrail();
};
