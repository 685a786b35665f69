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

// Drawing culls by the loose box before it bends the mesh, so the box must hold the bent mesh in every pose.
TEST_F(SkinnedMeshRendererTest, CullingBoxHoldsTheBentMeshInEveryPose) {
    SkinnedMeshRenderer& body = MakeBody();
    const auto holds = [&body](const char* pose) {
        const Bounds loose = body.CullingBounds();
        const Bounds exact = body.Bounds();
        EXPECT_TRUE(glm::all(glm::lessThanEqual(loose.min, exact.min + 1e-4f)) &&
                    glm::all(glm::greaterThanEqual(loose.max, exact.max - 1e-4f)))
            << pose;
        // Loose, but not by more than the body's own size.
        EXPECT_LT(glm::length(loose.Size()), 3 * glm::length(exact.Size()) + 6) << pose;
    };
    holds("bound");
    head->SetLocalPosition({2, 1, 0});
    holds("head moved");
    head->SetLocalEuler({0, 0, 90});
    head->SetLocalScale(2);
    holds("head turned and grown");
    body.SetBlendShapeWeight(0, 100);
    holds("squashed");
    body.Object().SetPosition({5, 0, 10});
    body.Object().SetEuler({0, 45, 0});
    holds("moved with its root");
}

// Bound again, the mesh rests on the bones otherwise, though no bone has moved since the box was last found.
TEST_F(SkinnedMeshRendererTest, CullingBoxFollowsABindingAgain) {
    SkinnedMeshRenderer& body = MakeBody();
    head->SetLocalPosition({5, 1, 0});
    const Bounds bent = body.CullingBounds();
    body.BindToCurrentPose();
    const Bounds rebound = body.CullingBounds();

    SkinnedMeshRenderer& fresh = MakeBody();
    head->SetLocalPosition({5, 1, 0});
    fresh.BindToCurrentPose();
    const Bounds expected = fresh.CullingBounds();
    EXPECT_TRUE(IsNear(rebound.min, expected.min) && IsNear(rebound.max, expected.max));
    EXPECT_FALSE(IsNear(bent.max, expected.max)) << "the case tells the two bindings apart";
}

// With a bone gone the bones no longer tell where the mesh is, even in a pose whose box was found before: the box is
// the bent mesh's own.
TEST_F(SkinnedMeshRendererTest, CullingBoxIsTheBentMeshsOnceABoneIsGone) {
    SkinnedMeshRenderer& body = MakeBody();
    head->SetLocalPosition({5, 1, 0});
    const Bounds loose = body.CullingBounds();
    head->DestroyNow();
    const Bounds culling = body.CullingBounds();
    const Bounds exact = body.Bounds();
    EXPECT_TRUE(IsNear(culling.min, exact.min) && IsNear(culling.max, exact.max));
    EXPECT_FALSE(IsNear(loose.max, exact.max)) << "the case tells the two boxes apart";
}

// The parts of a body that the same bones move read the bones' places once a pose between them: each part's box
// must come out as it would for a skeleton read afresh, whatever moved since it was last asked for.
TEST_F(SkinnedMeshRendererTest, PartsOnTheSameBonesFollowEveryMove) {
    struct Body {
        SkinnedMeshRenderer* body;
        SkinnedMeshRenderer* hat;
        SceneObject* hips;
        SceneObject* head;
        SceneObject* holder;
    };
    const auto make = [this] {
        SkinnedMeshRenderer& body = MakeBody();
        MeshData data;
        data.positions = {{0, 1.5f, 0}, {0.5f, 1.5f, 0}, {0, 2, 0}};
        data.normals = {kForward, kForward, kForward};
        data.indices = {0, 1, 2};
        data.skin.assign(3, {{1, 0, 0, 0}, {1, 0, 0, 0}});
        SkinnedMeshRenderer& hat =
            body.Object().AddChild("hat").Add<SkinnedMeshRenderer>(Mesh::Make(data), std::make_shared<Material>());
        hat.bones = {hips, head};
        hat.BindToCurrentPose();
        SceneObject& holder = SceneObject::Create("holder");
        body.Object().SetParent(&holder);
        return Body{&body, &hat, hips, head, &holder};
    };
    const struct {
        const char* move;
        void (*apply)(Body&);
    } cases[] = {
        {"a bone moved",
         [](Body& b) {
             b.head->SetLocalPosition({1, 2, 0});
         }},
        {"a bone turned and grown",
         [](Body& b) {
             b.head->SetLocalEuler({0, 0, 30});
             b.head->SetLocalScale(1.5f);
         }},
        {"the bones' root moved",
         [](Body& b) {
             b.body->Object().SetPosition({3, 0, 4});
         }},
        {"what holds the body moved",
         [](Body& b) {
             b.holder->SetEuler({0, 90, 0});
         }},
        {"the hat put on bones of its own, one of them moved",
         [](Body& b) {
             SceneObject& root = b.body->Object();
             b.hat->bones = {&root.AddChild("hips"), &root.AddChild("head", {0, 1, 0})};
             b.hat->bones[1]->SetLocalPosition({0, 3, 0});
         }},
    };
    const auto same = [](const Bounds& a, const Bounds& b) { return a.min == b.min && a.max == b.max; };
    for (const auto& c : cases) {
        Body asked = make();
        const Bounds bodyBefore = asked.body->CullingBounds();
        const Bounds hatBefore = asked.hat->CullingBounds();
        c.apply(asked);
        Body fresh = make();
        c.apply(fresh);
        const Bounds hat = asked.hat->CullingBounds();
        const Bounds body = asked.body->CullingBounds();
        EXPECT_TRUE(same(body, fresh.body->CullingBounds())) << c.move;
        EXPECT_TRUE(same(hat, fresh.hat->CullingBounds())) << c.move;
        EXPECT_FALSE(same(bodyBefore, body) && same(hatBefore, hat)) << c.move << ": the case moves a box";
    }
}
