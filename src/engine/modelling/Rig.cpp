/*
 * Keeps the bones in one flat list, posed in the character's space, and builds a tree of scene
 * objects from it. Both ways of adding go through AddBone, which finds the parent by name among
 * the bones already there. A parent's index is therefore lower than its child's, and Build relies
 * on this to make the tree in one pass.
 */
#include "engine/modelling/Rig.h"

#include <stdexcept>

#include "engine/scene/SceneObject.h"

int Rig::Add(std::string name, std::string_view parent, Vec3 position, Vec3 tip) {
    return AddBone({std::move(name), -1, position, Quat(), tip, true}, parent);
}

int Rig::AddAnchor(std::string name, std::string_view parent, Vec3 position, Quat rotation) {
    // The tip is the position itself, so an anchor has no length.
    return AddBone({std::move(name), -1, position, rotation, position, false}, parent);
}

int Rig::AddBone(Bone bone, std::string_view parent) {
    if (Find(bone.name) >= 0) throw std::invalid_argument("A rig has one bone named " + bone.name);
    if (!parent.empty()) {
        bone.parent = Find(parent);
        if (bone.parent < 0) throw std::invalid_argument("A rig has no bone named " + std::string(parent));
    } else if (!bones_.empty()) {
        // Only the first bone may go without a parent, so bone 0 is the root.
        throw std::invalid_argument("A rig has one root, and " + bone.name + " names no parent");
    }
    bones_.push_back(std::move(bone));
    return BoneCount() - 1;
}

int Rig::Find(std::string_view name) const {
    for (int i = 0; i < BoneCount(); ++i) {
        if (bones_[i].name == name) return i;
    }
    return -1;
}

std::vector<Ref<SceneObject>> Rig::Build(SceneObject& root) const {
    std::vector<Ref<SceneObject>> objects;
    objects.reserve(bones_.size());
    for (const Bone& bone : bones_) {
        SceneObject& parent = bone.parent < 0 ? root : *objects[bone.parent];
        const Quat parentRotation = bone.parent < 0 ? Quat() : bones_[bone.parent].bindRotation;
        const Vec3 parentPosition = bone.parent < 0 ? Vec3(0) : bones_[bone.parent].bindPosition;
        SceneObject& object = parent.AddChild(bone.name);
        // The conjugate undoes the parent's unit rotation, turning a pose in character space into
        // one relative to the parent. Under an unturned parent at height 1, a bone at height 1.5
        // gets a local height of 0.5.
        object.SetLocalPosition(glm::conjugate(parentRotation) * (bone.bindPosition - parentPosition));
        object.SetLocalRotation(glm::conjugate(parentRotation) * bone.bindRotation);
        objects.emplace_back(&object);
    }
    return objects;
}
