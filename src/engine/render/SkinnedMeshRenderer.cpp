#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

void SkinnedMeshRenderer::BindToCurrentPose() {
    bindPoses.clear();
    const Mat4& meshToWorld = Object().WorldMatrix();
    for (const Ref<SceneObject>& bone : bones) {
        bindPoses.push_back(bone ? glm::inverse(bone->WorldMatrix()) * meshToWorld : Mat4(1));
    }
    deformedSignature_ = 0;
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

uint64_t SkinnedMeshRenderer::PoseSignature() const {
    // Transform versions change whenever a bone may have moved; mixing them with the weights names one pose.
    uint64_t signature = 1469598103934665603ull;
    const auto mix = [&signature](uint64_t value) { signature = (signature ^ value) * 1099511628211ull; };
    mix(Object().TransformVersion());
    for (const Ref<SceneObject>& bone : bones) mix(bone ? bone->TransformVersion() : 0);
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
    deformedSignature_ = signature;
    deformedFrom_ = mesh;

    const MeshData& source = mesh->Data();
    deformed_.positions = source.positions;
    deformed_.normals = source.normals;
    deformed_.colors = source.colors;
    deformed_.uvs = source.uvs;
    deformed_.indices = source.indices;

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

::Bounds SkinnedMeshRenderer::Bounds() const {
    const MeshData& shape = Deformed();
    if (shape.positions.empty()) return ::Bounds::Around(Object().Position(), Vec3(0));
    return shape.ComputeBounds();
}

const SkinnedMeshRenderer::BoneBoxes& SkinnedMeshRenderer::Boxes() const {
    // Bytes, not floats, compared: quicker, and a pose that differs only in the sign of a zero is merely made again.
    if (boxes_.from == mesh && boxes_.boneCount == bones.size() && boxes_.bindPoses.size() == bindPoses.size() &&
        (bindPoses.empty() ||
         std::memcmp(boxes_.bindPoses.data(), bindPoses.data(), bindPoses.size() * sizeof(Mat4)) == 0)) {
        return boxes_;
    }
    looseSignature_ = 0;
    boxes_.from = mesh;
    boxes_.bindPoses = bindPoses;
    boxes_.boneCount = bones.size();
    boxes_.usable = IsSkinned();
    boxes_.slack = 0;
    if (!boxes_.usable) return boxes_;
    const MeshData& source = mesh->Data();
    const size_t shapes = source.blendShapes.size();
    boxes_.bound.assign(bones.size(), ::Bounds::Empty());
    boxes_.unbound.assign(bones.size(), ::Bounds::Empty());
    boxes_.boundReach.assign(bones.size() * shapes, 0);
    boxes_.unboundReach.assign(bones.size() * shapes, 0);

    for (size_t v = 0; v < source.positions.size(); ++v) {
        const MeshData::Skin& skin = source.skin[v];
        float sum = 0;
        for (int i = 0; i < 4; ++i) {
            const float weight = skin.weights[i];
            if (weight == 0) continue;
            // A bent vertex lies among the places its bones alone would take it only when none pulls backwards.
            if (!(weight > 0)) {
                boxes_.usable = false;
                return boxes_;
            }
            sum += weight;
            const size_t bone = std::min<size_t>(skin.bones[i], bones.size() - 1);
            const Mat4& bind = bone < bindPoses.size() ? bindPoses[bone] : Mat4(1);
            boxes_.bound[bone].Include(Vec3(bind * Vec4(source.positions[v], 1)));
            boxes_.unbound[bone].Include(source.positions[v]);
            for (size_t s = 0; s < shapes; ++s) {
                const std::vector<Vec3>& deltas = source.blendShapes[s].positionDeltas;
                if (v >= deltas.size()) continue;
                float& boundReach = boxes_.boundReach[bone * shapes + s];
                float& unboundReach = boxes_.unboundReach[bone * shapes + s];
                boundReach = std::max(boundReach, glm::length(Vec3(bind * Vec4(deltas[v], 0))));
                unboundReach = std::max(unboundReach, glm::length(deltas[v]));
            }
        }
        if (!(sum > 0.5f && sum < 1.5f)) {
            boxes_.usable = false;
            return boxes_;
        }
        boxes_.slack = std::max(boxes_.slack, std::abs(sum - 1));
    }
    return boxes_;
}

::Bounds SkinnedMeshRenderer::LooseBounds() const {
    const BoneBoxes& boxes = Boxes();
    if (!boxes.usable) return Bounds();
    // Bones that have not moved since, with the same weights, give the same box.
    const uint64_t signature = PoseSignature();
    if (signature == looseSignature_) return loose_;
    const size_t shapes = mesh->Data().blendShapes.size();
    // Each bent vertex is a weighted mean of the places its bones carry it to, so it lies in the box around the
    // boxes that the bones carry, each grown by as far as the shape weights may push its vertices.
    ::Bounds loose = ::Bounds::Empty();
    for (size_t b = 0; b < bones.size(); ++b) {
        ::Bounds box = bones[b] ? boxes.bound[b] : boxes.unbound[b];
        if (box.min.x > box.max.x) continue;
        const std::vector<float>& reaches = bones[b] ? boxes.boundReach : boxes.unboundReach;
        float reach = 0;
        for (size_t s = 0; s < shapes && s < weights_.size(); ++s) {
            reach += std::abs(weights_[s] / 100) * reaches[b * shapes + s];
        }
        box.min -= Vec3(reach);
        box.max += Vec3(reach);
        const ::Bounds carried = box.Transformed(bones[b] ? bones[b]->WorldMatrix() : Object().WorldMatrix());
        loose.Include(carried.min);
        loose.Include(carried.max);
    }
    if (loose.min.x > loose.max.x) return Bounds();
    // Room for weights that do not quite make a whole, and for rounding.
    const Vec3 far = glm::max(glm::abs(loose.min), glm::abs(loose.max));
    const float farthest = std::max({far.x, far.y, far.z});
    const Vec3 margin((boxes.slack + 1e-4f) * farthest + 1e-4f);
    loose_ = {loose.min - margin, loose.max + margin};
    looseSignature_ = signature;
    return loose_;
}

RenderShape SkinnedMeshRenderer::Shape(const ViewPoint& /*view*/) const {
    return {nullptr, &Deformed(), Mat4(1)};
}
