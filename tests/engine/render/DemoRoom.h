#pragma once

#include "engine/render/Camera.h"

/// A nursery of rounded shapes in the colours of the look: a room, a sofa, toys and a baby. For pictures and timings
/// of the renderer until the real models exist; delete it then.
namespace DemoRoom {

/// Builds it in the active scene and answers the camera that shows it.
Camera& Build();
int TriangleCount();

}  // namespace DemoRoom
