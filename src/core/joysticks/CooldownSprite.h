#pragma once

#include "engine/scene/Component.h"

class CameraController;
class SpriteRenderer;

/// A cooldown bar in the world that keeps facing the camera. Nothing sets its value yet.
class CooldownSprite : public Component {
public:
    Ref<SpriteRenderer> cooldownBar;
    Ref<SpriteRenderer> background;

    Ref<SpriteRenderer> CooldownBar() const { return cooldownBar; }
    Ref<SpriteRenderer> Background() const { return background; }

    /// The bar's share of its full length, 0 to 1.
    void SetValue(float percent);

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    Ref<CameraController> mainCamera;
};
