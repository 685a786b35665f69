#pragma once

#include "engine/scene/Component.h"

/// Turns its object the way the camera looks, so that labels and markers stay readable.
class LookAtCamera : public Component {
protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    Ref<SceneObject> _camera;
};
