/*
 * Draws small scenes into an offscreen window and checks pixels, draw calls, uploads and memory.
 * Most tests place flat cards or balls before a camera at the origin, draw, and sample points
 * worked out from the 40 degree lens; others change something between two frames to see that
 * nothing stale is drawn. The window and its renderer outlive each test, so whatever a test leaves
 * in the driver can meet the next one, and counts held there are compared with a reading taken
 * earlier. The last two tests read the process's memory from /proc.
 */
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Light.h"
#include "engine/render/LodGroup.h"
#include "engine/render/Outline.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/StillMeshes.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/Scene.h"

namespace {

constexpr Color kCoral = Color::Hex(0xFF8577);
constexpr Color kMint = Color::Hex(0x8FD8D0);
constexpr Color kInk = Color::Hex(0x3A2238);

Rgba8 Centre(const Image& image) {
    return image.At(image.width / 2, image.height / 2);
}

}  // namespace

TEST_F(RenderTest, DrawsAnUnlitCardInItsColourOverTheBackground) {
    AddCamera(kInk);
    // One unit wide at a distance of 5, so about 18 of the 64 pixels: the centre lies on the card
    // and the corners stay background.
    AddShape(RoundShapes::Card(1), kCoral, {0, 0, 5});
    for (Look look : {Look::Low, Look::High}) {
        const Image image = Draw(look);
        EXPECT_TRUE(IsAbout(Centre(image), Rgba8::From(kCoral)));
        EXPECT_TRUE(IsAbout(image.At(1, 1), Rgba8::From(kInk)));
        EXPECT_TRUE(IsAbout(image.At(kSize - 2, kSize - 2), Rgba8::From(kInk)));
    }
}

TEST_F(RenderTest, PutsRightOnTheRightAndUpAtTheTop) {
    AddCamera();
    AddShape(RoundShapes::Card(0.6f), kCoral, {1, 0, 5});
    AddShape(RoundShapes::Card(0.6f), kMint, {0, 1, 5});
    const Image image = Draw();
    // The card's middle is 17.6 pixels to the right and it is some 10 wide, so 14 pixels falls
    // inside it. Rows count from the top, hence the minus for the card above.
    EXPECT_TRUE(IsAbout(image.At(kSize / 2 + 14, kSize / 2), Rgba8::From(kCoral)));
    EXPECT_TRUE(IsAbout(image.At(kSize / 2, kSize / 2 - 14), Rgba8::From(kMint)));
    EXPECT_TRUE(IsAbout(image.At(kSize / 2 - 14, kSize / 2), Rgba8::From(kBlack)));
}

TEST_F(RenderTest, ShadesTheSideAwayFromTheSunInViolet) {
    AddCamera(kBlack);
    SceneObject& sun = SceneObject::Create("sun");
    sun.Add<Light>();
    // This is the way the light travels, so it falls on the side facing +X.
    sun.SetForward({-1, 0, 0});
    AddShape(RoundShapes::Sphere(1, 24), kWhite, {0, 0, 5}, Material::kLit);
    for (Look look : {Look::Low, Look::High}) {
        const Image image = Draw(look);
        // The sun shines from +X: the right half is lit, the left in shade.
        const Rgba8 lit = image.At(kSize / 2 + 8, kSize / 2);
        const Rgba8 shade = image.At(kSize / 2 - 8, kSize / 2);
        // The ball's radius is about 18 pixels, so both samples, 8 from the middle, lie well
        // inside it.
        EXPECT_GT(lit.r + lit.g + lit.b, shade.r + shade.g + shade.b + 30);
        EXPECT_GT(shade.b, shade.g + 10) << "shade is tinted violet, never grey";
        EXPECT_GT(shade.r, shade.g);
    }
}

TEST_F(RenderTest, DrawsTheSameSceneToTheSamePicture) {
    const auto build = [this] {
        AddCamera(kMint).Object().SetPosition({0, 1, 0});
        AddShape(RoundShapes::Sphere(1), kCoral, {0, 0, 5}, Material::kLit).outline = OutlineKind::Character;
        AddShape(RoundShapes::RoundedBox({1, 0.5f, 1}, 0.3f), kWhite, {1.5f, -1, 7}, Material::kLit);
    };
    build();
    const Image first = Draw(Look::High);
    // The scene starts over but the renderer stays, so the second picture also shows that nothing
    // carried over from the first frames alters it.
    Restart();
    build();
    const Image second = Draw(Look::High);
    // Byte for byte, with no tolerance: any difference between the runs counts.
    EXPECT_EQ(first.rgba, second.rgba);

    // The process number keeps test runs side by side from writing the same file.
    const auto file = std::filesystem::temp_directory_path() / fmt::format("tiptoe-render-same-{}.png", getpid());
    ASSERT_TRUE(first.SavePng(file));
    const std::optional<Image> loaded = Image::LoadPng(file);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->rgba, second.rgba);
    std::filesystem::remove(file);
}

TEST_F(RenderTest, CullingMaskAndLayersChooseWhatEachCameraDraws) {
    constexpr int kHidden = 5;
    Camera& camera = AddCamera();
    MeshRenderer& card = AddShape(RoundShapes::Card(1), kCoral, {0, 0, 5});
    card.Object().SetLayer(kHidden);

    camera.cullingMask = ~LayerMask::Of(kHidden);
    EXPECT_TRUE(IsAbout(Centre(Draw()), Rgba8::From(kBlack)));
    // Visibility tells what the last frame did, so it is asked after the draw.
    EXPECT_FALSE(card.IsVisible());

    camera.cullingMask = LayerMask::Of(kHidden);
    EXPECT_TRUE(IsAbout(Centre(Draw()), Rgba8::From(kCoral)));
    EXPECT_TRUE(card.IsVisible());

    card.SetEnabled(false);
    EXPECT_TRUE(IsAbout(Centre(Draw()), Rgba8::From(kBlack)));
    card.SetEnabled(true);
    card.SetMaterials({nullptr});
    EXPECT_TRUE(IsAbout(Centre(Draw()), Rgba8::From(kBlack))) << "an empty material slot draws nothing";
}

TEST_F(RenderTest, ShapesOutOfViewAreCulledAndNotDrawn) {
    AddCamera();
    AddShape(RoundShapes::Sphere(1), kCoral, {0, 0, 5});
    AddShape(RoundShapes::Sphere(1), kCoral, {0, 0, -5});
    AddShape(RoundShapes::Sphere(1), kCoral, {40, 0, 5});
    Draw();
    // The second ball is behind the camera. The third is 40 to the side, where the view reaches
    // 1.8, so one draw is left.
    EXPECT_EQ(graphics->LastFrame().drawCalls, 1);
}

TEST_F(RenderTest, SeeThroughLayersShowBodiesBehindWallsAsATint) {
    constexpr int kAlly = 10;
    Camera& camera = AddCamera();
    // At a distance of 4 the view is 2.9 units high, so a card of 4 fills the picture and hides
    // the ball entirely.
    AddShape(RoundShapes::Card(4), kWhite, {0, 0, 4});
    AddShape(RoundShapes::Sphere(0.5f), kCoral, {0, 0, 8}).Object().SetLayer(kAlly);
    EXPECT_TRUE(IsAbout(Centre(Draw()), Rgba8::From(kWhite)));

    camera.seeThrough = {{kAlly, kMint}};
    const Image image = Draw();
    EXPECT_TRUE(IsAbout(Centre(image), Rgba8::From(kMint)));
    // The ball's radius is about 5 pixels at that distance, so this sample near the edge has
    // nothing but wall in it.
    EXPECT_TRUE(IsAbout(image.At(4, kSize / 2), Rgba8::From(kWhite))) << "the wall itself is untouched";
}

TEST_F(RenderTest, PropertyBlocksOverrideOneRendererAndLeaveTheSharedMaterial) {
    AddCamera();
    MeshRenderer& left = AddShape(RoundShapes::Card(0.8f), kCoral, {-1, 0, 5});
    MeshRenderer& right = AddShape(RoundShapes::Card(0.8f), kCoral, {1, 0, 5});
    // Both now draw with the same material, so that the block is the one thing that can tell them
    // apart.
    right.SetSharedMaterial(left.SharedMaterial());
    MaterialPropertyBlock block;
    block.SetColor("_BaseColor", kMint);
    right.SetPropertyBlock(block, 0);

    const Image image = Draw();
    EXPECT_TRUE(IsAbout(image.At(kSize / 2 - 14, kSize / 2), Rgba8::From(kCoral)));
    EXPECT_TRUE(IsAbout(image.At(kSize / 2 + 14, kSize / 2), Rgba8::From(kMint)));
    EXPECT_EQ(left.SharedMaterial()->Color(), kCoral);
}

// Still scenery is drawn merged, a row of renderers that look alike in one draw. Whatever changes afterwards is drawn
// as it now is, and nothing of its merged copy is left behind.
TEST_F(RenderTest, MergedStillMeshesDrawEachAsItNowIsAndNothingOfWhatWasMerged) {
    AddCamera(kInk);
    // One unit is 17.6 pixels at this distance, so 18 pixels lands on the cards at x = -1 and 1,
    // and on the place above where the moved card goes.
    const Vec2Int left{kSize / 2 - 18, kSize / 2};
    const Vec2Int middle{kSize / 2, kSize / 2};
    const Vec2Int right{kSize / 2 + 18, kSize / 2};
    const Vec2Int above{kSize / 2, kSize / 2 - 18};
    // What is done to the middle card, and what must then show where it stood and one unit above.
    struct Case {
        const char* name;
        void (*change)(MeshRenderer& card);
        Color middleShows;
        Color aboveShows;
    };
    const Case cases[] = {
        {"moved",
         [](MeshRenderer& card) {
             // The card must vanish from its old place as well as appear in the new one, so both
             // colours are checked.
             card.Object().SetPosition({0, 1, 5});
         },
         kInk, kCoral},
        {"hidden", [](MeshRenderer& card) { card.Object().SetActive(false); }, kInk, kInk},
        {"switched off", [](MeshRenderer& card) { card.SetEnabled(false); }, kInk, kInk},
        {"destroyed", [](MeshRenderer& card) { card.Object().DestroyNow(); }, kInk, kInk},
        {"its material changed", [](MeshRenderer& card) { card.Material()->SetColor(kMint); }, kMint, kInk},
        {"a property block",
         [](MeshRenderer& card) {
             MaterialPropertyBlock block;
             block.SetColor("_BaseColor", kMint);
             card.SetPropertyBlock(block);
         },
         kMint, kInk},
        {"another mesh", [](MeshRenderer& card) { card.mesh = Mesh::Make(RoundShapes::Card(0.2f)); }, kCoral, kInk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& still = SceneObject::Create("still");
        // Put on the parent before the cards are hung below it; the first draw then finds them all
        // there.
        still.Add<StillMeshes>();
        std::vector<MeshRenderer*> cards;
        for (const float x : {-1.0f, 0.0f, 1.0f}) {
            // Each with a material of its own that draws alike.
            cards.push_back(&AddShape(RoundShapes::Card(0.8f), kCoral, {x, 0, 5}));
            cards.back()->Object().SetParent(&still);
        }
        Image image = Draw();
        // Three renderers in one draw call show that the merge took place; without that the rest
        // of the case would prove nothing.
        EXPECT_EQ(graphics->LastFrame().drawCalls, 1) << "merged";
        for (const Vec2Int& at : {left, middle, right}) EXPECT_TRUE(IsAbout(image.At(at.x, at.y), Rgba8::From(kCoral)));

        // The middle one is changed, so that the neighbours on both sides show whether the rest of
        // the merged row still draws.
        c.change(*cards[1]);
        image = Draw();
        EXPECT_TRUE(IsAbout(image.At(left.x, left.y), Rgba8::From(kCoral)));
        EXPECT_TRUE(IsAbout(image.At(right.x, right.y), Rgba8::From(kCoral)));
        EXPECT_TRUE(IsAbout(image.At(middle.x, middle.y), Rgba8::From(c.middleShows)));
        EXPECT_TRUE(IsAbout(image.At(above.x, above.y), Rgba8::From(c.aboveShows)));
        // Past the small card's edge, where the merged one reached.
        EXPECT_TRUE(
            IsAbout(image.At(middle.x + 5, middle.y + 5), Rgba8::From(c.middleShows == kCoral ? kInk : c.middleShows)));
        // Clears this case's cards away, so that the next one again counts a single draw call.
        still.DestroyNow();
    }
}

// A level left behind its cover lets go of all the driver held for it, merged batches included, before the next
// level is sent or drawn: the two are never held at once.
TEST_F(RenderTest, WhatAGoneLevelDrewIsFreedBeforeTheNextIsSentOrDrawn) {
    AddCamera(kInk);
    struct Case {
        const char* name;
        bool drawn;
    };
    const Case cases[] = {{"the next level sent", false}, {"the next frame drawn", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lets the renderer drop what earlier cases left and make what it needs for itself, so
        // that the counts below are a true starting point.
        Draw();
        const int meshesBefore = graphics->MeshesHeld();
        const int texturesBefore = graphics->TexturesHeld();
        SceneObject& level = SceneObject::Create("level");
        level.Add<StillMeshes>();
        // Alike, so that they are merged.
        auto texture = std::make_shared<const Texture>(Image(4, 4, {200, 100, 50, 255}));
        for (const float x : {-1.0f, 0.0f, 1.0f}) {
            MeshRenderer& card = AddShape(RoundShapes::Card(0.8f), kCoral, {x, 0, 5});
            card.SharedMaterial()->SetMainTexture(texture);
            card.Object().SetParent(&level);
        }
        Draw();
        EXPECT_EQ(graphics->LastFrame().drawCalls, 1) << "merged";
        EXPECT_GT(graphics->MeshesHeld(), meshesBefore);
        // One more, not three: the cards share the texture.
        EXPECT_EQ(graphics->TexturesHeld(), texturesBefore + 1);

        // As a scene's unload leaves it: destroyed and freed.
        level.DestroyNow();
        // Destroying alone is not enough here; the end of the frame frees the objects, and with
        // them their materials' hold on the texture.
        LifeCycle::FinishFrame();
        // The test holds the texture too, and must let go before it can count as gone.
        texture.reset();
        // Either way into the next level must do the freeing by itself, so each is tried alone.
        if (c.drawn) {
            Draw();
        } else {
            graphics->StartPreparing();
        }
        EXPECT_EQ(graphics->MeshesHeld(), meshesBefore);
        EXPECT_EQ(graphics->TexturesHeld(), texturesBefore);
    }
}

// A program keeps the values it was last given: a colour changed and changed back is drawn each time, one renderer
// after another and one frame after another.
TEST_F(RenderTest, AValueChangedAndChangedBackDrawsEachTime) {
    AddCamera();
    MeshRenderer& card = AddShape(RoundShapes::Card(1), kCoral, {0, 0, 5});
    // Coral comes back after each other colour: a renderer that misjudged which value the program
    // holds would skip setting it and show the colour before.
    for (const Color color : {kCoral, kMint, kCoral, kInk, kCoral}) {
        card.SharedMaterial()->SetColor(color);
        EXPECT_TRUE(IsAbout(Centre(Draw()), Rgba8::From(color)));
    }
}

// Once prepared, a scene's first frames send nothing more to the driver: every level of detail and every texture went
// up ahead, and a level that comes into use later is drawn from what was sent.
TEST_F(RenderTest, APreparedSceneDrawsWithoutUploadsAtEveryLevelOfDetail) {
    AddCamera();
    MeshRenderer& fine = AddShape(RoundShapes::Sphere(1, 24), kCoral, {0, 0, 0});
    MeshRenderer& coarse = AddShape(RoundShapes::Sphere(1, 8), kCoral, {0, 0, 0});
    Image checks(2, 2, {255, 255, 255, 255});
    checks.Set(0, 0, {40, 40, 40, 255});
    fine.SharedMaterial()->SetMainTexture(std::make_shared<const Texture>(std::move(checks)));
    LodGroup& group = SceneObject::Create("ball").Add<LodGroup>();
    group.size = 2;
    // Of size 2, the group fills 2 / (3 * 0.73) = 0.92 of the height at a distance of 3, which is
    // the fine level, and 0.05 at 60, under the limit of 0.3. The coarse level's limit of 0 means
    // that it never drops out.
    group.levels = {{0.3f, {&fine}}, {0, {&coarse}}};
    for (MeshRenderer* level : {&fine, &coarse}) level->Object().SetParent(group.Object());
    group.Object().SetPosition({0, 0, 3});
    Step();

    // Set before preparing, so that what is sent is for the look that Draw then asks for.
    graphics->SetLook(Look::Low);
    graphics->Prepare();
    Draw();
    EXPECT_EQ(graphics->LastFrame().uploads, 0);
    // The fine ball's triangles and no others, so the coarse one, though sent, is not drawn.
    EXPECT_EQ(graphics->LastFrame().triangles, fine.mesh->TriangleCount());
    group.Object().SetPosition({0, 0, 60});
    Draw();
    // The first frame to use the coarse level: it has to come from what Prepare sent.
    EXPECT_EQ(graphics->LastFrame().uploads, 0);
    EXPECT_EQ(graphics->LastFrame().triangles, coarse.mesh->TriangleCount());
}

// In slices, as the lobby's frames send a level: each slice stops once its budget is spent, after one renderer's
// share at least, one gone between slices is skipped, and the scene then draws with nothing more to send. A budget
// spent at once makes the slices exact whatever the machine's speed: one renderer each, then the blob shadows'
// program.
TEST_F(RenderTest, PreparingInSlicesSendsItAllWithinTheBudget) {
    AddCamera();
    graphics->SetLook(Look::Low);
    AddShape(RoundShapes::Card(1), kCoral, {0, 0, 5})
        .SharedMaterial()
        ->SetMainTexture(std::make_shared<const Texture>(Image(64, 64, {200, 100, 50, 255})));
    std::vector<MeshRenderer*> shapes;
    for (int i = 0; i < 60; ++i) {
        MeshRenderer& shape =
            AddShape(RoundShapes::Sphere(0.05f, 24), kCoral, {(i % 10) * 0.2f - 1, (i / 10) * 0.2f - 0.5f, 5});
        // The blue value differs in each, so that every shape brings a texture of its own to send.
        shape.SharedMaterial()->SetMainTexture(
            std::make_shared<const Texture>(Image(64, 64, {40, 40, static_cast<uint8_t>(i), 255})));
        shapes.push_back(&shape);
    }
    Step();

    graphics->StartPreparing();
    EXPECT_TRUE(graphics->IsPreparing());
    int slices = 0;
    // The limit turns preparing that never ends into a failed count instead of a hang.
    for (bool done = false; !done && slices < 1000; ++slices) {
        done = graphics->ContinuePreparing(0);
        // After the first slice the last shape is still waiting its turn, so it goes while
        // preparing holds it in line.
        if (slices == 0) shapes.back()->Object().DestroyNow();
    }
    EXPECT_FALSE(graphics->IsPreparing());
    // The card and 60 balls make 61 renderers. The destroyed one is passed over but still takes up
    // its slice.
    EXPECT_EQ(slices, 61 + 1) << "one renderer a slice, the one gone too, then the program";
    Draw();
    EXPECT_EQ(graphics->LastFrame().uploads, 0);
    EXPECT_EQ(graphics->LastFrame().programsBuilt, 0);
    // Shows that the frame without uploads did draw the scene: 60 renderers are left.
    EXPECT_GT(graphics->LastFrame().drawCalls, 50);

    // With no budget, one call sends it all.
    AddShape(RoundShapes::Sphere(0.05f, 24), kCoral, {0, 1, 5});
    Step();
    graphics->StartPreparing();
    // A negative budget means no limit, where 0 meant one renderer at a time.
    EXPECT_TRUE(graphics->ContinuePreparing(-1));
    Draw();
    EXPECT_EQ(graphics->LastFrame().uploads, 0);
}

TEST_F(RenderTest, BlendModesMixWithWhatLiesBehind) {
    // A background of 0.2 is 51 in 255 and gives the numbers below. Opaque ignores alpha and gives
    // 255; alpha gives 0.5 * 1 + 0.5 * 0.2 = 0.6, which is 153; additive gives 0.4 + 0.2 = 0.6 in
    // red and leaves 51 in the others.
    AddCamera(Color{0.2f, 0.2f, 0.2f, 1});
    const struct {
        BlendMode mode;
        Color color;
        Rgba8 expected;
    } cases[] = {
        {BlendMode::Opaque, {1, 1, 1, 0.5f}, {255, 255, 255, 255}},
        {BlendMode::Alpha, {1, 1, 1, 0.5f}, {153, 153, 153, 255}},
        {BlendMode::Additive, {0.4f, 0, 0, 1}, {153, 51, 51, 255}},
    };
    MeshRenderer& card = AddShape(RoundShapes::Card(1), kWhite, {0, 0, 5});
    for (const auto& c : cases) {
        card.SharedMaterial()->SetColor(c.color);
        card.SharedMaterial()->SetBlendMode(c.mode);
        EXPECT_TRUE(IsAbout(Centre(Draw()), c.expected)) << static_cast<int>(c.mode);
    }
}

TEST_F(RenderTest, TextureOffsetsMoveTheTexture) {
    AddCamera();
    Image halves(2, 1);
    halves.Set(0, 0, Rgba8::From(kCoral));
    halves.Set(1, 0, Rgba8::From(kMint));
    MeshRenderer& card = AddShape(RoundShapes::Card(1), kWhite, {0, 0, 3});
    // Repeat is needed for the offset: past the right edge the texture has to begin again with its
    // left half.
    card.Material()->SetMainTexture(std::make_shared<Texture>(halves, Texture::Filter::Nearest, Texture::Wrap::Repeat));
    const Image plain = Draw();
    EXPECT_TRUE(IsAbout(plain.At(kSize / 2 - 6, kSize / 2), Rgba8::From(kCoral)));
    EXPECT_TRUE(IsAbout(plain.At(kSize / 2 + 6, kSize / 2), Rgba8::From(kMint)));

    // The samples lie at about 0.3 and 0.7 across the card. Half a texture on, they read 0.8,
    // which is mint, and 1.2, which wraps to 0.2, coral.
    card.Material()->SetMainTextureOffset({0.5f, 0});
    const Image moved = Draw();
    EXPECT_TRUE(IsAbout(moved.At(kSize / 2 - 6, kSize / 2), Rgba8::From(kMint)));
    EXPECT_TRUE(IsAbout(moved.At(kSize / 2 + 6, kSize / 2), Rgba8::From(kCoral)));
}

TEST_F(RenderTest, RowsDrawnIntoATextureShowOnceMarkedChangedAndTheRestStays) {
    AddCamera();
    constexpr int kRows = 4;
    Image bands(kRows, kRows);
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kRows; ++x) bands.Set(x, y, Rgba8::From(y < kRows / 2 ? kCoral : kMint));
    }
    const auto texture = std::make_shared<Texture>(bands, Texture::Filter::Nearest);
    MeshRenderer& card = AddShape(RoundShapes::Card(1), kWhite, {0, 0, 3});
    card.Material()->SetMainTexture(texture);
    // The card is some 28 pixels high: one sample within each of the texture's rows, from the top.
    const auto rowsOf = [](const Image& image) {
        std::vector<Rgba8> rows;
        // A row is about 7.3 pixels high, so the rows' middles lie near -11, -3.7, 3.7 and 11 from
        // the centre.
        for (int dy : {-11, -4, 3, 10}) rows.push_back(image.At(kSize / 2, kSize / 2 + dy));
        return rows;
    };
    const auto expect = [&](const Image& image, std::vector<Color> colours, const char* when) {
        const std::vector<Rgba8> rows = rowsOf(image);
        for (int y = 0; y < kRows; ++y) EXPECT_TRUE(IsAbout(rows[y], Rgba8::From(colours[y]))) << when << ", row " << y;
    };
    expect(Draw(), {kCoral, kCoral, kMint, kMint}, "first drawn");

    // Writing to the pixels does not tell the renderer; until the rows are marked the old picture
    // stays.
    for (int x = 0; x < kRows; ++x) texture->EditPixels().Set(x, 0, Rgba8::From(kInk));
    expect(Draw(), {kCoral, kCoral, kMint, kMint}, "drawn into, not marked yet");
    // The first row and the number of rows.
    texture->Changed({0, 1});
    expect(Draw(), {kInk, kCoral, kMint, kMint}, "the top row marked");

    // Two changes before the next frame go up together.
    for (int x = 0; x < kRows; ++x) texture->EditPixels().Set(x, 2, Rgba8::From(kWhite));
    texture->Changed({2, 1});
    for (int x = 0; x < kRows; ++x) texture->EditPixels().Set(x, 3, Rgba8::From(kCoral));
    texture->Changed({3, 1});
    expect(Draw(), {kInk, kCoral, kWhite, kCoral}, "two rows marked apart");

    // A replacement counts as a change of the whole texture, with no rows to mark.
    texture->Replace(bands);
    expect(Draw(), {kCoral, kCoral, kMint, kMint}, "replaced whole");
}

TEST_F(RenderTest, ADrawnOnlyTextureLetsItsPixelsGoOnceUploadedAndTheNextRendererStillDrawsIt) {
    AddCamera();
    Image bands(4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) bands.Set(x, y, Rgba8::From(y < 2 ? kCoral : kMint));
    }
    MeshRenderer& card = AddShape(RoundShapes::Card(1), kWhite, {0, 0, 3});
    const auto expectBands = [](const Image& shot, const char* when) {
        EXPECT_TRUE(IsAbout(shot.At(kSize / 2, kSize / 2 - 8), Rgba8::From(kCoral))) << when;
        EXPECT_TRUE(IsAbout(shot.At(kSize / 2, kSize / 2 + 8), Rgba8::From(kMint))) << when;
    };
    for (const Texture::Keep keep : {Texture::Keep::Readable, Texture::Keep::DrawnOnly}) {
        const bool readable = keep == Texture::Keep::Readable;
        SCOPED_TRACE(readable ? "readable" : "drawn only");
        const auto texture = std::make_shared<Texture>(bands, Texture::Filter::Nearest, Texture::Wrap::Clamp, keep);
        card.Material()->SetMainTexture(texture);
        {
            // A renderer that goes away, as when the window is opened afresh at another size.
            GlRenderer first(GraphicsSetting::Low);
            // The first draw uploads the texture, after which a drawn-only one gives up its
            // pixels.
            first.RenderFrame(kScreen, nullptr);
            expectBands(first.ReadPixels({0, 0, static_cast<float>(kSize), static_cast<float>(kSize)}), "first drawn");
            EXPECT_EQ(texture->PixelsInMemory(), readable);
        }
        // Leaving the block destroyed the renderer, which had the last copy of a drawn-only
        // texture and must hand it back for the next one to upload. Fatal, because the pixels are
        // read next.
        ASSERT_TRUE(texture->PixelsInMemory()) << "read back as its renderer went";
        EXPECT_EQ(texture->Pixels().rgba, bands.rgba);
        expectBands(Draw(), "drawn by the next renderer");
        // The second renderer uploads it as the first did, so the pixels are let go again.
        EXPECT_EQ(texture->PixelsInMemory(), readable);
    }
}

TEST_F(RenderTest, ADrawnOnlyMeshLetsItsTrianglesGoOnceUploadedAndTheNextRendererStillDrawsIt) {
    AddCamera();
    // White for want of colours: the list it lacks is not to come back.
    MeshData card = RoundShapes::Card(1);
    card.colors.clear();
    MeshRenderer& shape = AddShape(card, kCoral, {0, 0, 3});
    const auto expectDrawn = [](const Image& shot, const char* when) {
        EXPECT_TRUE(IsAbout(shot.At(kSize / 2, kSize / 2), Rgba8::From(kCoral))) << when;
    };
    struct Case {
        const char* name;
        Mesh::Keep keep;
        bool skinned;
        bool released;
    };
    for (const Case& c :
         {Case{"readable", Mesh::Keep::Readable, false, false}, Case{"drawn only", Mesh::Keep::DrawnOnly, false, true},
          Case{"skinned keeps its own", Mesh::Keep::DrawnOnly, true, false}}) {
        SCOPED_TRACE(c.name);
        MeshData data = card;
        // Marks the mesh as skinned by giving every vertex a skin entry. Such a mesh keeps its
        // data even when asked to be drawn only.
        if (c.skinned) data.skin.resize(data.positions.size());
        const MeshPtr mesh = Mesh::Make(data, "card", c.keep);
        shape.mesh = mesh;
        {
            // A renderer that goes away, as when the window is opened afresh at another size.
            GlRenderer first(GraphicsSetting::Low);
            first.RenderFrame(kScreen, nullptr);
            expectDrawn(first.ReadPixels({0, 0, static_cast<float>(kSize), static_cast<float>(kSize)}), "first drawn");
            EXPECT_EQ(mesh->DataInMemory(), !c.released);
            // Counts and bounds must answer while the triangles themselves are gone from memory.
            EXPECT_EQ(mesh->TriangleCount(), data.TriangleCount()) << "the counts stay";
            EXPECT_EQ(mesh->LocalBounds().max, data.ComputeBounds().max);
        }
        // Fatal, because the lists are read next. They come back from the destroyed renderer and
        // must match what the mesh was made from.
        ASSERT_TRUE(mesh->DataInMemory()) << "read back as its renderer went";
        EXPECT_EQ(mesh->Data().positions, data.positions);
        EXPECT_EQ(mesh->Data().normals, data.normals);
        EXPECT_EQ(mesh->Data().uvs, data.uvs);
        EXPECT_EQ(mesh->Data().indices, data.indices);
        EXPECT_TRUE(mesh->Data().colors.empty()) << "no list it was not made with";
        expectDrawn(Draw(), "drawn by the next renderer");
        EXPECT_EQ(mesh->DataInMemory(), !c.released);
    }
}

TEST(TextureTest, KnowsTheRowsChangedSinceAVersionOrSaysAll) {
    Texture texture(Image(8, 32));
    // Versions stand for moments in the texture's history: a user remembers the one it last saw
    // and asks what has changed since.
    const uint32_t start = texture.Version();
    texture.Changed({4, 2});
    const uint32_t afterFirst = texture.Version();
    texture.Changed({10, 3});
    struct Case {
        uint32_t since;
        int first;
        int count;
    };
    // From the start, rows 4 to 5 and 10 to 12 come back as one span, 4 to 12, which is 9 rows.
    // From after the first change it is 10 to 12, and from now it is none. A version before the
    // start or ahead of the present is unknown, so the answer is all 32.
    for (const Case& c : {Case{start, 4, 9}, Case{afterFirst, 10, 3}, Case{texture.Version(), 0, 0},
                          Case{start - 1, 0, 32}, Case{texture.Version() + 1, 0, 32}}) {
        const Texture::Rows rows = texture.ChangedSince(c.since);
        EXPECT_EQ(rows.first, c.first) << "since " << c.since;
        EXPECT_EQ(rows.count, c.count) << "since " << c.since;
    }
    // Only the last few changes are kept; a replacement forgets them all.
    const uint32_t beforeMany = texture.Version();
    for (int i = 0; i < 20; ++i) texture.Changed({i, 1});
    // The twenty changes touched rows 0 to 19, yet the answer is all 32, because the oldest of
    // them are no longer remembered.
    EXPECT_EQ(texture.ChangedSince(beforeMany).count, 32);
    // The last two changes were rows 18 and 19, recent enough to be known exactly.
    EXPECT_EQ(texture.ChangedSince(texture.Version() - 2).first, 18);
    const uint32_t beforeReplace = texture.Version();
    texture.Replace(Image(8, 32));
    EXPECT_EQ(texture.ChangedSince(beforeReplace).count, 32);
}

TEST_F(RenderTest, OutlinesDrawADarkRimAroundCharactersOnly) {
    AddCamera(kWhite);
    MeshRenderer& ball = AddShape(RoundShapes::Sphere(1, 24), kCoral, {0, 0, 5});
    const auto darkPixels = [this] {
        const Image image = Draw(Look::Low);
        int dark = 0;
        // Along the middle row, green under 120 picks out the rim alone: the coral ball has 133
        // and the white background 255.
        for (int x = 0; x < kSize; ++x) dark += image.At(x, kSize / 2).g < 120;
        return dark;
    };
    EXPECT_EQ(darkPixels(), 0);
    ball.outline = OutlineKind::Prop;
    EXPECT_EQ(darkPixels(), 0) << "the low look outlines characters only";
    ball.outline = OutlineKind::Character;
    const int rim = darkPixels();
    EXPECT_GE(rim, 2);
    EXPECT_LE(rim, 8) << "about two pixels a side";

    // A highlight outlines in either look, in its own colour.
    ball.outline = OutlineKind::None;
    Outline& highlight = ball.Object().Add<Outline>();
    highlight.color = kMint;
    const auto mintPixels = [&] {
        const Image image = Draw(Look::Low);
        int mint = 0;
        for (int x = 0; x < kSize; ++x) mint += IsAbout(image.At(x, kSize / 2), Rgba8::From(kMint)) ? 1 : 0;
        return mint;
    };
    EXPECT_GE(mintPixels(), 2);
    highlight.SetEnabled(false);
    EXPECT_EQ(darkPixels(), 0);
    // On a parent, it outlines what draws below it.
    ball.Object().SetActive(false);
    SceneObject& holder = SceneObject::Create("holder");
    AddShape(RoundShapes::Sphere(1, 16), kCoral, {0, 0, 5}).Object().SetParent(&holder);
    holder.Add<Outline>().color = kMint;
    EXPECT_GE(mintPixels(), 2);
}

// The low look outlines a figure drawn at its fine level by its coarsest level's mesh, at a third of the triangles
// here; the rim stays. The high look outlines by the mesh it draws.
TEST_F(RenderTest, TheLowLookOutlinesAFineLevelByItsCoarsestOne) {
    AddCamera(kWhite);
    MeshRenderer& fine = AddShape(RoundShapes::Sphere(1, 24), kCoral, {0, 0, 5});
    MeshRenderer& coarse = AddShape(RoundShapes::Sphere(1, 8), kCoral, {0, 0, 5});
    fine.outline = coarse.outline = OutlineKind::Character;
    // Only the picture's own triangles are counted: none for the high look's shadow map.
    fine.castShadows = coarse.castShadows = false;
    LodGroup& group = SceneObject::Create("figure").Add<LodGroup>();
    // The level is picked by where the group stands. At 5 it fills 2 / (5 * 0.73) = 0.55 of the
    // height, over the 0.3 of the fine level.
    group.Object().SetPosition({0, 0, 5});
    group.size = 2;
    group.levels = {{0.3f, {&fine}}, {0, {&coarse}}};
    const int fineTriangles = static_cast<int>(fine.mesh->Data().indices.size() / 3);
    const int coarseTriangles = static_cast<int>(coarse.mesh->Data().indices.size() / 3);
    ASSERT_LT(3 * coarseTriangles, fineTriangles + 1);

    for (Look look : {Look::Low, Look::High}) {
        SCOPED_TRACE(look == Look::Low ? "low" : "high");
        const Image image = Draw(look);
        // The ball is drawn once as itself and once as its outline, so the total tells which mesh
        // made the outline.
        EXPECT_EQ(graphics->LastFrame().triangles,
                  fineTriangles + (look == Look::Low ? coarseTriangles : fineTriangles));
        int dark = 0;
        for (int x = 0; x < kSize; ++x) dark += image.At(x, kSize / 2).g < 120;
        EXPECT_GE(dark, 2) << "a rim round the ball";
    }
}

TEST_F(RenderTest, TheHighLookCastsShadowsFromTheSun) {
    Camera& camera = AddCamera();
    // From here the line of sight to the floor under the ball passes 1.1 from the ball's centre,
    // just clear of its radius of 1, so the shadow's middle can be seen.
    camera.Object().SetPosition({0, 6, -6});
    camera.Object().LookAt({0, 0, 0});
    SceneObject& sun = SceneObject::Create("sun");
    sun.Add<Light>();
    sun.SetForward({0, -1, 0});
    AddShape(RoundShapes::Floor(20), kWhite, {0, 0, 0}, Material::kLit);
    AddShape(RoundShapes::Sphere(1), kCoral, {2.5f, 1.5f, 0}, Material::kLit);

    const Vec3 under = camera.WorldToScreenPoint({2.5f, 0, 0});
    // The mirror image of the shadowed point, at the same distance and angle, so that the shadow
    // is what sets them apart.
    const Vec3 open = camera.WorldToScreenPoint({-2.5f, 0, 0});
    const auto brightness = [](const Image& image, Vec3 screen) {
        // Screen points count y from the bottom and image rows from the top, hence the flip.
        const Rgba8 p = image.At(static_cast<int>(screen.x), image.height - 1 - static_cast<int>(screen.y));
        return p.r + p.g + p.b;
    };

    const Image low = Draw(Look::Low);
    // The low look draws no shadow from the sun, so the two points come out alike.
    EXPECT_NEAR(brightness(low, under), brightness(low, open), 6);
    const Image high = Draw(Look::High);
    EXPECT_LT(brightness(high, under) + 60, brightness(high, open));
}

TEST_F(RenderTest, CamerasDrawIntoTheirViewportsInDepthOrder) {
    Camera& inset = AddCamera(kMint);
    inset.viewport = {0.5f, 0, 0.5f, 1};
    // Made first but with the greater depth. Drawn in order of creation, the full-screen camera
    // after it would paint over the inset.
    inset.depth = 1;
    AddCamera(kInk);
    const Image image = Draw();
    EXPECT_TRUE(IsAbout(image.At(8, kSize / 2), Rgba8::From(kInk)));
    EXPECT_TRUE(IsAbout(image.At(kSize - 8, kSize / 2), Rgba8::From(kMint))) << "the deeper camera draws last";
}

TEST_F(RenderTest, CamerasDrawIntoTargetTexturesThatReadBack) {
    Camera& camera = AddCamera(kInk);
    camera.targetTexture = std::make_shared<RenderTexture>(16, 8);
    AddShape(RoundShapes::Card(0.5f), kCoral, {0, 0, 2});
    // Rendering must raise the version, which is how users of the texture learn of new pixels.
    const uint32_t before = camera.targetTexture->Version();

    ASSERT_TRUE(camera.Render());
    const Image& pixels = camera.targetTexture->Pixels();
    EXPECT_GT(camera.targetTexture->Version(), before);
    EXPECT_TRUE(IsAbout(pixels.At(8, 4), Rgba8::From(kCoral)));
    EXPECT_TRUE(IsAbout(pixels.At(0, 0), Rgba8::From(kInk)));

    // Without a target there is nothing to render into, and the call says so. The pixels are
    // checked before this, while the target that they came from is there.
    camera.targetTexture.reset();
    EXPECT_FALSE(camera.Render());
}

TEST_F(RenderTest, TheOverlayDrawsQuadsInPixelsWithinTheirClip) {
    AddCamera();
    DrawList2D overlay;
    // The left half of the screen: of a quad from x = 8 to 56 it leaves 8 to 32, so pixel 12 shows
    // and pixel 50 does not.
    const Rect left{0, 0, kSize / 2.0f, kSize};
    overlay.AddRect({8, 8, 48, 16}, kCoral, nullptr, {0, 0, 1, 1}, left);
    overlay.AddRect({8, 40, 48, 16}, kMint);
    ASSERT_EQ(overlay.batches.size(), 2u) << "a new clip begins a new batch";

    graphics->RenderFrame(kScreen, &overlay);
    const Image image = graphics->ReadScreen(kScreen);
    EXPECT_TRUE(IsAbout(image.At(12, 12), Rgba8::From(kCoral))) << "counted from the top left";
    EXPECT_TRUE(IsAbout(image.At(50, 12), Rgba8::From(kBlack))) << "clipped";
    EXPECT_TRUE(IsAbout(image.At(50, 44), Rgba8::From(kMint)));
}

TEST_F(RenderTest, AnOpaqueScreenWideQuadHidesThe3DPictureAndOnlyThen) {
    const auto plain = std::make_shared<Texture>(Image(2, 2));
    struct Case {
        const char* name;
        Rect rect;
        float alpha;
        bool textured;
        Rect clip;
        bool covers;
    };
    const float size = kSize;
    const Case cases[] = {
        {"plain and opaque over the screen", {0, 0, size, size}, 1, false, DrawList2D::kNoClip, true},
        {"past the screen's edges", {-10, -10, size + 20, size + 20}, 1, false, DrawList2D::kNoClip, true},
        {"a pixel short of the right edge", {0, 0, size - 1, size}, 1, false, DrawList2D::kNoClip, false},
        {"see-through", {0, 0, size, size}, 0.5f, false, DrawList2D::kNoClip, false},
        {"textured", {0, 0, size, size}, 1, true, DrawList2D::kNoClip, false},
        {"clipped to the left half", {0, 0, size, size}, 1, false, {0, 0, size / 2, size}, false},
    };
    AddCamera(kInk);
    for (const Case& c : cases) {
        DrawList2D overlay;
        overlay.AddRect(c.rect, kMint.WithAlpha(c.alpha), c.textured ? plain : nullptr, {0, 0, 1, 1}, c.clip);
        // What is drawn over the cover still shows.
        overlay.AddRect({8, 8, 8, 8}, kCoral);
        // The answer is the index of the batch from which the screen is covered; one past the end
        // means that none covers it.
        EXPECT_EQ(overlay.CoveredFrom(Vec2(kScreen)) < overlay.batches.size(), c.covers) << c.name;
        graphics->RenderFrame(kScreen, &overlay);
        const Image image = graphics->ReadScreen(kScreen);
        EXPECT_TRUE(IsAbout(image.At(10, 10), Rgba8::From(kCoral))) << c.name;
        if (c.covers) {
            // The last column is the telling one: the quad a pixel short and the clipped one leave
            // it to the 3D picture, while the see-through and textured ones change its colour.
            EXPECT_TRUE(IsAbout(image.At(kSize - 1, kSize / 2), Rgba8::From(kMint))) << c.name;
        } else {
            EXPECT_FALSE(IsAbout(image.At(kSize - 1, kSize / 2), Rgba8::From(kMint))) << c.name;
        }
    }
}

TEST_F(RenderTest, FramesDrawnWithoutReadingBackKeepResidentMemoryFlat) {
#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer holds freed memory back on purpose, so resident memory says nothing there.
    GTEST_SKIP() << "resident memory is not the program's own under the address sanitizer";
#endif
    // Off screen nothing swaps, so frames that are never read back must still be handed over and let go of.
    const auto residentMiB = [] {
        long pages = 0;
        long resident = 0;
        FILE* statm = std::fopen("/proc/self/statm", "r");
        if (!statm) return 0.0;
        // The second number is the resident size in pages, turned into MiB below. If it cannot be
        // read the answer is 0.
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
        return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
    };
    AddCamera(kInk);
    AddShape(RoundShapes::Sphere(1, 16), kCoral, {0, 0, 5});
    DrawList2D overlay;
    for (int i = 0; i < 200; ++i) {
        overlay.AddRect({static_cast<float>(i % 40) * 30, static_cast<float>(i / 40) * 30, 200, 200}, kMint);
    }
    const auto drawFrames = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) graphics->RenderFrame(kLargest, &overlay);
    };
    // The first frames fill caches and pools, so memory is measured once those have settled.
    drawFrames(30);
    // Reading back waits for the frames in flight, so that their memory does not count as growth.
    graphics->ReadScreen(kScreen);
    const double settled = residentMiB();
    drawFrames(300);
    graphics->ReadScreen(kScreen);
    // Over 300 frames the limit allows 0.08 MiB a frame; a leak of 0.1 would add 30 and fail.
    EXPECT_LT(residentMiB() - settled, 24.0) << "resident memory grew while drawing the same frame over and over";
}

TEST_F(RenderTest, AFrameOfManyTrianglesHoldsOnlyAFewBatchesOfThemInTheDriver) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "resident memory is not the program's own under the address sanitizer";
#endif
    // A software renderer keeps every triangle it is handed, sorted into tiles, until its threads have drawn it.
    // Handed a busy frame all at once, that came to tens of megabytes, twice over with the frame before still in
    // flight.
    const auto statusMiB = [](const char* field) {
        std::ifstream status("/proc/self/status");
        std::string line;
        while (std::getline(status, line)) {
            // Passes over lines that do not begin with the field's name.
            if (line.rfind(field, 0) != 0) continue;
            // The file gives kB, so a line with 51200 comes out as 50. Parsing skips the blanks
            // before the number and stops at the unit.
            return std::atof(line.c_str() + std::char_traits<char>::length(field)) / 1024;
        }
        return 0.0;
    };
    AddCamera(kInk);
    // A frame of a few triangles first builds what the driver makes once for the program.
    AddShape(RoundShapes::Sphere(1), kCoral, {0, 0, 8});
    Draw(Look::Low);
    for (int i = 0; i < 6; ++i) {
        AddShape(RoundShapes::Sphere(1, 128), kCoral,
                 {static_cast<float>(i % 3) * 2.2f - 2.2f, i < 3 ? -1.1f : 1.1f, 8});
    }
    // The meshes are sent ahead, so that their upload is not counted against the frame measured
    // below.
    graphics->Prepare();
    graphics->ReadScreen(kScreen);
    // What earlier frames freed goes back, and the high-water mark starts again from here.
    malloc_trim(0);
    // Writing 5 here makes Linux reset the peak resident size to the present one. The temporary
    // stream closes at the end of the statement, so this is done before the next reading.
    std::ofstream("/proc/self/clear_refs") << "5";
    const double before = statusMiB("VmRSS:");
    graphics->RenderFrame(kLargest);
    graphics->ReadScreen(kScreen);
    // Makes sure the frame is heavy enough to mean something: the six balls must bring over 50000
    // triangles each on average.
    ASSERT_GT(graphics->LastFrame().triangles, 300000);
    // The peak is compared, not the size afterwards, because memory held during the frame may be
    // freed again by the time it is read.
    EXPECT_LT(statusMiB("VmHWM:") - before, 20.0) << "the frame's triangles were held all at once";
}
