#pragma once

namespace Quenda::Crandle {
class CanvasController;
}

/// The on-screen controls of a level: the look pad over the screen but its right edge, lowest, with the movement
/// stick at the bottom left and the jump button at the bottom right above it. Off until a level starts.
namespace ControlsCanvas {

/// Below the screens' canvas, so that the in-game buttons take their touches before the pad.
inline constexpr int kSortOrder = -10;

Quenda::Crandle::CanvasController& Build();

}  // namespace ControlsCanvas
