/*
 * Turns formulas of the phase into evenly spaced keys, one channel of one bone at a time.
 * `Rotate`, `Move` and `Scale` find or open the bone's track through `Track`, sample the formula
 * at once at `keys_` + 1 points and return the writer for chaining. The rig is held by reference
 * and read at each of these calls, so it must outlive the writer. `Finish` moves the clip out and
 * comes last.
 */
#include "content/clips/ClipWriter.h"

#include <stdexcept>

ClipWriter::ClipWriter(std::string name, float seconds, const Rig& rig, int keys, Playback playback)
    : rig_(rig), keys_(keys) {
    clip_.name = std::move(name);
    clip_.length = seconds;
    clip_.loops = playback == Playback::Loop;
}

// With 16 keys in a loop, key 16 gives 16 % 16 = 0, so the last key samples exactly the first pose
// although its time is the full length. Played once, it gives 16 / 16 = 1.
float ClipWriter::PhaseOf(int key) const {
    return static_cast<float>(clip_.loops ? key % keys_ : key) / keys_;
}

// One track serves all channels of a bone. The reference points into a vector that may grow, so
// use it before asking for another bone.
AnimationClip::BoneTrack& ClipWriter::Track(std::string_view bone) {
    if (rig_.Find(bone) < 0)
        throw std::invalid_argument("The clip " + clip_.name + " keys no bone " + std::string(bone));
    for (AnimationClip::BoneTrack& track : clip_.tracks) {
        if (track.bone == bone) return track;
    }
    clip_.tracks.push_back({std::string(bone), {}, {}, {}});
    return clip_.tracks.back();
}

// Bind poses share one space; the parent's inverse turn brings the offset into the parent's own.
// The conjugate is an inverse only for unit quaternions.
Vec3 ClipWriter::RestPosition(int bone) const {
    const Rig::Bone& b = rig_[bone];
    if (b.parent < 0) return b.bindPosition;
    const Rig::Bone& parent = rig_[b.parent];
    return glm::conjugate(parent.bindRotation) * (b.bindPosition - parent.bindPosition);
}

Quat ClipWriter::RestRotation(int bone) const {
    const Rig::Bone& b = rig_[bone];
    return b.parent < 0 ? b.bindRotation : glm::conjugate(rig_[b.parent].bindRotation) * b.bindRotation;
}

ClipWriter& ClipWriter::Rotate(std::string_view bone, const Turn& turn) {
    AnimationClip::BoneTrack& track = Track(bone);
    const Quat rest = RestRotation(rig_.Find(bone));
    // A second call for the same bone replaces its earlier keys rather than adding to them.
    track.rotations.clear();
    for (int k = 0; k <= keys_; ++k) {
        const float phase = PhaseOf(k);
        // With the rest on the left, the turn acts about the bone's own rest axes.
        track.rotations.push_back({clip_.length * k / keys_, rest * FromEuler(turn(phase))});
    }
    return *this;
}

ClipWriter& ClipWriter::Move(std::string_view bone, const Shift& shift) {
    AnimationClip::BoneTrack& track = Track(bone);
    const Vec3 rest = RestPosition(rig_.Find(bone));
    track.positions.clear();
    for (int k = 0; k <= keys_; ++k) {
        const float phase = PhaseOf(k);
        track.positions.push_back({clip_.length * k / keys_, rest + shift(phase)});
    }
    return *this;
}

ClipWriter& ClipWriter::Scale(std::string_view bone, const std::function<Vec3(float phase)>& scale) {
    AnimationClip::BoneTrack& track = Track(bone);
    track.scales.clear();
    for (int k = 0; k <= keys_; ++k) {
        const float phase = PhaseOf(k);
        // Unlike turns and shifts, scales are absolute: 1 leaves the bone as it is.
        track.scales.push_back({clip_.length * k / keys_, scale(phase)});
    }
    return *this;
}

ClipWriter& ClipWriter::Event(float phase, std::string_view name, int intParameter) {
    clip_.events.push_back({.time = phase * clip_.length, .name = std::string(name), .intParameter = intParameter});
    return *this;
}

ClipPtr ClipWriter::Finish() {
    clip_.FindTurns();
    return std::make_shared<const AnimationClip>(std::move(clip_));
}

std::function<Vec3(float phase)> Through(std::vector<std::pair<float, Vec3>> poses) {
    // Each axis eases from pose to pose with no slope at the poses, so the motion settles on each.
    return [poses = std::move(poses)](float phase) {
        // Needs at least one pose, in rising order of phase. With poses at 0, 0.4 and 1, phase 0.7
        // falls in the second span, where `Ease` gives 0.5, halfway. Two poses at one phase make a
        // jump, and their empty span is never entered, so `Ease` does not divide by zero.
        if (phase <= poses.front().first) return poses.front().second;
        for (size_t i = 1; i < poses.size(); ++i) {
            if (phase <= poses[i].first) {
                const float t = Ease(phase, poses[i - 1].first, poses[i].first);
                return poses[i - 1].second + (poses[i].second - poses[i - 1].second) * t;
            }
        }
        return poses.back().second;
    };
}
