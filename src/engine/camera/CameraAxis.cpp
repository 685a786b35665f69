/*
 * Moves an axis by its input, then wraps or clamps it.
 */
#include "engine/camera/CameraAxis.h"

#include "engine/math/Math.h"

void CameraAxis::Step(float seconds) {
    value += inputValue * maxSpeed * seconds;
    const float range = maxValue - minValue;
    if (!wrap || range <= 0) {
        // The inner max keeps clamp's bounds ordered; a reversed range yields minValue.
        value = std::clamp(value, minValue, std::max(minValue, maxValue));
        return;
    }
    if (value < minValue || value >= maxValue) value = minValue + Wrap(value - minValue, range);
}
