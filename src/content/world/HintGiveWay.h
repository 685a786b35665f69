#pragma once

#include "engine/scene/Component.h"

class SceneObject;

/// On a usable thing's hint, over the arrow's picture: the arrow shrinks away as the main camera comes near it, so a
/// view pressed past a box or a chest is never filled by the arrow over it, and grows back as the camera draws off.
class HintGiveWay : public Component {
public:
    /// The arrow's picture, beneath the hint.
    Ref<SceneObject> model;
    /// From this distance to the arrow's middle in, units, it shrinks; at `gone` and nearer it is not seen at all.
    float from = 3.5f;
    float gone = 1.5f;

    /// How much of its size it shows now, from 0 to 1.
    float Shown() const { return shown_; }

protected:
    void OnLateFrame() override;

private:
    float shown_ = 1;
};
