#pragma once

#include "combat/traps/Trap.h"

/// Knocks the thief down for its fall time, or slides along with it first and knocks it down at the end.
class FallTrap : public Trap {
public:
    /// Seconds the slide takes.
    static constexpr float kSlipSeconds = 0.4f;

    bool isTrapSlipForward = false;
    /// Units.
    float slipLength = 0;

    virtual void GetEnemyFall(Ref<Enemy> enemy);
    virtual void SlipForward(Ref<Enemy> enemy);

protected:
    void Fire(Enemy& enemy, Collider& other) override;
};

/// Dazes the first thief who steps on it, then hurts it.
class StunTrap : public Trap {
public:
    virtual void GetEnemyStun(Ref<Enemy> enemy);

protected:
    void Fire(Enemy& enemy, Collider& other) override;
};

/// Snaps its two jaws shut on the thief, who limps away injured.
class BearTrap : public Trap {
public:
    /// Seconds the thief limps, whatever the catalog says.
    static constexpr float kInjureSeconds = 3;
    static constexpr float kCloseSeconds = 0.3f;

    Ref<SceneObject> saw1;
    Ref<SceneObject> saw2;
    /// Degrees about the jaws' own x when shut.
    float saw1Angle = 90;
    float saw2Angle = -90;

    void Close();

protected:
    void Fire(Enemy& enemy, Collider& other) override;
};
