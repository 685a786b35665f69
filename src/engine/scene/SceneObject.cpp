/*
 * Implements the nodes of a scene's tree: ownership, order among siblings, transforms and the
 * attaching of components. Local position, rotation and scale are what is stored. The world
 * transform is a cache that a setter marks stale down the subtree, and that the next read rebuilds
 * from the parent chain. World setters convert into the parent's space and then go through the
 * local ones. Activation and destruction are handed to LifeCycle, which has to hear of each change
 * of the tree's shape.
 */
#include "engine/scene/SceneObject.h"

#include <stdexcept>

#include "engine/scene/Component.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/Scene.h"

namespace {

/// Leaves alone the axes on which the divisor has shrunk to nothing.
Vec3 DivideScale(Vec3 value, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(scale[axis]) > 1e-8f) value[axis] /= scale[axis];
    }
    return value;
}

}  // namespace

SceneObject& SceneObject::Create(std::string name) {
    return Scenes::SpawnTarget().AddRoot(std::move(name));
}

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

// Deletes the whole subtree, components before children. A child does not take itself out of its
// parent's list here, since the parent's own loop may be walking that list.
SceneObject::~SceneObject() {
    for (const Component* component : components_) delete component;
    for (const SceneObject* child : children_) delete child;
}

void SceneObject::SetActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    LifeCycle::UpdateTree(*this);
}

void SceneObject::Destroy() {
    LifeCycle::DestroyLater(*this);
}

void SceneObject::DestroyNow() {
    LifeCycle::DestroyNow(*this);
}

SceneObject& SceneObject::AddChild(std::string name, Vec3 localPosition) {
    SceneObject& child = *children_.emplace_back(new SceneObject(std::move(name)));
    child.parent_ = this;
    // The child's own flag starts out true, so its state in the hierarchy is simply that of its
    // parent.
    child.activeInHierarchy_ = activeInHierarchy_;
    child.localPosition_ = localPosition;
    if (!Life().IsAlive()) LifeCycle::EndLives(child);
    return child;
}

SceneObject& SceneObject::Root() {
    return parent_ ? parent_->Root() : *this;
}

Scene& SceneObject::OwningScene() const {
    return parent_ ? parent_->OwningScene() : *scene_;
}

Ref<SceneObject> SceneObject::Find(std::string_view name) const {
    for (SceneObject* child : children_) {
        if (child->name_ == name) return child;
        if (const Ref<SceneObject> found = child->Find(name)) return found;
    }
    return {};
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsUnder(ancestor));
}

void SceneObject::SetParent(Ref<SceneObject> parent, bool keepWorldTransform) {
    // A root given no parent returns here as well, both pointers being null.
    if (destroyed_ || parent.Get() == parent_) return;
    if (parent && parent->IsUnder(*this)) throw std::logic_error(name_ + " cannot hang under itself");

    // Must be read before the parent changes, or it would be worked out from the new one. Reading
    // it also clears the stale flag, so that MarkWorldStale below does reach the marks and the
    // descendants.
    const WorldTransform before = World();
    // Found through the old parent while there still is one: Siblings() needs it if the object
    // becomes a root, and a child's own scene_ may be out of date.
    scene_ = &OwningScene();
    // Siblings() follows parent_, so this is the old list and the call after the assignment gives
    // the new one.
    std::erase(Siblings(), this);
    parent_ = parent.Get();
    Siblings().push_back(this);
    MarkWorldStale();
    if (keepWorldTransform) {
        SetPosition(before.matrix[3]);
        SetRotation(before.rotation);
        // A world scale of 6 under a parent scaled by 2 becomes a local 3. On an axis where the
        // parent's scale is about 0, the world value is kept as the local one.
        SetLocalScale(parent_ ? DivideScale(before.scale, parent_->WorldScale()) : before.scale);
    }
    LifeCycle::UpdateTree(*this);
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (destroyed_) return;
    std::vector<SceneObject*>& siblings = Siblings();
    std::erase(siblings, this);
    // Clamped against the list without this object: of four siblings three remain, so index 10
    // becomes 3, the end, and a negative index becomes 0.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return parent_ ? parent_->children_ : scene_->roots_;
}

void SceneObject::SetLocalPosition(Vec3 position) {
    localPosition_ = position;
    MarkWorldStale();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    localRotation_ = glm::normalize(rotation);
    MarkWorldStale();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    localScale_ = scale;
    MarkWorldStale();
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->PointToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    // World rotation is parent times local, so the parent's is undone from the left. The conjugate
    // is the inverse only for unit quaternions, which SetLocalRotation keeps by normalizing.
    SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

void SceneObject::SetForward(Vec3 direction, Vec3 up) {
    if (Normalized(direction) != Vec3(0)) SetRotation(LookAlong(direction, up));
}

// Undoes one level at a time from the root down: position, then rotation, then scale. With
// position 10, scale 2 and no rotation, a world x of 14 gives (14 - 10) / 2 = 2. Unlike inverting
// the world matrix, this still works when a scale is 0.
Vec3 SceneObject::PointToLocal(Vec3 world) const {
    const Vec3 inParent = parent_ ? parent_->PointToLocal(world) : world;
    return DivideScale(glm::conjugate(localRotation_) * (inParent - localPosition_), localScale_);
}

void SceneObject::RefreshWorld() const {
    // The version counts rebuilds, not changes: several moves between two reads raise it by one.
    world_ = {ComposeMatrix(localPosition_, localRotation_, localScale_), localRotation_, localScale_,
              world_.version + 1};
    if (parent_) {
        const WorldTransform& above = parent_->World();
        world_.matrix = above.matrix * world_.matrix;
        world_.rotation = above.rotation * localRotation_;
        world_.scale *= above.scale;
    }
    worldIsStale_ = false;
}

void SceneObject::MarkWorldStale() {
    // Everything under a stale object is stale already.
    if (worldIsStale_) return;
    worldIsStale_ = true;
    // Skipped while the object is stale, so a holder that clears its mark must also read the
    // transform, or it will miss the next move. `next` is read after the callback, which therefore
    // must not change the list.
    for (StaleMark* mark = marks_; mark; mark = mark->next) {
        if (!mark->set && mark->onSet) mark->onSet(mark->holder);
        mark->set = true;
    }
    for (SceneObject* child : children_) child->MarkWorldStale();
}

void SceneObject::PutMark(StaleMark& mark) {
    mark.set = true;
    mark.next = marks_;
    marks_ = &mark;
}

void SceneObject::TakeMark(StaleMark& mark) {
    // Walks the links rather than the marks, so that the first one is unlinked like the others. A
    // mark that is not in the list leaves it as it was.
    for (StaleMark** at = &marks_; *at; at = &(*at)->next) {
        if (*at == &mark) {
            *at = mark.next;
            break;
        }
    }
    mark.next = nullptr;
}

void SceneObject::Attach(Component* component, uint8_t steps) {
    component->object_ = this;
    component->steps_ = steps;
    components_.push_back(component);
    // Comes last because the component may be activated at once, and by then needs its object and
    // its place in the list.
    LifeCycle::Admit(*component);
}
