#pragma once

#include "engine/scene/Component.h"

class Character;

/// The blob shadow under a character, shown and hidden by it.
class Shadow : public Component {
public:
    Ref<::Character> character;
    /// The blob sprite's object.
    Ref<SceneObject> spriteRenderer;
    Vec3 offset;
};
