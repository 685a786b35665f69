#pragma once

#include "engine/tween/Tween.h"

class SkinnedMeshRenderer;

namespace SkinnedMeshRendererExtenstion {

/// Tweens blend shape `index` from its weight now to `to` (0 to 100) over `seconds`. Killing the renderer's tweens
/// kills it.
Tween DOBlendShape(SkinnedMeshRenderer& mesh, int index, float to, float seconds);

}  // namespace SkinnedMeshRendererExtenstion
