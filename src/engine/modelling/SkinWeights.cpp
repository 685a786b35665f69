/*
 * Skins a mesh from plain distances. `Assign` measures each vertex against the usable bones, keeps
 * the nearest few and turns their distances into shares of one whole, while `Rigid` hands every
 * vertex the same entry. Both replace the skin that was there with one entry per position, so
 * positions added later have none.
 */
#include "engine/modelling/SkinWeights.h"

#include <stdexcept>

namespace SkinWeights {

namespace {

float DistanceToBone(Vec3 p, const Rig::Bone& bone) {
    const Vec3 axis = bone.tip - bone.bindPosition;
    const float lengthSquared = glm::dot(axis, axis);
    // A bone whose tip lies on its start has no axis to project onto, so it is measured as a
    // point.
    const float h = lengthSquared > 0 ? Clamp01(glm::dot(p - bone.bindPosition, axis) / lengthSquared) : 0;
    return glm::distance(p, bone.bindPosition + axis * h);
}

}  // namespace

void Assign(MeshData& mesh, const Rig& rig, const std::vector<int>& candidates, float sharpness) {
    std::vector<int> bones;
    for (int i = 0; i < rig.BoneCount(); ++i) {
        const bool asked = candidates.empty() || std::ranges::find(candidates, i) != candidates.end();
        if (asked && rig[i].deforms) bones.push_back(i);
    }
    if (bones.empty()) throw std::invalid_argument("Skin needs at least one bone that deforms");
    if (rig.BoneCount() > 256) throw std::invalid_argument("Skin indexes at most 256 bones");

    mesh.skin.assign(mesh.positions.size(), {});
    std::vector<std::pair<float, int>> nearest;
    for (size_t v = 0; v < mesh.positions.size(); ++v) {
        nearest.clear();
        for (int bone : bones) nearest.emplace_back(DistanceToBone(mesh.positions[v], rig[bone]), bone);
        const size_t kept = std::min<size_t>(4, nearest.size());
        // Pairs compare by distance and then by index, so of two bones equally far the lower index
        // comes first.
        std::partial_sort(nearest.begin(), nearest.begin() + static_cast<long>(kept), nearest.end());

        // Relative to the nearest, so that a vertex on a bone does not divide by zero.
        const float closest = std::max(nearest[0].first, 1e-3f);
        MeshData::Skin skin;
        skin.weights = Vec4(0);
        float total = 0;
        for (size_t k = 0; k < kept; ++k) {
            // With a sharpness of 6, bones 1 and 2 units away get 1 and 1/64, which become 64/65
            // and 1/65 once divided by the total.
            const float weight = std::pow(closest / std::max(nearest[k].first, 1e-3f), sharpness);
            skin.bones[k] = static_cast<uint8_t>(nearest[k].second);
            skin.weights[static_cast<int>(k)] = weight;
            total += weight;
        }
        skin.weights /= total;
        mesh.skin[v] = skin;
    }
}

void Rigid(MeshData& mesh, int bone) {
    MeshData::Skin skin;
    skin.bones[0] = static_cast<uint8_t>(bone);
    mesh.skin.assign(mesh.positions.size(), skin);
}

}  // namespace SkinWeights
