#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Sequence.h"

class Collider;

/// A piece of behaviour on a scene object, made by `SceneObject::Add`. Its constructor cannot reach the object yet.
/// Operations may be called on a component that is inactive or not yet created.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *object_; }

    /// The first component of that class or interface on the same object, or none.
    template <class T>
    Ref<T> Get() const {
        return object_->Get<T>();
    }

    /// A disabled component gets no frame steps. Its sequences run on.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return enabled_ && object_->IsActiveInHierarchy(); }
    /// Whether `OnCreated` has run.
    bool IsCreated() const { return created_; }

    /// Runs the first step at once. Sequences stop when the object is deactivated, and none starts on an inactive one.
    SequenceHandle StartSequence(Sequence sequence);
    void StopAllSequences();

    /// When the object is first active in the hierarchy, whether or not the component is enabled.
    virtual void OnCreated() {}
    /// Each time it becomes both active and enabled.
    virtual void OnActivated() {}
    /// Once, before its first frame; never inside the call that spawned it.
    virtual void OnStarted() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    /// Each time it stops being active and enabled, destruction included.
    virtual void OnDeactivated() {}
    /// At destruction, if it was ever created. References to the objects going with it still work.
    virtual void OnDisposed() {}

    /// A collider on this object met `other`, and one of the two is a trigger.
    virtual void OnContact(Ref<Collider> /*other*/) {}
    virtual void OnContactStay(Ref<Collider> /*other*/) {}
    virtual void OnContactEnd(Ref<Collider> /*other*/) {}

    /// The game is being suspended (true) or goes on (false).
    virtual void OnAppPause(bool /*paused*/) {}

    /// Whether its class overrides any of the contact reports: the others need not be told.
    bool HearsContacts() const { return (steps_ & FrameSteps::kContacts) != 0; }
    bool HearsContactStay() const { return (steps_ & FrameSteps::kContactStay) != 0; }

private:
    friend class SceneObject;
    friend class LifeCycle;

    SceneObject* object_ = nullptr;
    uint8_t steps_ = 0;
    bool enabled_ = true;
    bool beingBuilt_ = false;
    bool created_ = false;
    bool activated_ = false;
    bool started_ = false;
    bool stepping_ = false;
    bool hostsSequences_ = false;
};
