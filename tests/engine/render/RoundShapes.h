#pragma once

#include "engine/math/Color.h"
#include "engine/render/MeshData.h"

/// Simple rounded meshes for pictures made in tests, until the modelling kit makes real ones.
namespace RoundShapes {

MeshData Sphere(float radius, int rings = 16, Color color = kWhite);
/// A box of half-size `half` whose edges are rounded by `radius`.
MeshData RoundedBox(Vec3 half, float radius, int steps = 6, Color color = kWhite);
/// A flat square on the XZ plane facing up, `size` across, with uvs from 0 to `tiles`.
MeshData Floor(float size, Color color = kWhite, float tiles = 1);
/// A flat square on the XY plane facing -Z, toward a camera that looks along +Z.
MeshData Card(float size, Color color = kWhite);

}  // namespace RoundShapes
