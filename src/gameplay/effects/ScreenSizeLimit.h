#pragma once

#include "engine/scene/Component.h"

/// Shrinks its object as the main camera comes near, so that it never stands taller on screen than a share of the
/// view's height: a health bar over a thief who walks up to the camera stays a bar, not a board.
class ScreenSizeLimit : public Component {
public:
    /// Units, at full size.
    float height = 1;
    /// Of the view's height.
    float tallestOnScreen = 0.025f;

protected:
    void OnLateFrame() override;
};
