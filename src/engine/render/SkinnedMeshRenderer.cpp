#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>
#include <bit>

#include "engine/base/RunStatic.h"

/// The bones of a skeleton as they stand: each one's move into the world and how far it stretches a length at most.
/// Every part of a body that the same bones move reads them here, read once a pose: a mark on each bone tells when
/// any of them, or anything above them, has moved since.
class BonePlaces {
public:
    struct Placed {
        Mat4 move{1};
        float stretch = 1;
    };

    /// Every bone is there.
    explicit BonePlaces(const std::vector<Ref<SceneObject>>& bones)
        : bones_(bones), marks_(std::make_unique<SceneObject::StaleMark[]>(bones.size())), placed_(bones.size()) {
        for (size_t b = 0; b < bones_.size(); ++b) {
            marks_[b].onSet = [](void* holder) { static_cast<BonePlaces*>(holder)->moved_ = true; };
            marks_[b].holder = this;
            bones_[b]->PutMark(marks_[b]);
        }
    }
    ~BonePlaces() {
        for (size_t b = 0; b < bones_.size(); ++b) {
            if (SceneObject* bone = bones_[b].Get()) bone->TakeMark(marks_[b]);
        }
    }
    BonePlaces(const BonePlaces&) = delete;
    BonePlaces& operator=(const BonePlaces&) = delete;

    /// The same bones in the same order, every one still there.
    bool Stands(const std::vector<Ref<SceneObject>>& bones) const {
        const auto same = [](const Ref<SceneObject>& a, const Ref<SceneObject>& b) {
            return a.Get() == b.Get() && a.Life() == b.Life();
        };
        if (bones.size() != bones_.size() || bones.empty() || !std::ranges::equal(bones, bones_, same)) return false;
        return std::ranges::all_of(bones_, [](const Ref<SceneObject>& bone) { return bool(bone); });
    }

    /// Reads the bones again where one may have moved.
    void Refresh() {
        if (!moved_) return;
        moved_ = false;
        // The marks come off before the bones are read, which leaves each fresh: any move after sets its mark again.
        for (size_t b = 0; b < bones_.size(); ++b) marks_[b].set = false;
        for (size_t b = 0; b < bones_.size(); ++b) {
            const Mat4& move = bones_[b]->WorldMatrix();
            placed_[b] = {
                move, std::max({glm::length(Vec3(move[0])), glm::length(Vec3(move[1])), glm::length(Vec3(move[2]))})};
        }
        pose_ = ++poses_;
    }

    const Placed& operator[](size_t bone) const { return placed_[bone]; }
    /// Names the places as last read, unlike those of any other pose or skeleton in the run.
    uint64_t Pose() const { return pose_; }

private:
    std::vector<Ref<SceneObject>> bones_;
    std::unique_ptr<SceneObject::StaleMark[]> marks_;
    std::vector<Placed> placed_;
    bool moved_ = true;
    uint64_t pose_ = 0;
    static inline uint64_t poses_ = 0;
};

namespace {

/// The skeletons read so far; those that no renderer holds any more drop out as the list is next searched.
RunStatic<std::vector<std::weak_ptr<BonePlaces>>> skeletons;

}  // namespace

void SkinnedMeshRenderer::BindToCurrentPose() {
    bindPoses.clear();
    const Mat4& meshToWorld = Object().WorldMatrix();
    for (const Ref<SceneObject>& bone : bones) {
        bindPoses.push_back(bone ? glm::inverse(bone->WorldMatrix()) * meshToWorld : Mat4(1));
    }
    // The bones may stand where they stood when the caches were filled, yet the mesh now rests differently on them.
    deformedSignature_ = 0;
    cullingPlaces_ = 0;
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

uint64_t SkinnedMeshRenderer::PoseSignature() const {
    // Transform versions change whenever a bone may have moved; mixing them with the weights names one pose.
    uint64_t signature = 1469598103934665603ull;
    const auto mix = [&signature](uint64_t value) { signature = (signature ^ value) * 1099511628211ull; };
    mix(Object().TransformVersion());
    for (const Ref<SceneObject>& bone : bones) {
        const SceneObject* alive = bone.Get();
        mix(alive ? alive->TransformVersion() : 0);
    }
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

const BonePlaces* SkinnedMeshRenderer::PlacesOfBones() const {
    if (!places_ || !places_->Stands(bones)) {
        places_ = nullptr;
        std::erase_if(*skeletons, [](const std::weak_ptr<BonePlaces>& held) { return held.expired(); });
        for (const std::weak_ptr<BonePlaces>& held : *skeletons) {
            if (std::shared_ptr<BonePlaces> other = held.lock(); other->Stands(bones)) {
                places_ = std::move(other);
                break;
            }
        }
        if (!places_) {
            if (!std::ranges::all_of(bones, [](const Ref<SceneObject>& bone) { return bool(bone); })) return nullptr;
            places_ = std::make_shared<BonePlaces>(bones);
            skeletons->push_back(places_);
        }
    }
    places_->Refresh();
    return places_.get();
}

::Bounds SkinnedMeshRenderer::CullingBounds() const {
    // Weights out of 0 to 100 would carry vertices past the balls.
    const bool weightsInRange = std::ranges::all_of(weights_, [](float w) { return w >= 0 && w <= 100; });
    if (!IsSkinned() || !weightsInRange) return Bounds();
    const BonePlaces* places = PlacesOfBones();
    if (!places) return Bounds();
    const std::vector<Reach>& reaches = Reaches();
    // Bones that have not moved since, on the same mesh and binding, give the same box.
    if (places->Pose() == cullingPlaces_ && cullingFrom_ == mesh && cullingBindPoses_ == bindPoses.size()) {
        return culling_;
    }
    // A vertex is a weighted mean of its bones' moves of it, so it lies within the hull of their balls.
    ::Bounds box = ::Bounds::Empty();
    for (size_t b = 0; b < bones.size(); ++b) {
        if (reaches[b].radius < 0) continue;
        const BonePlaces::Placed& placed = (*places)[b];
        const Vec3 center = placed.move * Vec4(reaches[b].center, 1);
        const Vec3 reach(reaches[b].radius * placed.stretch);
        box.Include(center - reach);
        box.Include(center + reach);
    }
    if (box.min.x > box.max.x) return Bounds();
    culling_ = box;
    cullingPlaces_ = places->Pose();
    cullingBindPoses_ = bindPoses.size();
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
