#pragma once

#include "engine/math/Math.h"

/// Something the warning sprite can follow.
class IWarningOwner {
public:
    virtual ~IWarningOwner() = default;

    /// Where the sprite is drawn, in world space.
    virtual Vec3 WarningPosition() = 0;
};
