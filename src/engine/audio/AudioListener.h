#pragma once

#include "engine/scene/Component.h"

/// The ears of the world, on the camera's object. The first one active and enabled hears; with none, the world is
/// heard from its origin, facing forward.
class AudioListener : public Component {
public:
    AudioListener();
};
