#pragma once

#include <vector>

#include "engine/scene/Component.h"

class CharacterJoint;
class Collider;
class Rigidbody;

/// The limbs of a body that can go limp. Nothing sets one off in play.
class RagdollController : public Component {
public:
    std::vector<Ref<CharacterJoint>> CharacterJoints;
    std::vector<Ref<Rigidbody>> Rigidbodies;
    std::vector<Ref<Collider>> Colliders;
    /// Nothing uses them.
    std::vector<Ref<SceneObject>> objects;

    /// The layer that limp limbs lie on.
    static constexpr int kRagdollLayer = 13;

    static int DefaultLayerSet();
    /// Puts every limb's collider on `layerIndex`; -1 is the ragdoll layer.
    void SetLayer(int layerIndex);
    /// Lets every limb go; `isHalf` also throws the first half of the bodies forward with `force`, units a second.
    void ActiveRagdoll(bool isHalf, float force);
};
