/*
 * Reads a trackable's position from its anchor, unless a subclass overrides it.
 */
#include "gameplay/trackers/ITrackable.h"

#include "engine/scene/SceneObject.h"

Vec3 ITrackable::Position() {
    return Anchor().Position();
}
