#include "content/clips/ClipWriter.h"

#include <stdexcept>

ClipWriter::ClipWriter(std::string name, float seconds, const Rig& rig, int keys) : rig_(rig), keys_(keys) {
    clip_.name = std::move(name);
    clip_.length = seconds;
    clip_.loops = true;
}

AnimationClip::BoneTrack& ClipWriter::Track(std::string_view bone) {
    if (rig_.Find(bone) < 0)
        throw std::invalid_argument("The clip " + clip_.name + " keys no bone " + std::string(bone));
    for (AnimationClip::BoneTrack& track : clip_.tracks) {
        if (track.bone == bone) return track;
    }
    clip_.tracks.push_back({std::string(bone), {}, {}, {}});
    return clip_.tracks.back();
}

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
    track.rotations.clear();
    for (int k = 0; k <= keys_; ++k) {
        const float phase = static_cast<float>(k % keys_) / keys_;
        track.rotations.push_back({clip_.length * k / keys_, rest * FromEuler(turn(phase))});
    }
    return *this;
}

ClipWriter& ClipWriter::Move(std::string_view bone, const Shift& shift) {
    AnimationClip::BoneTrack& track = Track(bone);
    const Vec3 rest = RestPosition(rig_.Find(bone));
    track.positions.clear();
    for (int k = 0; k <= keys_; ++k) {
        const float phase = static_cast<float>(k % keys_) / keys_;
        track.positions.push_back({clip_.length * k / keys_, rest + shift(phase)});
    }
    return *this;
}

ClipWriter& ClipWriter::Scale(std::string_view bone, const std::function<Vec3(float phase)>& scale) {
    AnimationClip::BoneTrack& track = Track(bone);
    track.scales.clear();
    for (int k = 0; k <= keys_; ++k) {
        const float phase = static_cast<float>(k % keys_) / keys_;
        track.scales.push_back({clip_.length * k / keys_, scale(phase)});
    }
    return *this;
}

ClipWriter& ClipWriter::Event(float phase, std::string name) {
    clip_.events.push_back({phase * clip_.length, std::move(name)});
    return *this;
}

ClipPtr ClipWriter::Finish() {
    return std::make_shared<const AnimationClip>(std::move(clip_));
}
