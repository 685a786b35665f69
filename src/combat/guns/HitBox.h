#pragma once

#include "engine/scene/Component.h"

class Enemy;

/// A part of a thief's body that bullets hit, on a collider of the hit-box layer.
class HitBox : public Component {
public:
    Ref<Enemy> enemy;

    /// The thief is alive.
    bool CanShoot() const;
    Ref<SceneObject> EnemyTransform() const;
    Vec3 EnemyPosition() const;
};
