#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

class Camera;
class ParticleSystem;

/// A drift of particles over a figure, such as the sleep over a baby laid down: while it stands across a part of the
/// HUD told to `HudAreas` it fades out, as a name and an emote do, and comes back once clear.
class DriftGiveWay : public Component {
public:
    Ref<ParticleSystem> drift;
    Ref<Camera> camera;

    /// How much of its colours it shows now, from 0 to 1.
    float Opacity() const { return opacity_; }

protected:
    void OnLateFrame() override;

private:
    /// The colours it was given, faded from.
    Color start_;
    Color end_;
    bool colorsKnown_ = false;
    float opacity_ = 1;
};
