#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>
#include <bit>
#include <cstring>

void SkinnedMeshRenderer::BindToCurrentPose() {
    bindPoses.clear();
    const Mat4& meshToWorld = Object().WorldMatrix();
    for (const Ref<SceneObject>& bone : bones) {
        bindPoses.push_back(bone ? glm::inverse(bone->WorldMatrix()) * meshToWorld : Mat4(1));
    }
    // The bones may stand where they stood when the caches were filled, yet the mesh now rests differently on them.
    deformedSignature_ = 0;
    cullingSignature_ = 0;
    reachesFrom_ = nullptr;
}

int SkinnedMeshRenderer::BlendShapeCount() const {
    return mesh ? static_cast<int>(mesh->Data().blendShapes.size()) : 0;
}

int SkinnedMeshRenderer::BlendShapeIndex(std::string_view name) const {
    for (int i = 0; i < BlendShapeCount(); ++i) {
        if (mesh->Data().blendShapes[i].name == name) return i;
    }
    return -1;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    return index >= 0 && index < static_cast<int>(weights_.size()) ? weights_[index] : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0) return;
    if (index >= static_cast<int>(weights_.size())) weights_.resize(index + 1, 0);
    weights_[index] = weight;
}

bool SkinnedMeshRenderer::IsSkinned() const {
    return !bones.empty() && mesh && mesh->Data().skin.size() == mesh->Data().positions.size();
}

uint64_t SkinnedMeshRenderer::PoseSignature(bool* allBones) const {
    // Transform versions change whenever a bone may have moved; mixing them with the weights names one pose.
    uint64_t signature = 1469598103934665603ull;
    const auto mix = [&signature](uint64_t value) { signature = (signature ^ value) * 1099511628211ull; };
    mix(Object().TransformVersion());
    bool all = true;
    for (const Ref<SceneObject>& bone : bones) {
        const SceneObject* alive = bone.Get();
        all = all && alive;
        mix(alive ? alive->TransformVersion() : 0);
    }
    if (allBones) *allBones = all;
    for (float weight : weights_) mix(std::bit_cast<uint32_t>(weight));
    mix(bindPoses.size());
    return signature | 1;
}

const MeshData& SkinnedMeshRenderer::Deformed() const {
    if (!mesh) {
        deformed_ = {};
        return deformed_;
    }
    const uint64_t signature = PoseSignature();
    if (signature == deformedSignature_ && deformedFrom_ == mesh) return deformed_;
    const MeshData& source = mesh->Data();
    // What bending leaves alone is taken once a mesh.
    if (deformedFrom_ != mesh) {
        deformed_.colors = source.colors;
        deformed_.uvs = source.uvs;
        deformed_.indices = source.indices;
    }
    deformedSignature_ = signature;
    deformedFrom_ = mesh;
    deformed_.positions = source.positions;
    deformed_.normals = source.normals;

    for (size_t s = 0; s < source.blendShapes.size() && s < weights_.size(); ++s) {
        const float k = weights_[s] / 100;
        if (k == 0) continue;
        const MeshData::BlendShape& shape = source.blendShapes[s];
        for (size_t v = 0; v < shape.positionDeltas.size() && v < deformed_.positions.size(); ++v) {
            deformed_.positions[v] += shape.positionDeltas[v] * k;
        }
        for (size_t v = 0; v < shape.normalDeltas.size() && v < deformed_.normals.size(); ++v) {
            deformed_.normals[v] += shape.normalDeltas[v] * k;
        }
    }

    if (!IsSkinned()) {
        const Mat4& world = Object().WorldMatrix();
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(world)));
        for (Vec3& p : deformed_.positions) p = world * Vec4(p, 1);
        for (Vec3& n : deformed_.normals) n = Normalized(normalMatrix * n);
        return deformed_;
    }

    std::vector<Mat4> palette(bones.size(), Object().WorldMatrix());
    for (size_t b = 0; b < bones.size(); ++b) {
        if (bones[b]) palette[b] = bones[b]->WorldMatrix() * (b < bindPoses.size() ? bindPoses[b] : Mat4(1));
    }
    for (size_t v = 0; v < deformed_.positions.size(); ++v) {
        const MeshData::Skin& skin = source.skin[v];
        Mat4 blended(0);
        for (int i = 0; i < 4; ++i) {
            if (skin.weights[i] == 0) continue;
            const size_t bone = std::min<size_t>(skin.bones[i], palette.size() - 1);
            blended += palette[bone] * skin.weights[i];
        }
        deformed_.positions[v] = blended * Vec4(deformed_.positions[v], 1);
        if (v < deformed_.normals.size()) deformed_.normals[v] = Normalized(glm::mat3(blended) * deformed_.normals[v]);
    }
    return deformed_;
}

const std::vector<SkinnedMeshRenderer::Reach>& SkinnedMeshRenderer::Reaches() const {
    if (reachesFrom_ == mesh && reaches_.size() == bones.size()) return reaches_;
    reachesFrom_ = mesh;
    reaches_.assign(bones.size(), {});
    const MeshData& source = mesh->Data();
    // Boxes first, in each bone's space, round every place the shapes can take a vertex to at weights from 0 to
    // 100, all of them at once included; then a ball round each box.
    std::vector<::Bounds> boxes(bones.size(), ::Bounds::Empty());
    for (size_t v = 0; v < source.positions.size(); ++v) {
        Vec3 low = source.positions[v];
        Vec3 high = low;
        for (const MeshData::BlendShape& shape : source.blendShapes) {
            if (v >= shape.positionDeltas.size()) continue;
            low += glm::min(shape.positionDeltas[v], Vec3(0));
            high += glm::max(shape.positionDeltas[v], Vec3(0));
        }
        const int corners = low == high ? 1 : 8;
        const MeshData::Skin& skin = source.skin[v];
        for (int i = 0; i < 4; ++i) {
            if (skin.weights[i] == 0) continue;
            const size_t bone = std::min<size_t>(skin.bones[i], bones.size() - 1);
            const Mat4& bind = bone < bindPoses.size() ? bindPoses[bone] : Mat4(1);
            for (int corner = 0; corner < corners; ++corner) {
                const Vec3 p{corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z};
                boxes[bone].Include(Vec3(bind * Vec4(p, 1)));
            }
        }
    }
    for (size_t b = 0; b < boxes.size(); ++b) {
        if (boxes[b].min.x > boxes[b].max.x) continue;
        reaches_[b] = {boxes[b].Center(), glm::length(boxes[b].Size()) / 2};
    }
    return reaches_;
}

::Bounds SkinnedMeshRenderer::CullingBounds() const {
    // Weights out of 0 to 100 would carry vertices past the balls.
    const bool weightsInRange = std::ranges::all_of(weights_, [](float w) { return w >= 0 && w <= 100; });
    if (!IsSkinned() || !weightsInRange) return Bounds();
    // One walk over the bones both names the pose and tells whether every bone is still there.
    bool allBones = false;
    const uint64_t signature = PoseSignature(&allBones);
    if (!allBones) return Bounds();
    const std::vector<Reach>& reaches = Reaches();
    // Bones that have not moved since, on the same mesh, give the same box.
    if (signature == cullingSignature_ && cullingFrom_ == mesh) return culling_;
    // A vertex is a weighted mean of its bones' moves of it, so it lies within the hull of their balls.
    ::Bounds box = ::Bounds::Empty();
    for (size_t b = 0; b < bones.size(); ++b) {
        if (reaches[b].radius < 0) continue;
        const Mat4& move = bones[b]->WorldMatrix();
        const Vec3 center = move * Vec4(reaches[b].center, 1);
        const float stretch =
            std::max({glm::length(Vec3(move[0])), glm::length(Vec3(move[1])), glm::length(Vec3(move[2]))});
        const Vec3 reach(reaches[b].radius * stretch);
        box.Include(center - reach);
        box.Include(center + reach);
    }
    if (box.min.x > box.max.x) return Bounds();
    culling_ = box;
    cullingSignature_ = signature;
    cullingFrom_ = mesh;
    return box;
}

::Bounds SkinnedMeshRenderer::Bounds() const {
    const MeshData& shape = Deformed();
    if (shape.positions.empty()) return ::Bounds::Around(Object().Position(), Vec3(0));
    return shape.ComputeBounds();
}

RenderShape SkinnedMeshRenderer::Shape(const ViewPoint& /*view*/) const {
    return {nullptr, &Deformed(), Mat4(1)};
}
