#pragma once

#include "engine/scene/Component.h"

class Label;

/// A floating label that keeps facing the gameplay camera, turning about the vertical only.
class TutorialLookCamera : public Component {
public:
    Ref<Label> textTutorial;
    Vec3 eulerAngleTemp{};

protected:
    void OnLateFrame() override;
};
