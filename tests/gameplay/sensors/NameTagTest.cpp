#include "engine/render/Camera.h"
#include "engine/ui/world/WorldLabel.h"
#include "gameplay/sensors/NameTag.h"
#include "support/EngineTest.h"

namespace {

/// A camera at the height of the names looking along +Z, and characters' roots with a name tag over each head.
class NameTagTest : public EngineTest {
protected:
    NameTagTest() {
        SceneObject& eye = SceneObject::Create("camera");
        eye.SetTag("MainCamera");
        eye.SetPosition({0, 4, 0});
        eye.Add<Camera>();
    }

    NameTag& Character(const char* name, Vec3 at) {
        SceneObject& root = SceneObject::Create(name);
        root.SetPosition(at);
        SceneObject& over = root.AddChild("NameTag", {0, 4, 0});
        WorldLabel& label = over.Add<WorldLabel>();
        label.billboard = true;
        label.fontSize = 0.8f;
        label.alignment = Alignment::LowerCenter;
        NameTag& tag = over.Add<NameTag>();
        tag.txtNameTag = &label;
        tag.SetName(name);
        return tag;
    }

    static float Opacity(const NameTag& tag) { return tag.txtNameTag->color.a; }
};

TEST_F(NameTagTest, ANameCoveredByANearerOneFadesOutAndBackOnceClear) {
    NameTag& near = Character("Pip", {0, 0, 20});
    NameTag& far = Character("Burglar Bob", {0.5f, 0, 35});
    NameTag& aside = Character("Lulu", {-12, 0, 35});
    Run(1);
    EXPECT_FLOAT_EQ(Opacity(near), 1);
    EXPECT_LT(Opacity(far), 0.01f);
    EXPECT_FLOAT_EQ(Opacity(aside), 1) << "clear of the others";

    far.root->SetPosition({10, 0, 35});
    Run(1);
    EXPECT_GT(Opacity(far), 0.99f);
    EXPECT_EQ(far.GetName(), "Burglar Bob") << "only its opacity changed";
}

// Each tag's picture on screen is kept for as long as neither it nor the view has changed: a view moved with the
// characters standing still tells which name covers which afresh.
TEST_F(NameTagTest, ANameComesBackOnceTheViewNoLongerLinesItUpBehindANearerOne) {
    const struct {
        const char* view;
        void (*change)(SceneObject& eye);
    } cases[] = {
        {"moved aside",
         [](SceneObject& eye) {
             eye.SetPosition({-12, 4, 0});
         }},
        {"raised and looking down",
         [](SceneObject& eye) {
             eye.SetPosition({0, 20, 0});
             eye.SetEuler({30, 0, 0});
         }},
    };
    for (const auto& c : cases) {
        const Ref<Camera> view = Camera::Main();
        view->Object().SetPosition({0, 4, 0});
        view->Object().SetEuler({0, 0, 0});
        NameTag& near = Character("Pip", {0, 0, 20});
        NameTag& far = Character("Burglar Bob", {0.5f, 0, 35});
        Run(1);
        ASSERT_LT(Opacity(far), 0.01f) << c.view;
        c.change(view->Object());
        Run(1);
        EXPECT_GT(Opacity(far), 0.99f) << c.view;
        near.root->DestroyNow();
        far.root->DestroyNow();
    }
}

TEST_F(NameTagTest, ANameBesideTheCameraShrinksAndOneFarOffKeepsItsSize) {
    NameTag& close = Character("Pip", {0, -1, 2});
    NameTag& distant = Character("Lulu", {8, -1, 60});
    Run(0.2);
    EXPECT_LT(close.Object().LocalScale().y, 0.5f);
    EXPECT_FLOAT_EQ(distant.Object().LocalScale().y, 1);
    close.root->SetPosition({0, -1, 60});
    Run(0.2);
    EXPECT_FLOAT_EQ(close.Object().LocalScale().y, 1);
}

}  // namespace
