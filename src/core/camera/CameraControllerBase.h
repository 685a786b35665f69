#pragma once

#include "services/utilities/Singleton.h"

class AudioListener;
class Camera;

namespace Quenda {

/// A scene singleton on the main camera that also holds the camera and its audio listener.
template <class T>
class CameraController : public Singleton<T> {
public:
    Ref<::Camera> camera;
    Ref<::AudioListener> audioListener;

    Ref<::Camera> Camera() const { return camera; }
    Ref<::AudioListener> AudioListener() const { return audioListener; }
};

}  // namespace Quenda
