#include "gameplay/effects/OccludedObjectsFader.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/GameLayers.h"
#include "core/cosmetics/StandardShaderUtils.h"
#include "engine/physics/Collider.h"
#include "engine/render/LodGroup.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kInsideRadius = 0.2f;
/// Units a switched-off collider is grown by when the ray is tried against it: the ray runs to the player's face,
/// and a wing that only the body beside and below it stands behind hides the player all the same.
constexpr float kSwitchedOffMargin = 1;
/// Units round the eye within which a piece the camera passes through on purpose fades: its leaves or trim reach past
/// its box (a bush's crown stands more than half a unit over its box), and an eye among them sees nothing else.
constexpr float kAroundTheEye = 1;

bool IsFadable(const Material& material) {
    return material.ShaderName().starts_with("Universal");
}

bool DrawsItself(const SceneObject& object) {
    for (Component* component : object.Components()) {
        if (dynamic_cast<MeshRenderer*>(component) || dynamic_cast<LodGroup*>(component)) return true;
    }
    return false;
}

/// The object a collider stands for. Furniture keeps its boxes on bare children and its meshes under the piece
/// itself: a box with nothing drawn on it fades the nearest piece above it that draws.
SceneObject& DrawnOwner(SceneObject& hit) {
    for (Ref<SceneObject> object = &hit; object; object = object->Parent()) {
        if (DrawsItself(*object)) return *object;
    }
    return hit;
}

/// The object's own mesh renderers, and those of every level of its detail group: a piece that switches detail
/// while faded stays faded.
void CollectOwn(SceneObject& object, std::vector<Ref<Renderer>>& meshes) {
    for (Component* component : object.Components()) {
        if (auto* mesh = dynamic_cast<MeshRenderer*>(component)) meshes.emplace_back(mesh);
        if (auto* group = dynamic_cast<LodGroup*>(component)) {
            for (const LodGroup::Level& level : group->levels) {
                for (const Ref<Renderer>& renderer : level.renderers) {
                    if (auto* mesh = dynamic_cast<MeshRenderer*>(renderer.Get())) meshes.emplace_back(mesh);
                }
            }
        }
    }
}

/// The bent bodies of a figure, which hang on its bones below the object of its capsule.
std::vector<Ref<SkinnedMeshRenderer>> BodyOf(const SceneObject& figure) {
    std::vector<Ref<SkinnedMeshRenderer>> body;
    figure.CollectInChildren(body, Search::ActiveOnly);
    return body;
}

/// Whether the segment from `from` to `to` passes through the box, grown by `margin` units on every side.
bool SegmentMeetsBounds(Bounds box, Vec3 from, Vec3 to, float margin) {
    box.min -= Vec3(margin);
    box.max += Vec3(margin);
    const Vec3 along = to - from;
    float enter = 0;
    float leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(along[axis]) < 1e-6f) {
            if (from[axis] < box.min[axis] || from[axis] > box.max[axis]) return false;
            continue;
        }
        float near = (box.min[axis] - from[axis]) / along[axis];
        float far = (box.max[axis] - from[axis]) / along[axis];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return false;
    }
    return true;
}

/// Whether the segment from `from` to `to` passes within `margin` units of the box round the figure's drawn body,
/// which reaches well outside its capsule (a thief's arms, hat and belly).
bool SegmentMeetsFigure(const SceneObject& figure, Vec3 from, Vec3 to, float margin) {
    const std::vector<Ref<SkinnedMeshRenderer>> body = BodyOf(figure);
    if (body.empty()) return false;
    Bounds drawn = body.front()->Bounds();
    for (const Ref<SkinnedMeshRenderer>& part : body) {
        const Bounds bounds = part->Bounds();
        drawn.min = glm::min(drawn.min, bounds.min);
        drawn.max = glm::max(drawn.max, bounds.max);
    }
    return SegmentMeetsBounds(drawn, from, to, margin);
}

/// Whether the segment from `from` to `to` passes through the collider's box, turned and scaled with its object and
/// grown by `margin` units on every side.
bool SegmentMeetsBox(const Collider& collider, Vec3 from, Vec3 to, float margin) {
    const ColliderShape shape = collider.Shape();
    if (shape.kind != ColliderShape::Kind::Box) return false;
    const Mat4& toWorld = collider.Object().WorldMatrix();
    const Mat4 toLocal = glm::inverse(toWorld);
    const Vec3 start = Vec3(toLocal * Vec4(from, 1)) - collider.center.Get();
    const Vec3 along = Vec3(toLocal * Vec4(to, 1)) - collider.center.Get() - start;
    float enter = 0;
    float leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float scale = glm::length(Vec3(toWorld[axis]));
        const float half = shape.size[axis] / 2 + (scale > 1e-6f ? margin / scale : 0);
        if (std::abs(along[axis]) < 1e-6f) {
            if (std::abs(start[axis]) > half) return false;
            continue;
        }
        float near = (-half - start[axis]) / along[axis];
        float far = (half - start[axis]) / along[axis];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return false;
    }
    return true;
}

}  // namespace

std::vector<OccludedObjectsFader::Watched> OccludedObjectsFader::switchedOff_;

void OccludedObjectsFader::WatchSwitchedOff(Ref<Collider> collider, bool notAroundThePlayer) {
    if (!collider) return;
    std::erase_if(switchedOff_,
                  [&](const Watched& watched) { return !watched.collider || watched.collider == collider; });
    switchedOff_.push_back({collider, notAroundThePlayer});
}

void FadesInTheWay::OnStarted() {
    if (const Ref<Collider> shape = Get<Collider>()) {
        shape->SetEnabled(false);
        OccludedObjectsFader::WatchSwitchedOff(shape, true);
    }
}

void OccludedObjectsFader::OnCreated() {
    _raycastHit.assign(static_cast<size_t>(std::max(maxCheckColliderCount, 0)), {});
    _colliders.assign(static_cast<size_t>(std::max(maxCheckColliderCount, 0)), {});
}

void OccludedObjectsFader::OnPhysicsStep() {
    if (!PlayerTransform || Time::FrameCount() - _lastCheckedFrame < frameFrequency) return;
    Check();
}

void OccludedObjectsFader::Check() {
    _lastCheckedFrame = Time::FrameCount();
    _newMaterials.clear();
    CollectRenderers(FindOccluders());
    FadeOut();
    FadeBack();
    _oldMaterials = _newMaterials;
}

int OccludedObjectsFader::FindOccluders() {
    if (!PlayerTransform) return 0;
    const Vec3 from = PlayerTransform->Position();
    const Vec3 toward = Object().Position() - from;
    const float distance = glm::length(toward);
    const Physics::QueryRun run;
    int hits = 0;
    if (distance > 0) {
        hits = Physics::RaycastNonAlloc({from, toward / distance}, _raycastHit, distance, layerMask,
                                        QueryTriggers::Ignore);
    }
    // What the player stands inside comes first; the ray's hits fill the room that is left.
    int count = Physics::OverlapSphereNonAlloc(from, kInsideRadius, _colliders, layerMask, QueryTriggers::Ignore);
    // Then what the eye stands in or beside and passes through, which the ray may miss: the ball that keeps the
    // camera out of the rest lets it into these.
    const auto room = [&] { return count < static_cast<int>(_colliders.size()); };
    // A piece met by several of its boxes, as a plant by its leaves, takes the room of one: it fades the same
    // renderers whichever box it is listed by, and a plant beside the eye would otherwise leave no room for a wall on
    // the ray.
    const auto listed = [&](const Ref<Collider>& collider) {
        if (!collider) return true;
        const SceneObject* owner = &DrawnOwner(collider->Object());
        return std::any_of(_colliders.begin(), _colliders.begin() + count, [&](const Ref<Collider>& other) {
            return other == collider || (other && &DrawnOwner(other->Object()) == owner);
        });
    };
    for (const Ref<Collider>& near :
         Physics::OverlapSphere(Object().Position(), kAroundTheEye, layerMask, QueryTriggers::Ignore)) {
        if (!room()) break;
        if (near && near->Object().Tag() == Tags::kIgnoreCameraCollider && !listed(near)) _colliders[count++] = near;
    }
    for (int hit = 0; hit < hits && room(); ++hit) {
        if (!listed(_raycastHit[hit].collider)) _colliders[count++] = _raycastHit[hit].collider;
    }
    return AddSwitchedOff(from, Object().Position(), count);
}

int OccludedObjectsFader::AddSwitchedOff(Vec3 from, Vec3 to, int count) {
    std::erase_if(switchedOff_, [](const Watched& watched) { return !watched.collider; });
    for (const Watched& watched : switchedOff_) {
        if (count >= static_cast<int>(_colliders.size())) break;
        const Collider& shape = *watched.collider;
        if (shape.Enabled() || !shape.Object().IsActiveInHierarchy()) continue;
        if (watched.notAroundThePlayer && SegmentMeetsBox(shape, from, from, kInsideRadius)) continue;
        // A capsule stands for a figure, which is judged by what it draws.
        const bool meets = shape.Shape().kind == ColliderShape::Kind::Capsule
                               ? SegmentMeetsFigure(shape.Object(), from, to, kSwitchedOffMargin)
                               : SegmentMeetsBox(shape, from, to, kSwitchedOffMargin);
        if (meets) _colliders[count++] = watched.collider;
    }
    return count;
}

void OccludedObjectsFader::CollectRenderers(int occluders) {
    _newMeshes.clear();
    for (int index = 0; index < occluders; ++index) {
        const Ref<Collider>& occluder = _colliders[index];
        if (!occluder) continue;
        SceneObject& owner = DrawnOwner(occluder->Object());
        switch (meshDetectionType) {
            case MeshDetectionType::OnlyTheObjectThatHits: CollectOwn(owner, _newMeshes); break;
            case MeshDetectionType::IncludeChildren: {
                std::vector<Ref<MeshRenderer>> meshes;
                owner.CollectInChildren(meshes, Search::ActiveOnly);
                _newMeshes.insert(_newMeshes.end(), meshes.begin(), meshes.end());
                break;
            }
            default: throw std::out_of_range("meshDetectionType");
        }
        // A figure draws nothing on the object of its capsule: its body, bent by its bones, hangs below it.
        if (!DrawsItself(owner)) {
            const std::vector<Ref<SkinnedMeshRenderer>> body = BodyOf(owner);
            _newMeshes.insert(_newMeshes.end(), body.begin(), body.end());
        }
    }
}

void OccludedObjectsFader::FadeOut() {
    for (const Ref<Renderer>& mesh : _newMeshes) {
        if (!mesh) continue;
        for (const MaterialPtr& material : mesh->Materials()) {
            if (!material || !IsFadable(*material)) continue;
            const bool fadedBefore = _oldMaterials.contains(material);
            // See-through in its own right, such as a window: left alone.
            if (StandardShaderUtils::IsTransparency(*material) && !fadedBefore) continue;
            _newMaterials.insert(material);
            if (fadedBefore) continue;
            StandardShaderUtils::ChangeTransparency(*material, true);
            StopFade(material);
            fades_[material.get()] = FadeTo(material, minimalOpacity);
        }
    }
}

void OccludedObjectsFader::FadeBack() {
    for (const MaterialPtr& material : _oldMaterials) {
        if (!material || !IsFadable(*material) || _newMaterials.contains(material)) continue;
        StopFade(material);
        const std::weak_ptr<Material> weak = material;
        fades_[material.get()] = FadeTo(material, 1).OnComplete(Callback<>(this, [this, weak] {
            if (const MaterialPtr back = weak.lock()) {
                StandardShaderUtils::ChangeTransparency(*back, false);
                fades_.erase(back.get());
            }
        }));
    }
}

Tween OccludedObjectsFader::FadeTo(const MaterialPtr& material, float opacity) {
    const std::weak_ptr<Material> weak = material;
    return Tweens::To(
               this, [weak] { return weak.expired() ? 0.0f : weak.lock()->Color().a; },
               [weak](float a) {
                   if (const MaterialPtr live = weak.lock()) {
                       ::Color colour = live->Color();
                       colour.a = a;
                       live->SetColor(colour);
                   }
               },
               opacity, time)
        .SetEase(Ease::OutQuad);
}

void OccludedObjectsFader::StopFade(const MaterialPtr& material) {
    const auto running = fades_.find(material.get());
    if (running == fades_.end()) return;
    running->second.Kill();
    fades_.erase(running);
}
