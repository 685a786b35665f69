#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/animation/Clip.h"
#include "engine/modelling/Rig.h"

/// Writes a clip for a rig from formulas of the phase, which runs from 0 to 1 over the clip. In a loop the last key
/// repeats the first, so the loop has no seam; a clip played once ends on the pose of phase 1 and holds it.
class ClipWriter {
public:
    /// Turns in degrees (applied Z, X, Y) away from the bone's rest.
    using Turn = std::function<Vec3(float phase)>;
    /// Offsets in units from the bone's rest position, in its parent's space.
    using Shift = std::function<Vec3(float phase)>;

    enum class Playback { Loop, Once };

    /// `keys` is how many keys each track gets over the clip.
    ClipWriter(std::string name, float seconds, const Rig& rig, int keys = 16, Playback playback = Playback::Loop);

    /// A bone that the rig does not have is refused: a clip keys only bones that exist.
    ClipWriter& Rotate(std::string_view bone, const Turn& turn);
    ClipWriter& Move(std::string_view bone, const Shift& shift);
    ClipWriter& Scale(std::string_view bone, const std::function<Vec3(float phase)>& scale);
    ClipWriter& Event(float phase, std::string_view name, int intParameter = 0);

    ClipPtr Finish();

private:
    AnimationClip::BoneTrack& Track(std::string_view bone);
    Vec3 RestPosition(int bone) const;
    float PhaseOf(int key) const;
    Quat RestRotation(int bone) const;

    AnimationClip clip_;
    const Rig& rig_;
    int keys_;
};

/// A full sine wave over the loop, starting at `start` (0 to 1 of a wave).
inline float Wave(float phase, float start = 0) {
    return std::sin((phase + start) * 2 * kPi);
}

/// 0 before `from`, 1 after `to`, and a smooth step between.
inline float Ease(float phase, float from, float to) {
    const float t = Clamp01((phase - from) / (to - from));
    return t * t * (3 - 2 * t);
}

/// A motion through poses at phases: it rests on each pose and moves smoothly between them, holding the first
/// before it and the last after it.
std::function<Vec3(float phase)> Through(std::vector<std::pair<float, Vec3>> poses);
