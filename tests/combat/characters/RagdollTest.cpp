/*
 * Builds four kinematic limbs chained by joints under one root, then checks the two things the
 * controller does to them. SetLayer moves the colliders' objects to a layer, and ActiveRagdoll
 * turns the kinematic chain into a falling one with a forward throw. The fixture fills the
 * controller's public lists by hand and in the same order, so index i means the same limb in
 * Rigidbodies and Colliders.
 */
#include <vector>

#include "combat/characters/RagdollController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace {

/// A body of four stiff limbs, hanging in the air: kinematic, their colliders off, joined one to the next.
class RagdollTest : public EngineTest {
protected:
    RagdollTest() {
        SceneObject& root = SceneObject::Create("thief");
        root.SetPosition({0, 10, 0});
        ragdoll = &root.Add<RagdollController>();
        for (int i = 0; i < 4; ++i) {
            SceneObject& limb = root.AddChild("limb", {0, static_cast<float>(i), 0});
            Rigidbody& body = limb.Add<Rigidbody>();
            body.SetKinematic(true);
            BoxCollider& box = limb.Add<BoxCollider>();
            box.SetEnabled(false);
            ragdoll->Rigidbodies.emplace_back(&body);
            ragdoll->Colliders.emplace_back(&box);
            // The first limb has nothing before it to hang from, so four limbs give three joints,
            // and joint i - 1 sits on limb i.
            if (i == 0) continue;
            CharacterJoint& joint = limb.Add<CharacterJoint>();
            joint.connectedBody = ragdoll->Rigidbodies[static_cast<size_t>(i - 1)];
            ragdoll->CharacterJoints.emplace_back(&joint);
        }
        Step();
    }

    Ref<RagdollController> ragdoll;
};

TEST_F(RagdollTest, LimbsGoOnTheirLayerAndGoLimpWithTheFirstHalfThrown) {
    // A negative layer falls back to the ragdoll's own layer, while 3 below is taken as it stands.
    ragdoll->SetLayer(-1);
    for (const Ref<Collider>& collider : ragdoll->Colliders) {
        EXPECT_EQ(collider->Object().Layer(), RagdollController::kRagdollLayer);
    }
    EXPECT_EQ(RagdollController::DefaultLayerSet(), RagdollController::kRagdollLayer);
    ragdoll->SetLayer(3);
    EXPECT_EQ(ragdoll->Colliders.back()->Object().Layer(), 3);

    ragdoll->ActiveRagdoll(true, 6);
    for (const Ref<CharacterJoint>& joint : ragdoll->CharacterJoints) {
        EXPECT_TRUE(joint->enableCollision && joint->enableProjection && joint->enablePreprocessing);
    }
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(ragdoll->Colliders[i]->Enabled());
        EXPECT_FALSE(ragdoll->Rigidbodies[i]->IsKinematic());
        // Bodies 0 to 4 / 2, inclusive, are thrown forward.
        EXPECT_NEAR(ragdoll->Rigidbodies[i]->Velocity().z, i <= 2 ? 6.0f : 0.0f, 1e-3f) << i;
    }
    // Limb 3 gets no forward throw, so its drop shows gravity at work on a body that is no longer
    // kinematic.
    const float before = ragdoll->Rigidbodies[3]->Object().Position().y;
    Run(0.5);
    EXPECT_LT(ragdoll->Rigidbodies[3]->Object().Position().y, before - 0.5f) << "limp limbs fall";
}

}  // namespace
