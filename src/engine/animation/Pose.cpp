#include "engine/animation/Pose.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"

namespace {

/// A track at `seconds`: its first or last key outside them, otherwise `mixPair` (index of the key before, share
/// of the way to the next).
template <class Value, class MixPair>
Value SamplePairs(const std::vector<AnimationClip::Key<Value>>& keys, float seconds, MixPair mixPair) {
    const auto after =
        std::upper_bound(keys.begin(), keys.end(), seconds,
                         [](float time, const AnimationClip::Key<Value>& key) { return time < key.time; });
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end()) return keys.back().value;
    const auto before = after - 1;
    const float span = after->time - before->time;
    return mixPair(static_cast<size_t>(before - keys.begin()), span > 0 ? (seconds - before->time) / span : 1.0f);
}

template <class Value, class Mix>
Value Sample(const std::vector<AnimationClip::Key<Value>>& keys, float seconds, Mix mix) {
    return SamplePairs(keys, seconds,
                       [&](size_t before, float t) { return mix(keys[before].value, keys[before + 1].value, t); });
}

/// The rotation between two neighbouring keys, bit for bit as `Slerp` finds it, from what was found of the pair.
Quat Turned(Quat from, const AnimationClip::KeyTurn& turn, float t) {
    const float a = Clamp01(t);
    const Quat& to = turn.to;
    if (turn.straight) {
        return glm::normalize(Quat(glm::mix(from.w, to.w, a), glm::mix(from.x, to.x, a), glm::mix(from.y, to.y, a),
                                   glm::mix(from.z, to.z, a)));
    }
    return glm::normalize((std::sin((1.0f - a) * turn.angle) * from + std::sin(a * turn.angle) * to) / turn.sinAngle);
}

/// A rotation track at `seconds`: by the pairs' turns when they were found, otherwise by slerping the keys.
Quat SampleRotation(const AnimationClip::BoneTrack& track, float seconds) {
    const auto& keys = track.rotations;
    if (track.turns.size() + 1 != keys.size()) return Sample(keys, seconds, Slerp);
    return SamplePairs(keys, seconds,
                       [&](size_t before, float t) { return Turned(keys[before].value, track.turns[before], t); });
}

// Quaternions q and -q are the same turn: add each on the side of what is already there.
void AddRotation(Vec4& sum, Vec4 rotation, float weight) {
    if (glm::dot(sum, rotation) < 0) rotation = -rotation;
    sum += rotation * weight;
}

Vec4 Finish(Vec4 sum, Quat rest, float weight) {
    if (weight < 1) AddRotation(sum, Pose::ToVec4(rest), 1 - weight);
    const float length = glm::length(sum);
    return length > 1e-6f ? sum / length : Pose::ToVec4(rest);
}

}  // namespace

void AnimationClip::FindTurns() {
    for (BoneTrack& track : tracks) {
        track.turns.clear();
        for (size_t i = 0; i + 1 < track.rotations.size(); ++i) {
            // As a slerp begins: the short way round, and straight where the keys all but meet.
            const Quat from = track.rotations[i].value;
            KeyTurn& turn = track.turns.emplace_back();
            turn.to = track.rotations[i + 1].value;
            float cosTheta = glm::dot(from, turn.to);
            if (cosTheta < 0) {
                turn.to = -turn.to;
                cosTheta = -cosTheta;
            }
            turn.straight = cosTheta > 1 - glm::epsilon<float>();
            if (!turn.straight) {
                turn.angle = std::acos(cosTheta);
                turn.sinAngle = std::sin(turn.angle);
            }
        }
    }
}

void Pose::Reset(size_t boneCount) {
    bones_.assign(boneCount, Bone{});
}

void Pose::AddClip(const AnimationClip& clip, float seconds, const std::vector<int>& trackBones, float weight) {
    if (weight <= 0) return;
    const auto lerp = [](const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; };
    for (size_t track = 0; track < clip.tracks.size() && track < trackBones.size(); ++track) {
        if (trackBones[track] < 0) continue;
        const AnimationClip::BoneTrack& keys = clip.tracks[track];
        Bone& bone = bones_[trackBones[track]];
        if (!keys.positions.empty()) {
            bone.position += Sample(keys.positions, seconds, lerp) * weight;
            bone.positionWeight += weight;
        }
        if (!keys.rotations.empty()) {
            AddRotation(bone.rotation, ToVec4(SampleRotation(keys, seconds)), weight);
            bone.rotationWeight += weight;
        }
        if (!keys.scales.empty()) {
            bone.scale += Sample(keys.scales, seconds, lerp) * weight;
            bone.scaleWeight += weight;
        }
    }
}

void Pose::AddPose(const Pose& other, float weight) {
    if (weight <= 0 || other.bones_.size() != bones_.size()) return;
    for (size_t i = 0; i < bones_.size(); ++i) {
        const Bone& from = other.bones_[i];
        Bone& bone = bones_[i];
        if (from.positionWeight > 0) {
            bone.position += from.position * (weight * from.positionWeight);
            bone.positionWeight += weight * from.positionWeight;
        }
        if (from.rotationWeight > 0) {
            AddRotation(bone.rotation, from.rotation, weight * from.rotationWeight);
            bone.rotationWeight += weight * from.rotationWeight;
        }
        if (from.scaleWeight > 0) {
            bone.scale += from.scale * (weight * from.scaleWeight);
            bone.scaleWeight += weight * from.scaleWeight;
        }
    }
}

void Pose::Complete(const std::vector<BoneRest>& rest) {
    for (size_t i = 0; i < bones_.size(); ++i) {
        Bone& bone = bones_[i];
        if (bone.positionWeight > 0) {
            bone.position += rest[i].position * std::max(1 - bone.positionWeight, 0.0f);
            bone.positionWeight = 1;
        }
        if (bone.rotationWeight > 0) {
            bone.rotation = Finish(bone.rotation, rest[i].rotation, bone.rotationWeight);
            bone.rotationWeight = 1;
        }
        if (bone.scaleWeight > 0) {
            bone.scale += rest[i].scale * std::max(1 - bone.scaleWeight, 0.0f);
            bone.scaleWeight = 1;
        }
    }
}

void Pose::Settle() {
    for (Bone& bone : bones_) {
        if (bone.positionWeight > 0) {
            bone.position /= bone.positionWeight;
            bone.positionWeight = std::min(bone.positionWeight, 1.0f);
        }
        if (bone.rotationWeight > 0) {
            const float length = glm::length(bone.rotation);
            if (length > 1e-6f) {
                bone.rotation /= length;
                bone.rotationWeight = std::min(bone.rotationWeight, 1.0f);
            } else {
                bone.rotationWeight = 0;
            }
        }
        if (bone.scaleWeight > 0) {
            bone.scale /= bone.scaleWeight;
            bone.scaleWeight = std::min(bone.scaleWeight, 1.0f);
        }
    }
}

void Pose::Overlay(const Pose& layer, float weight, const std::vector<bool>& mask, const std::vector<BoneRest>& rest) {
    weight = Clamp01(weight);
    if (weight <= 0 || layer.bones_.size() != bones_.size()) return;
    for (size_t i = 0; i < bones_.size(); ++i) {
        if (!mask.empty() && !mask[i]) continue;
        const Bone& top = layer.bones_[i];
        Bone& bone = bones_[i];
        if (top.positionWeight > 0) {
            const Vec3 under = bone.positionWeight > 0 ? bone.position : rest[i].position;
            bone.position = Lerp(under, top.position, weight * top.positionWeight);
            bone.positionWeight = 1;
        }
        if (top.rotationWeight > 0) {
            const Quat under = bone.rotationWeight > 0 ? ToQuat(bone.rotation) : rest[i].rotation;
            bone.rotation = ToVec4(Slerp(under, ToQuat(top.rotation), weight * top.rotationWeight));
            bone.rotationWeight = 1;
        }
        if (top.scaleWeight > 0) {
            const Vec3 under = bone.scaleWeight > 0 ? bone.scale : rest[i].scale;
            bone.scale = Lerp(under, top.scale, weight * top.scaleWeight);
            bone.scaleWeight = 1;
        }
    }
}

void Pose::Apply(const std::vector<Ref<SceneObject>>& bones) const {
    for (size_t i = 0; i < bones_.size() && i < bones.size(); ++i) {
        SceneObject* object = bones[i].Get();
        if (!object) continue;
        const Bone& bone = bones_[i];
        if (bone.positionWeight > 0) object->SetLocalPosition(bone.position);
        if (bone.rotationWeight > 0) object->SetLocalRotation(ToQuat(bone.rotation));
        if (bone.scaleWeight > 0) object->SetLocalScale(bone.scale);
    }
}
