#pragma once

#include <functional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/MeshData.h"

/// Closed meshes made directly, without a field: what props are built of. Positions and normals only.
namespace Shapes {

/// `segments` rows of quads go round each rounded edge; the flat sides get as few as their length needs.
MeshData RoundedBox(Vec3 centre, Vec3 halfSize, float radius, int segments = 2);

/// `rings` from pole to pole, twice as many quads round.
MeshData Ellipsoid(Vec3 centre, Vec3 radii, int rings = 8);

/// A profile of (radius, height) points turned round the upright axis through `base`. A profile that starts and
/// ends on the axis gives a closed mesh. `smoothing` rounds its corners that many times.
MeshData Lathe(Vec3 base, std::vector<Vec2> profile, int segments = 20, int smoothing = 2);

/// A tube along `curve` (t from 0 to 1), `radius` thick at t, with rounded closed ends.
MeshData Tube(const std::function<Vec3(float t)>& curve, const std::function<float(float t)>& radius,
              int lengthSegments = 12, int sides = 6);

/// A radius that stays the same along a tube.
inline std::function<float(float)> Constant(float radius) {
    return [radius](float) { return radius; };
}

/// A radius that is fullest in the middle of a tube and thinner at its ends, as brush strokes are.
inline std::function<float(float)> Stroke(float radius) {
    return [radius](float t) { return radius * (0.45f + 0.55f * std::sin(t * kPi)); };
}

}  // namespace Shapes
