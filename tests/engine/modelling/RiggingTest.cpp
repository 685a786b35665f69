/*
 * Checks how a model is made ready to be animated: bones are built from a rig, vertices are bound
 * to those bones, and a squash shape is stored as offsets from the mesh. The rig tests and the
 * weight tests share one small arm rig, made afresh in each, and read its bones by number as well
 * as by name. The squash test needs no rig and adds the stored offsets to the mesh by hand.
 */
#include <gtest/gtest.h>

#include "engine/modelling/BlendShapes.h"
#include "engine/modelling/Rig.h"
#include "engine/modelling/Shapes.h"
#include "engine/modelling/SkinWeights.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace {

/// An arm held out sideways from a body, and a point that hangs off the body turned a quarter.
Rig Arm() {
    // Bones are numbered as they are added: Root 0, Body 1, Turned 2, Upper 3, Lower 4, Tip 5. A
    // parent has to be there before its children, and the numbers used below change if this order
    // does.
    Rig rig;
    rig.AddAnchor("Root", "", {});
    rig.Add("Body", "Root", {0, 1, 0}, {0, 2, 0});
    rig.AddAnchor("Turned", "Body", {0, 1.5f, 0}, AroundAxis(90, kRight));
    rig.Add("Upper", "Body", {0.5f, 2, 0}, {1.5f, 2, 0});
    rig.Add("Lower", "Upper", {1.5f, 2, 0}, {2.5f, 2, 0});
    rig.AddAnchor("Tip", "Turned", {0, 1.5f, 1});
    return rig;
}

using RigTest = EngineTest;

TEST_F(RigTest, BuildsBonesAtTheirRestPlacesUnderTheRoot) {
    const Rig rig = Arm();
    SceneObject& root = SceneObject::Create("character");
    // Moved off the origin, so that bones placed in world space without regard to the root would
    // be 10 units out.
    root.SetPosition({10, 0, 0});
    const std::vector<Ref<SceneObject>> bones = rig.Build(root);

    ASSERT_EQ(bones.size(), 6u);
    for (int i = 0; i < rig.BoneCount(); ++i) {
        SCOPED_TRACE(rig[i].name);
        EXPECT_EQ(bones[i]->Name(), rig[i].name);
        EXPECT_EQ(root.Find(rig[i].name), bones[i]);
        EXPECT_TRUE(IsNear(bones[i]->Position(), rig[i].bindPosition + Vec3(10, 0, 0)));
    }
    EXPECT_EQ(bones[4]->Parent(), bones[3]);
    // Rest turns are the bones' own in the model's space, whatever their parents' turns are.
    EXPECT_TRUE(IsNear(bones[2]->Up(), kForward));
    // Tip hangs from Turned, whose up points forward, yet stands upright: the parent's quarter
    // turn must be undone in the child's own.
    EXPECT_TRUE(IsNear(bones[5]->Up(), kUp));
}

TEST_F(RigTest, RefusesUnknownParentsAndRepeatedNames) {
    Rig rig = Arm();
    EXPECT_THROW(rig.Add("Hand", "Wrist", {}, {}), std::invalid_argument);
    EXPECT_THROW(rig.Add("Upper", "Body", {}, {}), std::invalid_argument);
    // An empty parent makes a root, and the rig already has one.
    EXPECT_THROW(rig.AddAnchor("Second root", "", {}), std::invalid_argument);
    EXPECT_EQ(rig.Find("Wrist"), -1);
}

TEST(SkinWeightsTest, GiveEachVertexAtMostFourBonesThatAddUpToOne) {
    const Rig rig = Arm();
    // The tube runs from x 0.3 to 2.7, a little past both ends of the two arm bones, which meet at
    // 1.5.
    MeshData arm = Shapes::Tube([](float t) { return Vec3(0.3f + t * 2.4f, 2, 0); }, Shapes::Constant(0.2f), 24, 8);
    SkinWeights::Assign(arm, rig);

    ASSERT_EQ(arm.skin.size(), arm.positions.size());
    for (size_t v = 0; v < arm.skin.size(); ++v) {
        const MeshData::Skin& skin = arm.skin[v];
        EXPECT_NEAR(skin.weights.x + skin.weights.y + skin.weights.z + skin.weights.w, 1, 1e-5f) << v;
        for (int k = 0; k < 4; ++k) {
            // Points that move no skin are never among the weighted bones.
            if (skin.weights[k] > 0) {
                EXPECT_TRUE(rig[skin.bones[k]].deforms) << v;
            }
        }
        // Far along the arm, the lower bone leads; near the shoulder, the upper.
        const float x = arm.positions[v].x;
        // The first slot must hold the heaviest bone. Between 1.2 and 2.0, round the joint, either
        // bone may lead.
        if (x > 2.0f) {
            EXPECT_EQ(rig[skin.bones[0]].name, "Lower") << v;
        }
        if (x > 0.9f && x < 1.2f) {
            EXPECT_EQ(rig[skin.bones[0]].name, "Upper") << v;
        }
    }
}

TEST(SkinWeightsTest, KeepToTheBonesAPartIsGiven) {
    const Rig rig = Arm();
    MeshData hand = Shapes::Ellipsoid({2.5f, 2, 0}, Vec3(0.3f), 6);
    // The ball sits on the end of Lower, so a search over the whole rig would not pick Body.
    SkinWeights::Assign(hand, rig, {rig.Find("Body")});
    for (const MeshData::Skin& skin : hand.skin) {
        EXPECT_EQ(skin.bones[0], rig.Find("Body"));
        EXPECT_FLOAT_EQ(skin.weights.x, 1);
    }
    // Tip is an anchor and moves no skin, so a part cannot be bound to it.
    EXPECT_THROW(SkinWeights::Assign(hand, rig, {rig.Find("Tip")}), std::invalid_argument);
}

TEST(BlendShapesTest, SquashFlattensTowardTheFloorAndSpreads) {
    MeshData ball = Shapes::Ellipsoid({0, 1, 0}, Vec3(1), 10);
    BlendShapes::AddSquash(ball, "Sleep", 0, 0.5f, 0.25f);

    ASSERT_EQ(ball.blendShapes.size(), 1u);
    const MeshData::BlendShape& squash = ball.blendShapes[0];
    EXPECT_EQ(squash.name, "Sleep");
    ASSERT_EQ(squash.positionDeltas.size(), ball.positions.size());
    ASSERT_EQ(squash.normalDeltas.size(), ball.positions.size());
    Bounds squashed = Bounds::Empty();
    for (size_t i = 0; i < ball.positions.size(); ++i) {
        squashed.Include(ball.positions[i] + squash.positionDeltas[i]);
        // Normals of the flattened ball lean upward on its top, and stay unit length.
        const Vec3 normal = ball.normals[i] + squash.normalDeltas[i];
        EXPECT_NEAR(glm::length(normal), 1, 1e-3f) << i;
        if (ball.positions[i].y > 1.5f) {
            EXPECT_GT(normal.y, ball.normals[i].y - 1e-4f) << i;
        }
    }
    // Heights of 0 to 2 are halved to 0 to 1, and the radius of 1 grows by a quarter to 1.25.
    EXPECT_TRUE(IsNear(squashed.min, {-1.25f, 0, -1.25f}, 0.02f));
    EXPECT_TRUE(IsNear(squashed.max, {1.25f, 1, 1.25f}, 0.02f));
}

}  // namespace
