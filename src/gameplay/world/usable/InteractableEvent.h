#pragma once

#include "engine/base/Signal.h"

class Interactor;
class SceneObject;

/// News from the characters' sensors: an object in reach and in sight became usable for one character, or stopped
/// being usable. Every usable object and every toy carrier listens, and picks out the news that concerns it.
class InteractableEvent {
public:
    struct Args {
        /// The sensor that sensed the object.
        Ref<Interactor> Caller;
        /// The object's own scene object.
        Ref<SceneObject> Receiver;
    };

    inline static Signal<Args> OnInteractable;
    inline static Signal<Args> OnInteractableEnded;

    /// Forgets every listener; for the start of a run.
    static void ResetStatic();
};
