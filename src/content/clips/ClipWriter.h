#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/animation/Clip.h"
#include "engine/modelling/Rig.h"

/// Writes a looping clip for a rig from formulas of the phase, which runs from 0 to 1 over the loop. The last key
/// repeats the first, so the loop has no seam.
class ClipWriter {
public:
    /// Turns in degrees (applied Z, X, Y) away from the bone's rest.
    using Turn = std::function<Vec3(float phase)>;
    /// Offsets in units from the bone's rest position, in its parent's space.
    using Shift = std::function<Vec3(float phase)>;

    /// `keys` is how many keys each track gets over one loop.
    ClipWriter(std::string name, float seconds, const Rig& rig, int keys = 16);

    /// A bone that the rig does not have is refused: a clip keys only bones that exist.
    ClipWriter& Rotate(std::string_view bone, const Turn& turn);
    ClipWriter& Move(std::string_view bone, const Shift& shift);
    ClipWriter& Scale(std::string_view bone, const std::function<Vec3(float phase)>& scale);
    ClipWriter& Event(float phase, std::string name);

    ClipPtr Finish();

private:
    AnimationClip::BoneTrack& Track(std::string_view bone);
    Vec3 RestPosition(int bone) const;
    Quat RestRotation(int bone) const;

    AnimationClip clip_;
    const Rig& rig_;
    int keys_;
};

/// A full sine wave over the loop, starting at `start` (0 to 1 of a wave).
inline float Wave(float phase, float start = 0) {
    return std::sin((phase + start) * 2 * kPi);
}
