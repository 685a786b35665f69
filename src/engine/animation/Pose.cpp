/*
 * Mixes keyed bone motions into one set of local transforms by weighted sums. From Reset until
 * Complete or Settle, a bone part holds a running sum beside the weight that went into it; those
 * two end the sums, and only then can Overlay and Apply read the parts as real transforms. A
 * weight of zero marks a part that nothing has keyed, and the later steps pass over it, which is
 * how Apply leaves it to whatever else moves the bone. FindTurns prepares a clip beforehand, so
 * that AddClip searches the key times once and slerps with less work.
 */
#include "engine/animation/Pose.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"

namespace {

/// Where a time falls among keys: between the key `before` and the next, `share` of the way, or outside them all
/// on the key `before`, the first or the last.
struct KeyPlace {
    size_t before = 0;
    float share = 0;
    // False before the first key and from the last key on; the key `before + 1` may be read only
    // when this is true.
    bool between = false;
};

/// Among keys in order whose times `timeOf` gives, `after` being the first key after `seconds`.
template <class Iterator, class TimeOf>
KeyPlace PlaceAmong(Iterator first, Iterator last, Iterator after, TimeOf timeOf, float seconds) {
    // No key has been reached yet, so the first one holds. An empty list ends here too, with a
    // place that has no key, so callers test for emptiness before they sample.
    if (after == first) return {0, 0, false};
    if (after == last) return {static_cast<size_t>(last - first) - 1, 0, false};
    const Iterator before = after - 1;
    const float span = timeOf(*after) - timeOf(*before);
    // With keys at 0, 0.5 and 2, a time of 0.8 falls after the key at 0.5, and the share is 0.3 /
    // 1.5 = 0.2. Keys in order always leave a span above zero here; the fallback of 1 takes the
    // next key whole instead of dividing by nothing.
    return {static_cast<size_t>(before - first), span > 0 ? (seconds - timeOf(*before)) / span : 1.0f, true};
}

template <class Value>
KeyPlace PlaceAmong(const std::vector<AnimationClip::Key<Value>>& keys, float seconds) {
    // The first key strictly later than `seconds`: a key at exactly that time counts as reached,
    // and of several keys at one time the last wins.
    const auto after =
        std::upper_bound(keys.begin(), keys.end(), seconds,
                         [](float time, const AnimationClip::Key<Value>& key) { return time < key.time; });
    return PlaceAmong(
        keys.begin(), keys.end(), after, [](const AnimationClip::Key<Value>& key) { return key.time; }, seconds);
}

KeyPlace PlaceAmong(const std::vector<float>& times, float seconds) {
    const auto after = std::upper_bound(times.begin(), times.end(), seconds);
    return PlaceAmong(
        times.begin(), times.end(), after, [](float time) { return time; }, seconds);
}

/// A track at its place among the keys: that key outside them, otherwise `mixPair` (index of the key before, share
/// of the way to the next).
template <class Value, class MixPair>
Value SamplePairs(const std::vector<AnimationClip::Key<Value>>& keys, const KeyPlace& at, MixPair mixPair) {
    return at.between ? mixPair(at.before, at.share) : keys[at.before].value;
}

template <class Value, class Mix>
Value Sample(const std::vector<AnimationClip::Key<Value>>& keys, const KeyPlace& at, Mix mix) {
    return SamplePairs(keys, at,
                       [&](size_t before, float t) { return mix(keys[before].value, keys[before + 1].value, t); });
}

/// The rotation between two neighbouring keys, bit for bit as `Slerp` finds it, from what was found of the pair.
Quat Turned(Quat from, const AnimationClip::KeyTurn& turn, float t) {
    const float a = Clamp01(t);
    const Quat& to = turn.to;
    // A straight turn has no angle worked out and its `sinAngle` is still 0, so the division
    // further down must not be reached. Normalising brings the straight mix back to unit length.
    if (turn.straight) {
        return glm::normalize(Quat(glm::mix(from.w, to.w, a), glm::mix(from.x, to.x, a), glm::mix(from.y, to.y, a),
                                   glm::mix(from.z, to.z, a)));
    }
    // For keys 60 degrees apart as four-part vectors, half way gives both the weight sin 30 / sin
    // 60, about 0.577.
    return glm::normalize((std::sin((1.0f - a) * turn.angle) * from + std::sin(a * turn.angle) * to) / turn.sinAngle);
}

/// A rotation track at its place: by the pairs' turns when they were found, otherwise by slerping the keys.
Quat SampleRotation(const AnimationClip::BoneTrack& track, const KeyPlace& at) {
    const auto& keys = track.rotations;
    // Turns belong to gaps between keys, so there is one fewer of them. A lone key passes this
    // test even if no turns were ever found, which does no harm: a place among one key is never
    // between two.
    if (track.turns.size() + 1 != keys.size()) return Sample(keys, at, Slerp);
    return SamplePairs(keys, at,
                       [&](size_t before, float t) { return Turned(keys[before].value, track.turns[before], t); });
}

/// Whether the keys are at exactly those times.
template <class Value>
bool KeyedAt(const std::vector<AnimationClip::Key<Value>>& keys, const std::vector<float>& times) {
    if (keys.size() != times.size()) return false;
    for (size_t i = 0; i < keys.size(); ++i) {
        // Written as a negated equality so that a time that is not a number, which never equals
        // itself, counts as a mismatch.
        if (!(keys[i].time == times[i])) return false;
    }
    return true;
}

// Quaternions q and -q are the same turn: add each on the side of what is already there.
void AddRotation(Vec4& sum, Vec4 rotation, float weight) {
    // Without the flip, q and -q at equal weights would cancel to nothing although they mean the
    // same turn. The first rotation meets a zero sum, has a dot product of 0 and goes in as it is.
    if (glm::dot(sum, rotation) < 0) rotation = -rotation;
    sum += rotation * weight;
}

// Fills the uncovered share with the rest rotation and scales the sum to unit length, which also
// takes out any weight above 1. A sum that has all but cancelled has no direction left, so the
// rest rotation stands in.
Vec4 Finish(Vec4 sum, Quat rest, float weight) {
    if (weight < 1) AddRotation(sum, Pose::ToVec4(rest), 1 - weight);
    const float length = glm::length(sum);
    return length > 1e-6f ? sum / length : Pose::ToVec4(rest);
}

}  // namespace

void AnimationClip::FindTurns() {
    keyTimes.clear();
    for (const BoneTrack& track : tracks) {
        for (const auto* keys : {&track.positions, &track.scales}) {
            // The first list that has keys supplies the candidate times. Which one it is does not
            // matter, as every other list with keys must match it exactly.
            if (keyTimes.empty()) {
                for (const Key<Vec3>& key : *keys) keyTimes.push_back(key.time);
            }
        }
        if (keyTimes.empty()) {
            for (const Key<Quat>& key : track.rotations) keyTimes.push_back(key.time);
        }
    }
    // Times out of order, or a time that is no number, leave each list to find its own place.
    bool shared = std::ranges::is_sorted(keyTimes);
    for (const BoneTrack& track : tracks) {
        // Empty lists do not spoil the sharing, since AddClip never samples them.
        shared = shared && (track.positions.empty() || KeyedAt(track.positions, keyTimes)) &&
                 (track.rotations.empty() || KeyedAt(track.rotations, keyTimes)) &&
                 (track.scales.empty() || KeyedAt(track.scales, keyTimes));
    }
    if (!shared) keyTimes.clear();

    for (BoneTrack& track : tracks) {
        track.turns.clear();
        // Adding 1 to `i`, rather than taking 1 from the size, keeps a track without rotations
        // from wrapping round to a huge count.
        for (size_t i = 0; i + 1 < track.rotations.size(); ++i) {
            // As a slerp begins: the short way round, and straight where the keys all but meet.
            const Quat from = track.rotations[i].value;
            KeyTurn& turn = track.turns.emplace_back();
            turn.to = track.rotations[i + 1].value;
            float cosTheta = glm::dot(from, turn.to);
            // A dot product of -0.5 means 120 degrees apart; negating the key keeps its rotation
            // and leaves 0.5, only 60 degrees to go.
            if (cosTheta < 0) {
                turn.to = -turn.to;
                cosTheta = -cosTheta;
            }
            // Here the sine would be too near zero to divide by. A product that rounding has
            // pushed past 1 also lands here and so never reaches `acos`, which would give no
            // number for it.
            turn.straight = cosTheta > 1 - glm::epsilon<float>();
            if (!turn.straight) {
                turn.angle = std::acos(cosTheta);
                turn.sinAngle = std::sin(turn.angle);
            }
        }
    }
}

void Pose::Reset(size_t boneCount) {
    // All zeros, not an identity transform, because sums have to start from nothing.
    bones_.assign(boneCount, Bone{});
}

void Pose::AddClip(const AnimationClip& clip, float seconds, const std::vector<int>& trackBones, float weight) {
    if (weight <= 0) return;
    const auto lerp = [](const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; };
    // Where the tracks share their times, the place among them is found once; a list of another length, changed
    // since, finds its own.
    const bool shared = !clip.keyTimes.empty();
    const KeyPlace place = shared ? PlaceAmong(clip.keyTimes, seconds) : KeyPlace{};
    const auto placeIn = [&](const auto& keys) {
        return shared && keys.size() == clip.keyTimes.size() ? place : PlaceAmong(keys, seconds);
    };
    for (size_t track = 0; track < clip.tracks.size() && track < trackBones.size(); ++track) {
        // An index that is not negative must be below the bone count given to Reset.
        if (trackBones[track] < 0) continue;
        const AnimationClip::BoneTrack& keys = clip.tracks[track];
        Bone& bone = bones_[trackBones[track]];
        if (!keys.positions.empty()) {
            const KeyPlace at = placeIn(keys.positions);
            // Positions 2 at weight 0.25 and 6 at weight 0.75 add up to 5 with a total weight of
            // 1.
            bone.position += Sample(keys.positions, at, lerp) * weight;
            bone.positionWeight += weight;
        }
        if (!keys.rotations.empty()) {
            const KeyPlace at = placeIn(keys.rotations);
            AddRotation(bone.rotation, ToVec4(SampleRotation(keys, at)), weight);
            // The weight is counted apart because the length of the sum does not show it:
            // rotations that differ add up to something shorter.
            bone.rotationWeight += weight;
        }
        if (!keys.scales.empty()) {
            const KeyPlace at = placeIn(keys.scales);
            bone.scale += Sample(keys.scales, at, lerp) * weight;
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
            // A part settled at weight 0.4 and added at 0.5 counts for 0.2, so partial cover stays
            // partial.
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
            // A sum of 3 at weight 0.75 over a rest of 8 becomes 3 + 8 * 0.25 = 5. The floor at 0
            // keeps a weight above 1 from subtracting the rest pose.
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
            // Turns the sum into an average while the weight goes on telling the cover: 3 at
            // weight 0.75 becomes 4, still at 0.75.
            bone.position /= bone.positionWeight;
            bone.positionWeight = std::min(bone.positionWeight, 1.0f);
        }
        if (bone.rotationWeight > 0) {
            const float length = glm::length(bone.rotation);
            if (length > 1e-6f) {
                bone.rotation /= length;
                bone.rotationWeight = std::min(bone.rotationWeight, 1.0f);
            } else {
                // Rotations that cancelled out point nowhere, so the part is marked as not keyed
                // and Overlay leaves what lies beneath.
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
        // A mask that is not empty needs an entry for every bone.
        if (!mask.empty() && !mask[i]) continue;
        const Bone& top = layer.bones_[i];
        Bone& bone = bones_[i];
        if (top.positionWeight > 0) {
            // A part that nothing keyed below holds only zeros, so the blend starts from the rest
            // pose instead. From 2 towards 10, at layer weight 0.5 and part weight 0.5, it goes a
            // quarter of the way, to 4.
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
        // Parts of weight 0 still hold the zeros from Reset; writing them would shrink the bone to
        // nothing.
        if (bone.positionWeight > 0) object->SetLocalPosition(bone.position);
        if (bone.rotationWeight > 0) object->SetLocalRotation(ToQuat(bone.rotation));
        if (bone.scaleWeight > 0) object->SetLocalScale(bone.scale);
    }
}
