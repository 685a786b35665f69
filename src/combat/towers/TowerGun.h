#pragma once

#include "combat/towers/Tower.h"
#include "engine/scene/Template.h"

/// A tower that shoots toy bullets at its target, on the beat of its operator's shoot clip.
class TowerGun : public Tower {
public:
    enum class TypeShoot { Riffle = 0, Gatling = 1, Sniper = 2, Robot = 3 };

    TypeShoot typeShoot = TypeShoot::Riffle;

    void Init(const TowerData& data) override;
    /// Stores the point and starts the shoot clip, timed so that one clip lasts one fire interval.
    void Attack(Vec3 point) override;
    void CallAnimation(bool isOn) override;
    /// The clip's event: one bullet from the muzzle to the stored point.
    virtual void Shoot();

    /// Seconds of the shoot clip of this kind.
    float ShootClipSeconds() const;

protected:
    /// Takes a bullet from the pool at `muzzle`, aimed at the target, dealing `damage`. Nothing without a target.
    void Release(SceneObject& muzzle, float damage);

    Vec3 _hitPoint{0};
    Template bullet_;
};

namespace Quenda {

/// The robot: two muzzles, each shot at half the damage. Its aiming part is turned further by `offsetAngle`, and
/// its ray runs along that part's up axis.
class TowerRobotGun : public TowerGun {
public:
    /// Not used.
    Ref<Animator> RobotAnimator;
    /// Degrees, about the aiming part's own axes.
    Vec3 offsetAngle{0};
    Ref<SceneObject> bulletSpawn1;

    void AimToTarget() override;
    void Raycast() override;
    void Shoot() override;
};

}  // namespace Quenda
