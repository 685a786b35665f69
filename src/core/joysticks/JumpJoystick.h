#pragma once

#include <array>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

class Button;
class UiImage;

/// The jump button. Space on a keyboard presses it too.
class JumpJoystick : public Component {
public:
    Ref<::Button> button;
    Ref<UiImage> jumpBg;
    /// Released, then pressed.
    std::array<Sprite, 2> jumpSprites;

    /// Read by the user's mover.
    inline static bool IsJumpPressed = false;

    void OnPointerDown();
    void OnPointerUp();

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override;

private:
    void Show(bool pressed);

    bool fingerDown_ = false;
    bool keyDown_ = false;
};
