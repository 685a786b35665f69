#pragma once

#include <algorithm>

/// A value moving in a straight line to a target, over seconds of audio time.
struct AudioFade {
    float from = 0;
    float to = 0;
    float seconds = 0;
    float elapsed = 0;
    bool running = false;

    void Start(float current, float target, float duration) {
        from = current;
        to = target;
        seconds = std::max(duration, 0.0f);
        elapsed = 0;
        running = true;
    }

    /// The value after `delta` more seconds. The fade stops once it arrives.
    float Advance(float delta) {
        elapsed += delta;
        if (elapsed >= seconds) {
            running = false;
            return to;
        }
        return from + (to - from) * (elapsed / seconds);
    }
};
