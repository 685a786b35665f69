/*
 * Hands a body's wired limbs over to physics and can push part of them forward, skipping empty
 * entries in its lists.
 */
#include "combat/characters/RagdollController.h"

#include <bit>

#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/LayerMask.h"

int RagdollController::DefaultLayerSet() {
    // Turns a mask back into a layer number by counting the zeros below its lowest set bit: with
    // only bit 13 set, the answer is 13.
    return std::countr_zero(LayerMask::Of(kRagdollLayer).bits);
}

void RagdollController::SetLayer(int layerIndex) {
    const int layer = layerIndex == -1 ? DefaultLayerSet() : layerIndex;
    for (const Ref<Collider>& collider : Colliders) {
        if (collider) collider->Object().SetLayer(layer);
    }
}

void RagdollController::ActiveRagdoll(bool isHalf, float force) {
    for (const Ref<CharacterJoint>& joint : CharacterJoints) {
        if (!joint) continue;
        joint->enableCollision = true;
        joint->enableProjection = true;
        joint->enablePreprocessing = true;
    }
    for (const Ref<Collider>& collider : Colliders) {
        if (collider) collider->SetEnabled(true);
    }
    for (const Ref<Rigidbody>& body : Rigidbodies) {
        if (body) body->SetKinematic(false);
    }
    if (!isHalf) return;
    const size_t half = Rigidbodies.size() / 2;
    // The bound is inclusive: 10 bodies give a half of 5 and push indexes 0 to 5. The size test
    // covers an empty list. `force` is set as the velocity itself, so mass plays no part.
    for (size_t i = 0; i <= half && i < Rigidbodies.size(); ++i) {
        if (Rigidbodies[i]) Rigidbodies[i]->SetVelocity(kForward * force);
    }
}
