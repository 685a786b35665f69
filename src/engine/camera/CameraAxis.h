#pragma once

/// One axis of an orbit camera: a value kept in a range, which code may set directly or an input may drive.
struct CameraAxis {
    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    /// A wrapping axis (an angle) goes round past its ends; any other is held between them.
    bool wrap = false;
    /// What drives the axis, as a speed from -1 to 1. Nothing sets it unless the game does.
    float inputValue = 0;
    /// Value units a second at full input.
    float maxSpeed = 0;

    /// Applies the input over `seconds`, then keeps the value in range.
    void Step(float seconds);
};
