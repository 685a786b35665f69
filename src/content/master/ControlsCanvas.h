#pragma once

#include "engine/base/Ref.h"

class CanvasGroup;
class JumpJoystick;

namespace Quenda::Crandle {
class CanvasController;
}

/// The on-screen controls of a level: the look pad over the screen but its right edge, lowest, with the movement
/// stick at the bottom left and the jump button at the bottom right above it. Off until a level starts.
namespace ControlsCanvas {

/// Below the screens' canvas, so that the in-game buttons take their touches before the pad.
inline constexpr int kSortOrder = -10;

struct Controls {
    Ref<Quenda::Crandle::CanvasController> canvas;
    Ref<JumpJoystick> jump;
    /// On the stick and on the jump button, to fade them out while the controls are off.
    Ref<CanvasGroup> stickGroup;
    Ref<CanvasGroup> jumpGroup;
};

Controls Build();

}  // namespace ControlsCanvas
