#pragma once

#include <vector>

#include "engine/animation/Clip.h"
#include "engine/base/Ref.h"
#include "engine/math/Math.h"

class SceneObject;

/// A bone's local transform when the animator bound it: what a blend falls back on where a clip keys nothing.
struct BoneRest {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
};

/// Local transforms of an animator's bones, built up from weighted clips and poses. Each part of each bone is only
/// set where something keyed it; the rest is left to whatever else moves the bone.
class Pose {
public:
    struct Bone {
        Vec3 position{0};
        /// x, y, z, w: a sum of aligned quaternions until the pose is completed.
        Vec4 rotation{0};
        Vec3 scale{0};
        float positionWeight = 0;
        float rotationWeight = 0;
        float scaleWeight = 0;
    };

    /// Empties it for that many bones, keeping its memory.
    void Reset(size_t boneCount);
    bool IsEmpty() const { return bones_.empty(); }
    size_t Size() const { return bones_.size(); }
    const Bone& operator[](size_t bone) const { return bones_[bone]; }

    /// Adds the clip at `seconds` (clamped to the clip). `trackBones` gives each track's bone, -1 for none.
    void AddClip(const AnimationClip& clip, float seconds, const std::vector<int>& trackBones, float weight);
    /// Adds a completed or settled pose, each part by the share it covers. A pose of another size adds nothing.
    void AddPose(const Pose& other, float weight);
    /// Ends the sums: the share of a part that no contribution covered goes to the rest pose.
    void Complete(const std::vector<BoneRest>& rest);
    /// Ends the sums of a pose to be laid over another: each part keeps the share its contributions covered, at most
    /// all of it, and leaves the rest to what lies beneath, as a layer fading out to nothing does.
    void Settle();
    /// Lays a completed or settled pose over this completed one by `weight` times each part's share, on the bones
    /// that `mask` lets through (all when it is empty).
    void Overlay(const Pose& layer, float weight, const std::vector<bool>& mask, const std::vector<BoneRest>& rest);

    /// Writes the parts that were keyed onto the bones still alive.
    void Apply(const std::vector<Ref<SceneObject>>& bones) const;

    static Quat ToQuat(Vec4 v) { return Quat(v.w, v.x, v.y, v.z); }
    static Vec4 ToVec4(Quat q) { return {q.x, q.y, q.z, q.w}; }

private:
    std::vector<Bone> bones_;
};
