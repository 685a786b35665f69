#pragma once

#include "combat/towers/Tower.h"
#include "engine/scene/Template.h"

/// A tower that lobs its projectile in an arc onto its target.
class TowerThrow : public Tower {
public:
    void Init(const TowerData& data) override;
    void Attack(Vec3 point) override;
    void CallAnimation(bool isOn) override;
    /// The clip's event: one arc from the muzzle to the stored point, while there is a target.
    void Throw();

private:
    Vec3 _hitPoint{0};
    Template bullet_;
};

/// A tower that sends a beam to its target at once.
class TowerStraightWay : public Tower {
public:
    void Init(const TowerData& data) override;
    void Attack(Vec3 point) override;
    void CallAnimation(bool isOn) override;

private:
    Template bullet_;
};

/// A tower that never attacks: while the baby stands in range its bullets hurt by the tower's damage more.
class TowerBuff : public Tower {
public:
    void Buff(Ref<Player> player) override;
    void UnBuff(Ref<Player> player) override;
    void CallAnimation(bool isOn) override;
};
