#include "engine/render/SkinnedMeshRenderer.h"
#include "support/EngineTest.h"

class SkinnedMeshRendererTest : public EngineTest {
protected:
    /// Two vertices, one on each of two bones, and a shape that lifts both by 2.
    SkinnedMeshRenderer& MakeBody() {
        MeshData data;
        data.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
        data.normals = {kForward, kForward, kForward};
        data.indices = {0, 1, 2};
        data.skin = {{{0, 0, 0, 0}, {1, 0, 0, 0}}, {{1, 0, 0, 0}, {1, 0, 0, 0}}, {{0, 1, 0, 0}, {0.5f, 0.5f, 0, 0}}};
        data.blendShapes = {{"squash", {{0, 2, 0}, {0, 2, 0}, {0, 2, 0}}, {}}};

        SceneObject& root = SceneObject::Create("body");
        hips = &root.AddChild("hips");
        head = &root.AddChild("head", {0, 1, 0});
        SkinnedMeshRenderer& body = root.Add<SkinnedMeshRenderer>(Mesh::Make(data), std::make_shared<Material>());
        body.bones = {hips, head};
        body.BindToCurrentPose();
        return body;
    }

    SceneObject* hips = nullptr;
    SceneObject* head = nullptr;
};

TEST_F(SkinnedMeshRendererTest, VerticesFollowTheirBonesByWeight) {
    SkinnedMeshRenderer& body = MakeBody();
    EXPECT_TRUE(IsNear(body.Deformed().positions[1], {0, 1, 0})) << "the bind pose leaves the mesh as it was made";

    head->SetLocalPosition({2, 1, 0});
    const MeshData& moved = body.Deformed();
    EXPECT_TRUE(IsNear(moved.positions[0], {0, 0, 0}));
    EXPECT_TRUE(IsNear(moved.positions[1], {2, 1, 0}));
    EXPECT_TRUE(IsNear(moved.positions[2], {2, 0, 0})) << "half way between the two bones";

    head->SetLocalEuler({0, 0, 90});
    EXPECT_TRUE(IsNear(body.Deformed().normals[1], kForward)) << "a turn about the normal keeps it";
    body.Object().SetPosition({0, 0, 10});
    EXPECT_TRUE(IsNear(body.Deformed().positions[0], {0, 0, 10})) << "bones move with their root";
    EXPECT_TRUE(IsNear(body.Bounds().min, body.Deformed().ComputeBounds().min));
}

TEST_F(SkinnedMeshRendererTest, BlendShapeWeightsRunFromZeroToAHundred) {
    SkinnedMeshRenderer& body = MakeBody();
    EXPECT_EQ(body.BlendShapeCount(), 1);
    EXPECT_EQ(body.BlendShapeIndex("squash"), 0);
    EXPECT_EQ(body.BlendShapeIndex("smile"), -1);
    EXPECT_EQ(body.GetBlendShapeWeight(0), 0);

    body.SetBlendShapeWeight(0, 50);
    EXPECT_TRUE(IsNear(body.Deformed().positions[0], {0, 1, 0}));
    body.SetBlendShapeWeight(0, 100);
    EXPECT_TRUE(IsNear(body.Deformed().positions[0], {0, 2, 0}));
    EXPECT_EQ(body.GetBlendShapeWeight(0), 100);
}

TEST_F(SkinnedMeshRendererTest, TheLooseBoxHoldsTheBentMeshInEveryPose) {
    SkinnedMeshRenderer& body = MakeBody();
    // `push`: how far a shape weight may move a vertex in the world, by which the box may grow on every side.
    const auto holds = [&body](const char* pose, float push = 0) {
        const Bounds exact = body.Bounds();
        const Bounds loose = body.LooseBounds();
        EXPECT_TRUE(loose.Contains(exact.min) && loose.Contains(exact.max)) << pose;
        EXPECT_LT(glm::length(loose.Size()), 2 * glm::length(exact.Size()) + 1 + 2 * push * std::sqrt(3.0f))
            << pose << ": loose, but not far off";
    };
    holds("as bound");
    head->SetLocalPosition({2, 3, -1});
    holds("the head moved");
    head->SetLocalEuler({30, 45, 90});
    hips->SetLocalScale(Vec3(2));
    holds("turned and grown");
    body.SetBlendShapeWeight(0, 100);
    holds("squashed", 4);
    body.Object().SetPosition({40, 0, -70});
    holds("far from the origin", 4);
    body.bones[1] = nullptr;
    holds("a bone gone", 4);

    // A weight that pulls backwards leaves the bent mesh as the only answer.
    MeshData data = body.mesh->Data();
    data.skin[2].weights = {1.5f, -0.5f, 0, 0};
    body.mesh = Mesh::Make(data);
    body.bones[1] = head;
    const Bounds exact = body.Bounds();
    EXPECT_TRUE(IsNear(body.LooseBounds().min, exact.min) && IsNear(body.LooseBounds().max, exact.max));
}
