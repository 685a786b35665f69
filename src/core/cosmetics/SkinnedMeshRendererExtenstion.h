#pragma once

#include <span>

#include "engine/base/Ref.h"
#include "engine/tween/Tween.h"

class SkinnedMeshRenderer;

namespace SkinnedMeshRendererExtenstion {

/// Tweens blend shape `index` from its weight now to `to` (0 to 100) over `seconds`. Killing the renderer's tweens
/// kills it.
Tween DOBlendShape(SkinnedMeshRenderer& mesh, int index, float to, float seconds);

/// The same for the parts of one body on a single tween: each part that has blend shape `index` goes from its own
/// weight when the tween starts, and takes on every frame the weight that a tween of its own would give it. The
/// first such part is the tween's target: killing its tweens kills it. None when no part has the shape.
Tween DOBlendShapes(std::span<const Ref<SkinnedMeshRenderer>> parts, int index, float to, float seconds);

}  // namespace SkinnedMeshRendererExtenstion
