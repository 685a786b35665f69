#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

class Collider;

/// Passes on the trigger contacts of its object's colliders to whoever subscribes, so that what is not a component
/// can watch them. One a character, added on first use.
class TriggerStream : public Component {
public:
    Signal<Ref<Collider>> Entered;
    Signal<Ref<Collider>> Exited;

    /// The object's stream, added when it has none.
    static TriggerStream& Of(SceneObject& object);

    void OnContact(Ref<Collider> other) override { Entered.Raise(other); }
    void OnContactEnd(Ref<Collider> other) override { Exited.Raise(other); }
};
