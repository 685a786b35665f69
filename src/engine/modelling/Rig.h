#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Math.h"

class SceneObject;

/// A character's bone tree in its rest pose, in the character's own space (feet at the origin, facing +Z). Bones
/// that do not deform stand for points the game hangs things on, such as where the face looks from.
class Rig {
public:
    struct Bone {
        std::string name;
        /// -1 for the root.
        int parent = -1;
        Vec3 bindPosition;
        Quat bindRotation;
        /// Where the bone ends: skin near the segment from its position to here follows it.
        Vec3 tip;
        bool deforms = true;
    };

    /// Adds a deforming bone and gives its index. Parents come before their children.
    int Add(std::string name, std::string_view parent, Vec3 position, Vec3 tip);
    /// Adds a point that follows `parent` and moves no skin.
    int AddAnchor(std::string name, std::string_view parent, Vec3 position, Quat rotation = {});

    const std::vector<Bone>& Bones() const { return bones_; }
    int BoneCount() const { return static_cast<int>(bones_.size()); }
    /// -1 when there is none of that name.
    int Find(std::string_view name) const;
    const Bone& operator[](int index) const { return bones_.at(index); }

    /// Builds the bones as scene objects under `root`, each at its rest pose relative to its parent, and gives them
    /// in bone order: the order that skin weights index.
    std::vector<Ref<SceneObject>> Build(SceneObject& root) const;

private:
    int AddBone(Bone bone, std::string_view parent);

    std::vector<Bone> bones_;
};
