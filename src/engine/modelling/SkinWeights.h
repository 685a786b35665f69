#pragma once

#include <vector>

#include "engine/modelling/Rig.h"
#include "engine/render/MeshData.h"

/// Binds a mesh to a rig by how near each vertex lies to each bone.
namespace SkinWeights {

/// Gives every vertex the (up to four) nearest deforming bones among `candidates` (all of them when empty),
/// weighted so that a bone twice as near pulls `2 ^ sharpness` times as hard. Weights add up to 1.
void Assign(MeshData& mesh, const Rig& rig, const std::vector<int>& candidates = {}, float sharpness = 6);

/// Binds the whole mesh to one bone, as a head or a shoe is.
void Rigid(MeshData& mesh, int bone);

}  // namespace SkinWeights
