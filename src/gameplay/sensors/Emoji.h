#pragma once

#include <vector>

#include "engine/animation/AnimationEventListener.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/tween/Timers.h"

class Animator;
class Camera;
class Renderer;

/// An emote bubble: it grows in, stays at a fixed offset above its root facing the camera, and shrinks back into
/// the pool. While it stands across a part of the HUD told to `HudAreas` it fades out, as a name does.
class Emoji : public Component {
public:
    Ref<Animator> _animator;
    Ref<Camera> camera;
    Ref<SceneObject> root;
    /// In the world: it does not turn with the root.
    Vec3 offsetFromRoot;

    static constexpr float kGrowSeconds = 0.3f;
    static constexpr float kShrinkSeconds = 0.5f;

    /// After that many seconds of real time.
    void DelayedDespawn(float seconds);
    void Despawn();
    void OnPreAnimationEnd();
    void OnAnimationEnd();

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnLateFrame() override;

private:
    /// Whether its picture on screen stands across a shown part of the HUD.
    bool StandsAmongHud() const;
    /// Drawn see-through at that opacity below 1, on its renderers' own materials.
    void SetOpacity(float opacity);

    Timer despawn_;
    /// The bubble's picture, watched to tell when it comes into view and goes.
    Ref<Renderer> shown_;
    bool visible_ = false;
    float opacity_ = 1;
    /// Its renderers' own materials, made on the first fade.
    std::vector<MaterialPtr> materials_;
};

/// Hears the emote's animation events on its animated child.
class EmojiListener : public Component, public AnimationEventListener {
public:
    Ref<::Emoji> Emoji;

    void OnAnimationEvent(const AnimationClip::Event& event) override;
};
