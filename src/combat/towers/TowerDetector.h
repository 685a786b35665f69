#pragma once

#include "engine/scene/Component.h"

class SphereCollider;
class Tower;

/// A tower's range: a trigger sphere on a child of the tower. It picks the attack tower's target and tells a buff
/// tower when the baby comes and goes. Outside play it keeps every tower idle.
class TowerDetector : public Component {
public:
    Ref<::Tower> tower;
    /// Its radius is the tower's range.
    Ref<SphereCollider> sphereCollider;

    void SetRange(float range);

protected:
    void OnContact(Ref<Collider> other) override;
    void OnContactStay(Ref<Collider> other) override;
    void OnContactEnd(Ref<Collider> other) override;

private:
    void Sense(Ref<Collider> other);
};
