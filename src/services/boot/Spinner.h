#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Vorlen {

/// Turns its object at a steady speed: the spinning icon of a loading view.
class Spinner : public Component {
public:
    /// Degrees a second about each axis, in game time.
    Vec3 rotationSpeed{0, 120, 0};

    void OnActivated() override;
    void OnFrame() override;

private:
    /// The angles it last set, added to rather than read back, so that no wrap of the read angles jolts it.
    Vec3 lastEulerAngles{0};
};

}  // namespace Vorlen
