#pragma once

class CameraController;

/// The gameplay camera: the main camera with its brain and the controller, and the orbit camera the controller
/// turns round the user's character. The level scenes bring their own lobby cameras.
namespace CameraRig {

CameraController& Build();

}  // namespace CameraRig
