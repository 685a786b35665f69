#include "core/GameLayers.h"
#include "core/cosmetics/StandardShaderUtils.h"
#include "engine/modelling/Shapes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/LodGroup.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "gameplay/effects/OccludedObjectsFader.h"
#include "support/EngineTest.h"

namespace {

/// A camera 10 units behind the player, a wall half way between them and a window behind the wall.
class FaderTest : public EngineTest {
protected:
    FaderTest() {
        SceneObject& rig = SceneObject::Create("camera");
        rig.SetPosition({0, 1.5f, -10});
        fader = &rig.Add<OccludedObjectsFader>();
        player = &SceneObject::Create("player");
        player->SetPosition({0, 1.5f, 0});
        wall = &Panel("wall", -5, false);
        window = &Panel("window", -7, true);
    }

    MeshRenderer& Panel(std::string name, float z, bool seeThrough) {
        SceneObject& object = SceneObject::Create(std::move(name));
        object.SetPosition({0, 2, z});
        object.Add<BoxCollider>().size = {6, 4, 0.5f};
        auto material = std::make_shared<Material>(Material::kLit);
        if (seeThrough) {
            StandardShaderUtils::ChangeTransparency(*material, true);
            material->SetColor(Color{1, 1, 1, 0.4f});
        }
        return object.Add<MeshRenderer>(nullptr, material);
    }

    static const Material& Of(Renderer& renderer) { return *renderer.Materials().front(); }

    Ref<OccludedObjectsFader> fader;
    Ref<SceneObject> player;
    Ref<MeshRenderer> wall;
    Ref<MeshRenderer> window;
};

TEST_F(FaderTest, AWallBetweenCameraAndPlayerFadesAndComesBackOpaque) {
    Run(0.5);
    EXPECT_FLOAT_EQ(Of(*wall).Color().a, 1) << "nothing happens while no player is set";

    fader->PlayerTransform = player;
    Run(0.4);
    EXPECT_TRUE(StandardShaderUtils::IsTransparency(Of(*wall)));
    EXPECT_NEAR(Of(*wall).Color().a, 0.1f, 1e-3f);
    EXPECT_FLOAT_EQ(Of(*window).Color().a, 0.4f) << "a window authored see-through is never touched";
    EXPECT_TRUE(StandardShaderUtils::IsTransparency(Of(*window)));

    player->SetPosition({20, 1.5f, 0});
    Run(0.2);
    EXPECT_GT(Of(*wall).Color().a, 0.1f);
    EXPECT_TRUE(StandardShaderUtils::IsTransparency(Of(*wall))) << "still see-through while it fades back";
    Run(0.2);
    EXPECT_FLOAT_EQ(Of(*wall).Color().a, 1);
    EXPECT_FALSE(StandardShaderUtils::IsTransparency(Of(*wall)));
    EXPECT_FLOAT_EQ(Of(*window).Color().a, 0.4f);
    EXPECT_TRUE(StandardShaderUtils::IsTransparency(Of(*window)));
}

TEST_F(FaderTest, FiveCollidersAroundThePlayerLeaveNoRoomForTheRaysHits) {
    std::vector<Ref<MeshRenderer>> around;
    for (int i = 0; i < 5; ++i) {
        SceneObject& box = SceneObject::Create("crate");
        box.SetPosition({static_cast<float>(i - 2) * 0.1f, 1.5f, 0});
        box.Add<BoxCollider>().size = Vec3(1);
        around.emplace_back(&box.Add<MeshRenderer>(nullptr, std::make_shared<Material>(Material::kLit)));
    }
    fader->PlayerTransform = player;
    Run(0.4);
    EXPECT_FLOAT_EQ(Of(*wall).Color().a, 1);
    for (const Ref<MeshRenderer>& crate : around) EXPECT_NEAR(Of(*crate).Color().a, 0.1f, 1e-3f);
}

TEST_F(FaderTest, APieceFadesByTheBareBoxUnderItAtEveryDetailAndItsNeighbourStays) {
    // A sofa as furniture is built: detail levels on children, the box on a bare child of its own.
    const auto sofa = [](float x) {
        SceneObject& piece = SceneObject::Create("sofa");
        piece.SetPosition({x, 0, -3});
        LodGroup& detail = piece.Add<LodGroup>();
        for (const char* level : {"fine", "coarse"}) {
            MeshRenderer& mesh =
                piece.AddChild(level).Add<MeshRenderer>(nullptr, std::make_shared<Material>(Material::kLit));
            detail.levels.push_back({0, {&mesh}});
        }
        piece.AddChild("solid", {0, 1.5f, 0}).Add<BoxCollider>().size = {3, 2, 1};
        return std::vector<Ref<MeshRenderer>>{piece.Child(0).Get<MeshRenderer>(), piece.Child(1).Get<MeshRenderer>()};
    };
    const std::vector<Ref<MeshRenderer>> hiding = sofa(0);
    const std::vector<Ref<MeshRenderer>> aside = sofa(8);
    fader->PlayerTransform = player;
    Run(0.4);
    for (const Ref<MeshRenderer>& level : hiding) EXPECT_NEAR(Of(*level).Color().a, 0.1f, 1e-3f);
    for (const Ref<MeshRenderer>& level : aside) EXPECT_FLOAT_EQ(Of(*level).Color().a, 1);
}

TEST_F(FaderTest, ASwitchedOffPanelFadesByItsTurnedShapeWhileItStandsInTheWay) {
    // As an open door's wing: bodies pass it, no cast meets it, and it still hides the player.
    const auto wing = [this](const char* name, float x) {
        MeshRenderer& mesh = Panel(name, -3, false);
        mesh.Object().SetPosition({x, 2, -3});
        mesh.Object().SetEuler({0, 60, 0});
        mesh.Object().SetLocalScale(0.5f);
        const Ref<BoxCollider> solid = mesh.Object().Get<BoxCollider>();
        solid->SetEnabled(false);
        OccludedObjectsFader::WatchSwitchedOff(solid);
        return Ref<MeshRenderer>(&mesh);
    };
    // Half of 6 units across, turned 60 degrees: it reaches 0.75 to either side of its middle, and its thickness
    // a tenth more; the body beside the face adds a unit to every side of it, 1.4 across the ray.
    const struct {
        float x;
        bool fades;
    } cases[] = {{0.6f, true}, {1.6f, true}, {3, false}};
    std::vector<Ref<MeshRenderer>> wings;
    for (const auto& test : cases) wings.push_back(wing("wing", test.x));
    fader->PlayerTransform = player;
    Run(0.4);
    for (size_t i = 0; i < wings.size(); ++i) {
        EXPECT_NEAR(Of(*wings[i]).Color().a, cases[i].fades ? 0.1f : 1.0f, 1e-3f)
            << "a wing " << cases[i].x << " aside";
    }

    const Ref<MeshRenderer> inTheWay = wings.front();
    inTheWay->Object().Get<BoxCollider>()->SetEnabled(true);
    inTheWay->Object().SetPosition({20, 2, -3});
    Run(0.4);
    EXPECT_FLOAT_EQ(Of(*inTheWay).Color().a, 1) << "switched on again and moved away, it is left to the casts";
}

TEST_F(FaderTest, AFelledFigureFadesByTheBodyItDrawsWhileItIsInTheWayOrAtTheLens) {
    // As a felled thief: bodies and the camera pass through it, its capsule switched off, and its body, bent on bones
    // below it, lies with its arms out 2.5 to either side, well outside the capsule.
    const auto felled = [](const char* name, Vec3 at) {
        SceneObject& root = SceneObject::Create(name);
        root.SetPosition(at);
        CharacterController& capsule = root.Add<CharacterController>();
        capsule.radius = 1;
        capsule.height = 7;
        capsule.center = {0, 3.5f, 0};
        capsule.SetEnabled(false);
        OccludedObjectsFader::WatchSwitchedOff(&capsule);
        return Ref<Renderer>(&root.AddChild("body").Add<SkinnedMeshRenderer>(
            Mesh::Make(Shapes::RoundedBox({0, 1.5f, 0}, {2.5f, 1.5f, 0.5f}, 0.2f)),
            std::make_shared<Material>(Material::kLit)));
    };
    const struct {
        const char* what;
        Vec3 at;
        bool fades;
    } cases[] = {
        {"its capsule 1 off the ray, an arm across it", {2, 0, -5}, true},
        {"beside the eye, an arm at the lens", {3, 0, -11}, true},
        {"an arm ending 2 off the ray", {4.5f, 0, -6}, false},
    };
    std::vector<Ref<Renderer>> bodies;
    for (const auto& test : cases) bodies.push_back(felled(test.what, test.at));
    fader->PlayerTransform = player;
    Run(0.4);
    for (size_t i = 0; i < bodies.size(); ++i) {
        EXPECT_NEAR(Of(*bodies[i]).Color().a, cases[i].fades ? 0.1f : 1.0f, 1e-3f) << cases[i].what;
    }
    EXPECT_NEAR(Of(*wall).Color().a, 0.1f, 1e-3f) << "the wall in the way fades as well";
}

TEST_F(FaderTest, APieceThatNothingStopsAtSwitchesItsShapeOffAndStillFadesInTheWay) {
    // As a ride's gondola, which bodies and the camera pass through.
    MeshRenderer& gondola = Panel("gondola", -3, false);
    gondola.Object().Add<FadesInTheWay>();
    fader->PlayerTransform = player;
    Run(0.4);
    const Ref<BoxCollider> shape = gondola.Object().Get<BoxCollider>();
    EXPECT_FALSE(shape->Enabled()) << "nothing stops at it";
    EXPECT_NEAR(Of(gondola).Color().a, 0.1f, 1e-3f) << "in the way";
    gondola.Object().SetPosition({20, 2, -3});
    Run(0.4);
    EXPECT_FLOAT_EQ(Of(gondola).Color().a, 1) << "out of the way";
    gondola.Object().SetPosition({0, 2, 0});
    Run(0.4);
    EXPECT_FLOAT_EQ(Of(gondola).Color().a, 1) << "the player rides in it: it hides nothing of the player";
}

TEST_F(FaderTest, APieceTheCameraPassesThroughFadesWhileTheEyeIsAmongItsLeaves) {
    // As a bush: the camera passes its box, and its leaves reach over the top, where the ray from the player to the
    // eye, level with the eye, runs clear of the box.
    // A plant's leaves each have a box of their own on a bare child; the piece takes the room of one of them, and
    // leaves room for the wall.
    const struct {
        const char* name;
        Vec3 at;
        bool passes;
        int leaves;
        bool fades;
    } cases[] = {
        {"bush the eye stands over", {0, 0.5f, -10}, true, 0, true},
        {"shelf over the eye, which the camera's ball keeps off", {0, 2.5f, -10}, false, 0, false},
        {"bush aside", {3, 0.5f, -10}, true, 0, false},
        {"plant of six leaves beside the eye", {0.5f, 0.5f, -10.5f}, true, 6, true},
    };
    std::vector<Ref<MeshRenderer>> pieces;
    for (const auto& test : cases) {
        SceneObject& piece = SceneObject::Create(test.name);
        piece.SetPosition(test.at);
        for (int leaf = 0; leaf < std::max(test.leaves, 1); ++leaf) {
            SceneObject& box = test.leaves ? piece.AddChild("leaf", {0, leaf * 0.05f, 0}) : piece;
            box.Add<BoxCollider>().size = {3, 1, 3};
            if (test.passes) box.SetTag(Tags::kIgnoreCameraCollider);
        }
        pieces.emplace_back(&piece.Add<MeshRenderer>(nullptr, std::make_shared<Material>(Material::kLit)));
    }
    fader->PlayerTransform = player;
    Run(0.4);
    for (size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_NEAR(Of(*pieces[i]).Color().a, cases[i].fades ? 0.1f : 1.0f, 1e-3f) << cases[i].name;
    }
    EXPECT_NEAR(Of(*wall).Color().a, 0.1f, 1e-3f) << "the wall in the way fades as well";
}

}  // namespace
