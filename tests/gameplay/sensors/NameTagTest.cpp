#include <functional>

#include "content/templates/EffectTemplates.h"
#include "core/cosmetics/StandardShaderUtils.h"
#include "core/flow/GameFSM.h"
#include "core/flow/GameManager.h"
#include "core/level/LevelManager.h"
#include "core/progress/PlayerDataManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/world/WorldFilledImage.h"
#include "engine/ui/world/WorldLabel.h"
#include "gameplay/sensors/DriftGiveWay.h"
#include "gameplay/sensors/Emoji.h"
#include "gameplay/sensors/HudAreas.h"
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

    /// A row of the HUD over the upper half of the screen, given way to.
    static RectTransform& UpperHalfOfTheHud() {
        SceneObject& canvas = UiSystem::CreateCanvas("hud");
        RectTransform& row = canvas.AddChild("row").Add<RectTransform>();
        row.anchorMin = {0, 0.5f};
        row.anchorMax = {1, 1};
        row.sizeDelta = Vec2(0);
        HudAreas::GiveWayTo(&row);
        return row;
    }

    /// The root of a character whose name's point stands at that pixel of the screen, 20 in front of the camera.
    static Vec3 RootUnder(Vec2 pixel) {
        const Camera& view = *Camera::Main();
        const Rect screen = view.PixelRect();
        const float perPixel = 2 * 20 * std::tan(view.fieldOfView * 0.5f * kDegToRad) / screen.height;
        const SceneObject& eye = view.Object();
        const Vec2 fromMiddle = pixel - screen.Center();
        return eye.Position() + eye.Forward() * 20.0f + eye.Right() * (fromMiddle.x * perPixel) +
               eye.Up() * (fromMiddle.y * perPixel) - Vec3(0, 4, 0);
    }

    /// The name's picture on screen as drawn: standing on its object's point, centred across.
    static Rect DrawnOnScreen(const NameTag& tag) {
        const Camera& view = *Camera::Main();
        const Vec2 size = tag.txtNameTag->Size() * tag.Object().LocalScale().x;
        const SceneObject& eye = view.Object();
        const Vec3 at = tag.Object().Position();
        const Vec3 low = view.WorldToScreenPoint(at - eye.Right() * (size.x / 2));
        const Vec3 high = view.WorldToScreenPoint(at + eye.Right() * (size.x / 2) + eye.Up() * size.y);
        return {std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x), std::abs(high.y - low.y)};
    }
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

// A name whose point is on screen stands whole on it, moved in from the edge; one whose point is off the screen
// fades rather than show cut.
TEST_F(NameTagTest, ANameStandsWholeOnScreenOrFadesWhereTheEdgeWouldCutIt) {
    const Rect screen = Camera::Main()->PixelRect();
    const struct {
        const char* where;
        Vec2 pixel;
        bool shown;
    } cases[] = {
        {"just inside the left edge", {screen.x + 6, screen.Center().y}, true},
        {"just inside the right edge", {screen.Max().x - 6, screen.Center().y}, true},
        {"just under the top edge", {screen.Center().x, screen.Max().y - 6}, true},
        {"just past the left edge", {screen.x - 6, screen.Center().y}, false},
        {"just under the bottom edge", {screen.Center().x, screen.y - 6}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        NameTag& tag = Character("Burglar Bob", RootUnder(c.pixel));
        Run(1);
        if (c.shown) {
            const Rect drawn = DrawnOnScreen(tag);
            EXPECT_GE(drawn.x, screen.x - 0.5f);
            EXPECT_LE(drawn.Max().x, screen.Max().x + 0.5f);
            EXPECT_LE(drawn.Max().y, screen.Max().y + 0.5f);
            EXPECT_GT(Opacity(tag), 0.99f);
        } else {
            EXPECT_LT(Opacity(tag), 0.01f);
        }
        tag.root->SetPosition(RootUnder(screen.Center()));
        Run(1);
        EXPECT_GT(Opacity(tag), 0.99f) << "back in the middle";
        EXPECT_TRUE(IsNear(tag.Object().Position(), tag.root->Position() + Vec3(0, 4, 0))) << "and over its head";
        tag.root->DestroyNow();
    }
}

// A name gives way to a part of the HUD it stands under while that is shown, however the part is hidden.
TEST_F(NameTagTest, ANameGivesWayToThePartsOfTheHudItIsToldOf) {
    const struct {
        const char* hidden;
        void (*hide)(RectTransform& row);
    } cases[] = {
        {"switched off", [](RectTransform& row) { row.Object().SetActive(false); }},
        // As the radar is between levels.
        {"scaled to nothing", [](RectTransform& row) { row.Object().SetLocalScale(0); }},
        // As the toy counter is on a level with no toys.
        {"its canvas not drawn", [](RectTransform& row) { row.Object().Add<Canvas>().SetEnabled(false); }},
    };
    const Rect screen = Camera::Main()->PixelRect();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hidden);
        RectTransform& row = UpperHalfOfTheHud();
        NameTag& under = Character("Pip", RootUnder({screen.Center().x, screen.Max().y - 60}));
        NameTag& below = Character("Lulu", RootUnder({screen.Center().x, screen.y + 60}));
        Run(1);
        EXPECT_LT(Opacity(under), 0.01f);
        EXPECT_GT(Opacity(below), 0.99f) << "clear of the row";

        c.hide(row);
        Run(1);
        EXPECT_GT(Opacity(under), 0.99f) << "the row hidden";
        under.root->DestroyNow();
        below.root->DestroyNow();
        row.Object().Root().DestroyNow();
    }
}

// An emote over a head gives way to the same parts of the HUD, see-through while it fades and solid again once clear.
TEST_F(NameTagTest, AnEmoteGivesWayToThePartsOfTheHudAsANameDoes) {
    RectTransform& row = UpperHalfOfTheHud();
    const Rect screen = Camera::Main()->PixelRect();
    // A bubble a unit across, standing where a name would.
    const auto emote = [](const char* name, Vec3 at) -> Renderer& {
        SceneObject& root = SceneObject::Create(name);
        root.SetPosition(at);
        SceneObject& over = root.AddChild("Emoji", {0, 4, 0});
        MeshData card;
        card.positions = {{-0.5f, 0, 0}, {-0.5f, 1, 0}, {0.5f, 1, 0}, {0.5f, 0, 0}};
        card.normals = {-kForward, -kForward, -kForward, -kForward};
        card.indices = {0, 1, 2, 0, 2, 3};
        Renderer& shown =
            over.AddChild("bubble").Add<MeshRenderer>(Mesh::Make(card), std::make_shared<Material>(Material::kLit));
        over.Add<Emoji>();
        return shown;
    };
    Renderer& under = emote("Pip", RootUnder({screen.Center().x, screen.Max().y - 60}));
    Renderer& below = emote("Lulu", RootUnder({screen.Center().x, screen.y + 60}));
    const auto opacity = [](Renderer& shown) { return shown.Materials().front()->Color().a; };
    const auto seeThrough = [](Renderer& shown) {
        return StandardShaderUtils::IsTransparency(*shown.Materials().front());
    };
    Run(1);
    EXPECT_LT(opacity(under), 0.01f);
    EXPECT_TRUE(seeThrough(under));
    EXPECT_GT(opacity(below), 0.99f) << "clear of the row";
    EXPECT_FALSE(seeThrough(below));

    row.Object().SetActive(false);
    Run(1);
    EXPECT_GT(opacity(under), 0.99f) << "the row hidden";
    EXPECT_FALSE(seeThrough(under)) << "and drawn solid again";
}

// The drift of sleep over a baby laid down gives way to the same parts, and shows in its own colours once clear.
TEST_F(NameTagTest, ASleepDriftGivesWayToThePartsOfTheHudAsANameDoes) {
    RectTransform& row = UpperHalfOfTheHud();
    const Rect screen = Camera::Main()->PixelRect();
    const auto drift = [](const char* name, Vec3 at) -> DriftGiveWay& {
        SceneObject& over = SceneObject::Create(name).AddChild("SleepingFX", {0, 4, 0});
        over.Root().SetPosition(at);
        ParticleSystem& fx = over.Add<ParticleSystem>();
        fx.looping = true;
        fx.startSpeed = 0.5f;
        fx.startColor = kWhite.WithAlpha(0.8f);
        DriftGiveWay& give = over.Add<DriftGiveWay>();
        give.drift = &fx;
        return give;
    };
    DriftGiveWay& under = drift("Pip", RootUnder({screen.Center().x, screen.Max().y - 60}));
    DriftGiveWay& below = drift("Lulu", RootUnder({screen.Center().x, screen.y + 60}));
    Run(1);
    EXPECT_LT(under.drift->startColor.a, 0.01f);
    EXPECT_LT(under.drift->endColor.a, 0.01f);
    EXPECT_FLOAT_EQ(below.drift->startColor.a, 0.8f) << "clear of the row";

    row.Object().SetActive(false);
    Run(1);
    EXPECT_FLOAT_EQ(under.drift->startColor.a, 0.8f) << "the row hidden";
    EXPECT_FLOAT_EQ(under.drift->endColor.a, 0) << "its own colours again";
}

// The end view is the picture once a level is decided: the names over the figures and the thieves' health plates
// fade out from then, not at once, through the seconds before the result screen and while it is up, and come back
// in their own colours once the level is played again, as after a revive.
TEST_F(NameTagTest, TheNamesAndHealthPlatesFadeOnceTheLevelIsDecidedAndComeBackInPlay) {
    Scenes::AddToBuild("boot", [](Scene&) {});
    Scenes::AddToBuild("master", [](Scene&) {});
    Scenes::AddToBuild("level", [](Scene&) {});
    SceneObject::Create("PlayerDataManager").Add<PlayerDataManager>();
    GameManager& game = SceneObject::Create("GameManager").Add<GameManager>();
    game.levelDatas.emplace_back();
    Step(2);
    // Its level, once made, brings the flow to the lobby.
    LevelManager& level = SceneObject::Create("level").Add<LevelManager>();
    game.GameStateController->ChangeState(GameState::IN_GAME);
    EffectTemplates::Define();

    const Rect screen = Camera::Main()->PixelRect();
    NameTag& name = Character("Pip", RootUnder(screen.Center()));
    SceneObject& thief = SceneObject::Create("Burglar Bob");
    thief.SetPosition(RootUnder({screen.Center().x - 300, screen.Center().y}));
    const EffectTemplates::HealthBar health = EffectTemplates::HealthPlate(thief, {0, 4, 0});
    health.plate->SetActive(true);
    const Ref<SpriteRenderer> plate = health.plate->Find("Plate")->Get<SpriteRenderer>();
    ASSERT_TRUE(plate && health.bar);
    const float plateAlpha = plate->color.a;
    const float barAlpha = health.bar->color.a;

    const struct {
        const char* mark;
        std::function<float()> opacity;
        float shown;
    } cases[] = {
        {"a name", [&] { return Opacity(name); }, 1},
        {"a health plate", [&] { return plate->color.a; }, plateAlpha},
        {"a health bar", [&] { return health.bar->color.a; }, barAlpha},
    };
    Run(1);
    for (const auto& c : cases) EXPECT_GT(c.opacity(), c.shown * 0.99f) << c.mark << " in play";

    // Decided, still in play: the delayed end before the result screen.
    level.Result = Quenda::LevelResult::Lose;
    Run(0.05);
    for (const auto& c : cases) {
        EXPECT_GT(c.opacity(), c.shown * 0.05f) << c.mark << " fades, not gone at once";
        EXPECT_LT(c.opacity(), c.shown * 0.95f) << c.mark << " fading";
    }
    Run(1);
    for (const auto& c : cases) EXPECT_LT(c.opacity(), 0.01f) << c.mark << " once the level is decided";
    game.GameStateController->ChangeState(GameState::END_GAME);
    Run(1);
    for (const auto& c : cases) EXPECT_LT(c.opacity(), 0.01f) << c.mark << " with the result up";

    // Revived.
    level.Result = Quenda::LevelResult::NotDecided;
    game.GameStateController->ChangeState(GameState::IN_GAME);
    Run(1);
    for (const auto& c : cases) EXPECT_NEAR(c.opacity(), c.shown, 0.01f) << c.mark << " back in play";
    EXPECT_EQ(name.GetName(), "Pip") << "only its opacity changed";
}

}  // namespace
