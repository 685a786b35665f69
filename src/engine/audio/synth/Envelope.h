#pragma once

/// Attack, decay, sustain and release. Times in seconds; `sustain` is a level from 0 to 1.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.8f;
    float release = 0.08f;

    /// The level `t` seconds after the start of a note let go after `held` seconds.
    float At(float t, float held) const;
};
