/*
 * Merges the on-screen button and the space key into one static flag. Finger and key are tracked
 * apart, so the jump holds until both are let go.
 */
#include "core/joysticks/JumpJoystick.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"

void JumpJoystick::OnCreated() {
    if (!button) return;
    button->onDown.Subscribe(this, &JumpJoystick::OnPointerDown);
    button->onUp.Subscribe(this, &JumpJoystick::OnPointerUp);
}

void JumpJoystick::OnActivated() {
    IsJumpPressed = false;
    fingerDown_ = keyDown_ = false;
}

void JumpJoystick::OnDeactivated() {
    // A button that goes away under a finger must not leave the baby jumping.
    IsJumpPressed = false;
    fingerDown_ = keyDown_ = false;
}

void JumpJoystick::OnPointerDown() {
    fingerDown_ = true;
    IsJumpPressed = true;
    Show(true);
}

void JumpJoystick::OnPointerUp() {
    fingerDown_ = false;
    // A finger lifted while space is still held leaves the jump pressed.
    IsJumpPressed = keyDown_;
    Show(keyDown_);
}

void JumpJoystick::OnFrame() {
    const bool key = Input::IsKeyHeld(Key::Space);
    // Only a change of the key goes further, so an idle keyboard does not overwrite what the
    // finger has set.
    if (key == keyDown_) return;
    keyDown_ = key;
    IsJumpPressed = fingerDown_ || keyDown_;
    Show(IsJumpPressed);
}

void JumpJoystick::Show(bool pressed) {
    if (jumpBg) jumpBg->sprite = jumpSprites[pressed ? 1 : 0];
}
