#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class Enemy;

/// The baby's pooled bullet. It flies to the point that was aimed at and, when its flight time is up, hurts the
/// thief that was aimed at, wherever that one has gone meanwhile; then it goes back to the pool.
class Bullet : public Component {
public:
    Bullet();

    /// Whether any bullet stands on an active object of the kept objects or an open scene, as a search of the
    /// scenes would find it, without walking them.
    static bool AnyActive();

    /// Not used.
    Ref<SceneObject> parentPs;
    Template projectileParticle;
    Template impactParticle;
    Template muzzleParticle;

    Ref<SceneObject> StartFx;
    Ref<SceneObject> TrailFx;
    Ref<SceneObject> EndFx;
    bool IsHasStartFx = false;
    bool IsHasTrailFx = false;
    bool IsHasEndFx = false;

    /// The thief to hurt; none for a shot at nothing.
    Ref<::Enemy> Enemy;
    float Damage = 0;
    /// Units a second.
    float Speed = 0;
    /// Seconds of flight left.
    float LifeTime = 0;
    bool Active = false;
    float CurrentTime = 0;

    Vec3 Target() const { return target_; }
    void SetTarget(Vec3 point) { target_ = point; }
    void SetTarget(Ref<::Enemy> enemy) { Enemy = enemy; }
    void SetDamage(float damage) { Damage = damage; }
    float GetLifeTime() const { return LifeTime; }
    /// Flies for `distance` at `speed`.
    void SetMove(float speed, float distance);
    void SetActive(bool active);

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnFrame() override;
    void OnDeactivated() override;

private:
    Vec3 target_;
};
