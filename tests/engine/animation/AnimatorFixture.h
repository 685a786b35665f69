#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationEventListener.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

/// Hears the events of the animator beside it.
class EventLog : public Component, public AnimationEventListener {
public:
    std::vector<std::string> heard;
    std::function<void(const AnimationClip::Event&)> then;

    void OnAnimationEvent(const AnimationClip::Event& event) override {
        heard.push_back(event.name);
        if (then) then(event);
    }
};

/// A body with one bone, "Arm". Every clip moves the arm along x from `from` to `to`, so its position tells what
/// plays and how far.
class AnimatorFixture : public EngineTest {
protected:
    static ClipPtr MakeClip(std::string name, float length, bool loops, float from, float to,
                            std::vector<AnimationClip::Event> events = {}) {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = std::move(name);
        clip->length = length;
        clip->loops = loops;
        clip->tracks.push_back({.bone = "Arm", .positions = {{0, Vec3(from, 0, 0)}, {length, Vec3(to, 0, 0)}}});
        clip->events = std::move(events);
        return clip;
    }

    /// A clip that holds the arm at x.
    static ClipPtr Still(std::string name, float x, float length = 1, bool loops = true) {
        return MakeClip(std::move(name), length, loops, x, x);
    }

    Animator& Spawn(std::shared_ptr<AnimatorController> controller) {
        SceneObject& body = SceneObject::Create("Body");
        arm = &body.AddChild("Arm", {0, 5, 0});
        log = &body.Add<EventLog>();
        return body.Add<Animator>(std::move(controller));
    }

    float ArmX() const { return arm->LocalPosition().x; }

    SceneObject* arm = nullptr;
    EventLog* log = nullptr;
};
