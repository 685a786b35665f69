/*
 * Turns changes of flags into component callbacks. Admit, UpdateTree and BuildScope lead to
 * Update, which compares a component's recorded state with its current flags and runs the
 * difference. A component activated for the first time queues for RunStarts, which puts it on the
 * lists that the physics and frame runs walk. Destruction deactivates, disposes and ends lives at
 * once, but the memory waits in `remains`, as a destroyed object's own step may still be on the
 * call stack.
 */
#include "engine/scene/LifeCycle.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/base/ActiveList.h"
#include "engine/base/Faults.h"
#include "engine/base/RunStatic.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace {

struct State {
    int buildDepth = 0;
    std::vector<Ref<Component>> beingBuilt;
    std::vector<Ref<Component>> unstarted;
    ActiveList<Component> physicsSteps;
    ActiveList<Component> frames;
    ActiveList<Component> lateFrames;
    /// A stack, since the steps it is walked for may activate further trees.
    std::vector<Component*> changed;
    std::vector<Ref<SceneObject>> doomed;
    /// Destroyed, but possibly still executing.
    std::vector<std::unique_ptr<SceneObject>> remains;
};

RunStatic<State> state;

void Call(Component& component, void (Component::*step)()) {
    Faults::Guard(typeid(component), [&] { (component.*step)(); });
}

}  // namespace

LifeCycle::BuildScope::BuildScope() {
    ++state->buildDepth;
}

LifeCycle::BuildScope::~BuildScope() {
    if (--state->buildDepth > 0) return;
    // Taken out first, since an OnCreated below may open a scope of its own, which fills and
    // empties the shared list while this one is walked.
    const std::vector<Ref<Component>> built = std::exchange(state->beingBuilt, {});
    // All are released before the first is updated, so that an OnCreated which touches a later
    // component of the batch takes effect at once.
    for (const Ref<Component>& component : built) {
        if (component) component->beingBuilt_ = false;
    }
    for (const Ref<Component>& component : built) {
        if (component) Update(*component);
    }
}

void LifeCycle::Admit(Component& component) {
    if (!component.object_->Life().IsAlive()) return component.EndLife();
    if (state->buildDepth == 0) return Update(component);
    component.beingBuilt_ = true;
    state->beingBuilt.emplace_back(component);
}

// Works from the flags as they stand, not from what changed, so a repeated call runs no callback
// twice. A call turned away by `beingBuilt_` is made up for once that flag is cleared.
void LifeCycle::Update(Component& component) {
    if (component.beingBuilt_) return;
    if (!component.created_ && component.object_->activeInHierarchy_) {
        component.created_ = true;
        // Nothing it does may activate it before `OnCreated` has returned.
        component.beingBuilt_ = true;
        Call(component, &Component::OnCreated);
        component.beingBuilt_ = false;
    }
    if (!component.object_->activeInHierarchy_) component.StopAllSequences();

    const bool activated = component.IsActiveAndEnabled();
    if (component.activated_ == activated) return;
    // Recorded before the callback, so that an OnActivated which disables its own component gets a
    // nested OnDeactivated instead of having the change missed.
    component.activated_ = activated;
    if (activated && !component.started_) state->unstarted.emplace_back(component);
    SetStepping(component, activated && component.started_);
    Call(component, activated ? &Component::OnActivated : &Component::OnDeactivated);
}

// Settles the flags of the whole tree before the first callback. Nested calls use the stretch
// above their own `first`: with 3 entries pending, a callback that activates a tree of 2
// components walks entries 3 and 4, then cuts the stack back to 3.
void LifeCycle::UpdateTree(SceneObject& root) {
    std::vector<Component*>& changed = state->changed;
    const size_t first = changed.size();
    UpdateActiveFlags(root);
    for (size_t i = first, end = changed.size(); i < end; ++i) Update(*changed[i]);
    changed.resize(first);
}

void LifeCycle::UpdateActiveFlags(SceneObject& object) {
    const bool active = object.active_ && !object.destroyed_ && (!object.parent_ || object.parent_->activeInHierarchy_);
    // Children depend on this flag alone from above, so where it stays the same the subtree needs
    // no visit.
    if (object.activeInHierarchy_ == active) return;
    object.activeInHierarchy_ = active;
    for (Component* component : object.components_) {
        if (!active) component->StopAllSequences();
        state->changed.push_back(component);
    }
    for (SceneObject* child : object.children_) UpdateActiveFlags(*child);
}

void LifeCycle::SetStepping(Component& component, bool stepping) {
    // The early return keeps a component from being added to a list twice.
    if (std::exchange(component.stepping_, stepping) == stepping) return;
    const auto update = [&](uint8_t step, ActiveList<Component>& list) {
        if (component.steps_ & step) stepping ? list.Add(&component) : list.Remove(&component);
    };
    update(FrameSteps::kPhysics, state->physicsSteps);
    update(FrameSteps::kFrame, state->frames);
    update(FrameSteps::kLateFrame, state->lateFrames);
}

void LifeCycle::DestroyLater(SceneObject& object) {
    state->doomed.emplace_back(object);
}

// The order matters: setting `destroyed_` makes UpdateTree see the tree as inactive, OnDisposed
// then runs while references still work, and only afterwards do the lives end.
void LifeCycle::DestroyNow(SceneObject& object) {
    if (std::exchange(object.destroyed_, true)) return;
    UpdateTree(object);
    Dispose(object);
    EndLives(object);

    // An ancestor that one of its steps destroyed has taken it along.
    if (object.parent_ && !object.parent_->Life().IsAlive()) return;
    // Scene, sibling list and position are all read before `parent_` is cleared.
    object.scene_ = &object.OwningScene();
    std::erase(object.Siblings(), &object);
    object.SetLocalPosition(object.Position());
    object.parent_ = nullptr;
    state->remains.emplace_back(&object);
}

void LifeCycle::Dispose(SceneObject& object) {
    object.destroyed_ = true;
    // Walked by index, and the children below from a copy, because OnDisposed may change either
    // list. The parent check skips a child that was moved or destroyed meanwhile.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        if (std::exchange(component.created_, false)) Call(component, &Component::OnDisposed);
    }
    for (SceneObject* child : std::vector(object.children_)) {
        if (child->parent_ == &object) Dispose(*child);
    }
}

void LifeCycle::EndLives(SceneObject& root) {
    root.destroyed_ = true;
    root.EndLife();
    for (Component* component : root.components_) component->EndLife();
    for (SceneObject* child : root.children_) EndLives(*child);
}

void LifeCycle::RunStarts() {
    std::vector<Ref<Component>>& unstarted = state->unstarted;
    // Walked by index, as OnStarted may activate more components, which join the list and start in
    // this same run. One deactivated before its turn is dropped here and queues again when next
    // activated.
    for (size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i].Get();
        if (!component || !component->activated_ || component->started_) continue;
        component->started_ = true;
        // Done before the call: if OnStarted disables the component, Update takes it off the lists
        // again, and nothing afterwards puts it back.
        SetStepping(*component, true);
        Call(*component, &Component::OnStarted);
    }
    unstarted.clear();
}

void LifeCycle::RunPhysicsSteps() {
    state->physicsSteps.ForEach([](Component& component) { Call(component, &Component::OnPhysicsStep); });
}

void LifeCycle::RunFrames() {
    state->frames.ForEach([](Component& component) { Call(component, &Component::OnFrame); });
}

void LifeCycle::RunLateFrames() {
    state->lateFrames.ForEach([](Component& component) { Call(component, &Component::OnLateFrame); });
}

void LifeCycle::NotifyAppPause(bool paused) {
    for (const Ref<Component>& component : Scenes::FindAll<Component>()) {
        // The list was made beforehand, so an earlier callback may have destroyed or disabled this
        // one.
        if (!component || !component->activated_) continue;
        Faults::Guard(typeid(*component), [&] { component->OnAppPause(paused); });
    }
}

void LifeCycle::FinishFrame() {
    std::vector<Ref<SceneObject>>& doomed = state->doomed;
    // Walked by index, so that objects doomed by these destructions go in the same pass.
    for (size_t i = 0; i < doomed.size(); ++i) {
        if (SceneObject* object = doomed[i].Get()) DestroyNow(*object);
    }
    doomed.clear();
    state->remains.clear();
}

size_t LifeCycle::RemainCount() {
    return state->remains.size();
}

void LifeCycle::FreeRemainsAfter(size_t count) {
    // Taken out first: freeing one may destroy others, which join the list.
    std::vector<std::unique_ptr<SceneObject>> freed;
    // With `count` 2 and 5 remains, entries 2 to 4 are moved out and freed. Whatever joins during
    // the freeing stays for a later call.
    for (size_t i = count; i < state->remains.size(); ++i) freed.push_back(std::move(state->remains[i]));
    state->remains.resize(std::min(count, state->remains.size()));
    freed.clear();
}
