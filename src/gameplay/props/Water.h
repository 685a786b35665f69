#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class BoxCollider;

/// A pond: any character's body going in or out splashes at the water's edge nearest to it.
class Water : public Component {
public:
    /// The splash, spawned from the pool.
    Template water;
    /// The water volume; the one on this object when not wired.
    Ref<BoxCollider> boxCollider;

    void Splash(Vec3 at);

protected:
    void OnCreated() override;
    void OnContact(Ref<Collider> other) override;
    void OnContactEnd(Ref<Collider> other) override;
};
