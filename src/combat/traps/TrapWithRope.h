#pragma once

#include "combat/traps/TrapKinds.h"
#include "engine/scene/LayerMask.h"

class SphereCollider;

/// A weight that hangs from the ceiling on a rope, swinging, a little above the floor; a thief who walks under it is
/// knocked down. It finds its ceiling and floor when placed.
class TrapWithRope : public FallTrap {
public:
    Ref<SceneObject> mainObject;
    Ref<SceneObject> rope;
    Ref<::SphereCollider> sphereCollider;
    /// What counts as ceiling and floor.
    LayerMask layerMask;
    /// Units the trigger's centre stays above the weight.
    float errorPos = 0;
    /// Units the weight hangs above the floor.
    float heightFromFloor = 4;
    /// Degrees of the swing each way, about the forward axis.
    float rotation = 10;
    /// Seconds of one swing.
    float duration = 1.2f;
    float thicknessRope = 0.1f;
    /// Units of rope above the weight where no ceiling is found the first time it is placed.
    static constexpr float kRopeWithoutCeiling = 3;

    /// From ceiling to floor.
    float Distance() const { return glm::distance(_ceilPosition, _floorPosition); }
    float RopLength() const { return Distance() - heightFromFloor; }

    /// Hangs the weight: ceiling and floor from two rays, the rope between, the trigger at the weight, the swing.
    void Setup() override;

protected:
    void Fire(Enemy& enemy, Collider& other) override;

private:
    Vec3 _ceilPosition{0};
    Vec3 _floorPosition{0};
    Vec3 _mainObjectPosition{0};
    bool placed_ = false;
};
