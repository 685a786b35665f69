#pragma once

#include "services/utilities/Singleton.h"

class Joystick;
class RotationJoystick;

namespace Quenda::Crandle {

/// The controls' canvas in the master scene: switches the movement stick and the look pad on and off together,
/// waits for the camera to settle before it turns them on, and blocks the stick while the user rides or hides.
class CanvasController : public Singleton<CanvasController> {
public:
    /// The stick registered as "Movement", and the look pad; found among the children when not wired.
    Ref<Joystick> MovementJoystick;
    Ref<::RotationJoystick> RotationJoystick;

    static constexpr const char* kMovement = "Movement";

    void SetActive(bool active);
    /// Turns the controls on or off once the gameplay camera has finished its blend; a newer call replaces it.
    void WaitForCameraThenSetActive(bool active);
    /// True blocks the stick (the look pad keeps working) and the action panel's blocking buttons.
    void SetBlockInputWhenInteract(bool active);

protected:
    void OnAwake() override;

private:
    Sequence WaitThenSetActive(bool active);
    static bool IsCameraBlending();
};

}  // namespace Quenda::Crandle
