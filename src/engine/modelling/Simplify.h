#pragma once

#include "engine/render/MeshData.h"

/// Fewer triangles for the same shape: edges are collapsed, cheapest first, for as long as every vertex that moves
/// stays within about `tolerance` units of the surface it came from (see `SimplifyMeasure`). A collapse moves one end
/// onto the other, so the vertices that are kept keep their place, normal, colour, texture point and skin as they were.
/// Flat stretches become a few big triangles and creases stay. No collapse turns a triangle over, pinches the surface
/// or makes an edge longer than `longestEdge`, which keeps the triangles small enough to bend with the bones and to
/// carry the occlusion and paint that are given to their corners. Edges of open meshes stay where they are. Blend
/// shapes are dropped: simplify before adding them.
namespace MeshEdit {

/// How far a collapse is taken to move the surface. `AreaAverage` averages the squared distances to the planes of the
/// triangles round it by their area, which suits meshes of even triangles such as meshed fields. `EveryTriangle`
/// adds them up, each triangle alike, so that no narrow strip, such as the rim of a disc, is moved past the
/// tolerance; it suits meshes made by hand.
enum class SimplifyMeasure { AreaAverage, EveryTriangle };

void Simplify(MeshData& mesh, float tolerance, float longestEdge,
              SimplifyMeasure measure = SimplifyMeasure::EveryTriangle);

/// The same for a mesh whose vertex colours carry baked shading: a vertex only goes where every vertex round it is
/// within `shadeTolerance` of its colour, in each channel, so flat stretches of one shade become big triangles and
/// rows stay where the shading changes.
void SimplifyShaded(MeshData& mesh, float tolerance, float longestEdge, float shadeTolerance);

}  // namespace MeshEdit
