#pragma once

#include "engine/math/Math.h"

class RectTransform;
class SceneObject;

/// What size elements would like, for layout groups and size fitters.
namespace LayoutSizes {

/// Asked of its layout element, else of its layout group, else of its graphic (a label's text, an image's
/// picture), else its size as it is. `width` bounds text that wraps.
Vec2 Preferred(const RectTransform& rect, float width = kInfinity);
/// The smallest it can be: its layout element's minimum, else nothing.
Vec2 Minimum(const RectTransform& rect);
/// Its layout element's flexible shares, else none.
Vec2 Flexible(const RectTransform& rect);
/// Active and not ignoring layout.
bool TakesPart(const SceneObject& object);

}  // namespace LayoutSizes
