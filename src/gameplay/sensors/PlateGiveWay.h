#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

class SpriteRenderer;

/// A thief's floating health plate: once the level is decided it fades out, as the names do, and comes back in its
/// own colours once the level is played again.
class PlateGiveWay : public Component {
public:
    /// The dark plate and the bar drawn over it.
    Ref<SpriteRenderer> plate;
    Ref<SpriteRenderer> bar;

    /// How much of its colours it shows now, from 0 to 1.
    float Opacity() const { return opacity_; }

protected:
    void OnLateFrame() override;

private:
    /// The colours it was given, faded from.
    Color plateColor_;
    Color barColor_;
    bool colorsKnown_ = false;
    float opacity_ = 1;
};
