#pragma once

#include <functional>

#include "engine/math/Math.h"
#include "engine/modelling/Field.h"
#include "engine/render/MeshData.h"

/// Flat marks laid onto the front of a shape: eyes, mouths, brows, stars on a jumper. Each is a disc seen from
/// +Z (the way a face looks), found on the surface by walking back from in front, and lifted a little off it so that
/// later layers lie on earlier ones. They are open meshes, meant to be drawn unlit.
namespace Decal {

/// Bends a point of the unit disc, to make a smile of a circle or a star of it.
using Warp = std::function<Vec2(Vec2 point)>;

/// A disc at `centre` (x, y on the front of the field) with half widths `radii`, `lift` units forward.
MeshData Disc(const Field& surface, Vec2 centre, Vec2 radii, float lift, const Warp& warp = {}, int rings = 2,
              int segments = 18);

/// A stroke on the surface along a bend through `from`, `middle` and `to`, thinner at its ends.
MeshData Stroke(const Field& surface, Vec2 from, Vec2 middle, Vec2 to, float radius, float lift = 0);

/// The point of the surface seen from straight in front at (x, y).
Vec3 OnFront(const Field& surface, Vec2 point);

}  // namespace Decal
