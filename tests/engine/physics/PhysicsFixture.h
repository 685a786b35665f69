#pragma once

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

/// Writes down every contact report its object gets, as "enter other", "stay other" or "exit other".
class ContactLog : public Component {
public:
    std::vector<std::string> entries;
    std::function<void(Ref<Collider>)> whenEntered;

    void OnContact(Ref<Collider> other) override {
        entries.push_back("enter " + other->Object().Name());
        if (whenEntered) whenEntered(other);
    }
    void OnContactStay(Ref<Collider> other) override { entries.push_back("stay " + other->Object().Name()); }
    void OnContactEnd(Ref<Collider> other) override { entries.push_back("exit " + other->Object().Name()); }

    std::vector<std::string> Take() { return std::exchange(entries, {}); }
};

/// A run with helpers that build small worlds of boxes, triggers and characters.
class PhysicsTest : public EngineTest {
protected:
    static BoxCollider& Box(const std::string& name, Vec3 center, Vec3 size, int layer = 0) {
        SceneObject& object = SceneObject::Create(name);
        object.SetPosition(center);
        object.SetLayer(layer);
        BoxCollider& box = object.Add<BoxCollider>();
        box.size = size;
        return box;
    }

    static SphereCollider& Trigger(const std::string& name, Vec3 center, float radius, int layer = 0) {
        SceneObject& object = SceneObject::Create(name);
        object.SetPosition(center);
        object.SetLayer(layer);
        SphereCollider& sphere = object.Add<SphereCollider>();
        sphere.radius = radius;
        sphere.isTrigger = true;
        return sphere;
    }

    /// A character 2 high and 0.5 round whose object stands at its feet.
    static CharacterController& Character(const std::string& name, Vec3 feet, int layer = 0) {
        SceneObject& object = SceneObject::Create(name);
        object.SetPosition(feet);
        object.SetLayer(layer);
        CharacterController& controller = object.Add<CharacterController>();
        controller.center = {0, 1, 0};
        return controller;
    }

    /// A floor whose top is at height 0.
    static BoxCollider& Floor(float size = 60) { return Box("floor", {0, -0.5f, 0}, {size, 1, size}); }

    /// Moves as a walking character does each frame: across by `velocity`, and down as gravity presses it.
    void Walk(CharacterController& controller, Vec3 velocity, int frames) {
        for (int i = 0; i < frames; ++i) {
            controller.Move(velocity * static_cast<float>(kFrame) + Vec3(0, -9.8f, 0) * static_cast<float>(kFrame));
            Step();
        }
    }
};
