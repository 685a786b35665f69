/*
 * Tells whether the thief behind a hit collider can still be shot, and where it is.
 */
#include "combat/guns/HitBox.h"

#include "combat/characters/Enemy.h"

bool HitBox::CanShoot() const {
    return enemy && enemy->IsAlive();
}

Ref<SceneObject> HitBox::EnemyTransform() const {
    return enemy ? Ref<SceneObject>(&enemy->Object()) : Ref<SceneObject>();
}

// Needs enemy to be set.
Vec3 HitBox::EnemyPosition() const {
    return enemy->Object().Position();
}
