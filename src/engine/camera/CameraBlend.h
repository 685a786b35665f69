#pragma once

/// How a brain passes from one virtual camera to the next.
enum class BlendStyle { Cut, Linear, EaseInOut };

struct CameraBlend {
    BlendStyle style = BlendStyle::EaseInOut;
    float seconds = 2;

    /// A cut, or a blend of no length.
    bool IsCut() const { return style == BlendStyle::Cut || seconds <= 0; }
    /// How far the view has gone toward the new camera after `elapsed` seconds, in [0, 1].
    float Weight(float elapsed) const;
};
