/*
 * Finds an object's contact stream or adds one, so callers share it.
 */
#include "gameplay/player/TriggerStream.h"

TriggerStream& TriggerStream::Of(SceneObject& object) {
    if (const Ref<TriggerStream> stream = object.Get<TriggerStream>()) return *stream;
    return object.Add<TriggerStream>();
}
