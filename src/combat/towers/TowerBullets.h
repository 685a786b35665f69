#pragma once

#include "combat/towers/TowerBullet.h"

class ParticleSystem;

/// A toy bullet: straight to the thief at its speed, never past it.
class TowerBulletGun : public TowerBullet {
public:
    void SetMove(float speed, float distance) override;

protected:
    void Move() override;
};

/// A beam that reaches from the muzzle to the thief for as long as the shot would fly.
class TowerBulletStraightWay : public TowerBullet {
public:
    /// A beam this long is drawn at this scale over 3.5.
    static constexpr float kBeamUnitLength = 15;
    static constexpr float kBeamScale = 3.5f;

    /// Shown while the beam is on.
    Ref<ParticleSystem> ps;

    void SetMove(float speed, float distance) override;
    void SetActive(bool active) override;

protected:
    void Move() override;

private:
    float _distance = 0;
};

/// A lobbed projectile: a ballistic arc that comes down on the thief where it stands when the arc ends.
class TowerBulletThrow : public TowerBullet {
public:
    /// Not used: the arc is worked out with 9.8.
    static constexpr float Gravity = 9.8f;

    /// Launch angle, degrees.
    float angle = 30;

    /// Where the arc starts; set before `SetMove`.
    void SetStartPosition(Vec3 position) { _startPos = position; }
    /// `speed` is the height of the target over the launch, `distance` the straight way there.
    void SetMove(float speed, float distance) override;

protected:
    void Move() override;

private:
    Vec3 _startPos{0};
    float _upTime = 0;
    float _downTime = 0;
    float _maxHeight = 0;
};
