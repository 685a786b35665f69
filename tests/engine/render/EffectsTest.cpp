/*
 * Draws sprites and lines and reads single pixels back, then runs particle systems without drawing
 * and checks their life span, their stop event and their repeatability. The drawing tests look
 * from the origin along +Z over black, so a half-transparent colour comes out simply halved. The
 * particle tests share one splash whose short emission and longer lifetime let the two endings be
 * told apart.
 */
#include "RenderFixture.h"
#include "engine/math/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr Color kCoral = Color::Hex(0xFF8577);
constexpr Color kMint = Color::Hex(0x8FD8D0);

}  // namespace

TEST_F(RenderTest, SpritesShowTheirPartOfTheTextureInTheWorld) {
    AddCamera();
    Image sheet(2, 1);
    sheet.Set(0, 0, Rgba8::From(kCoral));
    sheet.Set(1, 0, Rgba8::From(kMint));
    // Nearest filtering, so that neither half of the sheet bleeds into the other at the sampled
    // pixel.
    const auto texture = std::make_shared<Texture>(sheet, Texture::Filter::Nearest);
    SceneObject& object = SceneObject::Create("sprite");
    object.SetPosition({0, 0, 3});
    SpriteRenderer& sprite = object.Add<SpriteRenderer>();
    sprite.sprite = Sprite::Of(texture);
    // The rect counts pixels of the sheet: this is the right one. At one pixel a unit the sprite
    // is a unit wide and covers the centre.
    sprite.sprite.rect = {1, 0, 1, 1};
    sprite.sprite.pixelsPerUnit = 1;
    EXPECT_TRUE(IsAbout(Draw().At(kSize / 2, kSize / 2), Rgba8::From(kMint)));

    sprite.sprite.rect = {0, 0, 1, 1};
    sprite.color = kWhite.WithAlpha(0.5f);
    EXPECT_TRUE(IsAbout(Draw().At(kSize / 2, kSize / 2), Rgba8::From(kCoral * 0.5f)));
}

TEST_F(RenderTest, LinesRunThroughTheirPointsFacingTheCamera) {
    AddCamera();
    LineRenderer& line = SceneObject::Create("path").Add<LineRenderer>();
    // Five units away the view reaches 5 * tan(20) = 1.8 to either side, so a line to 3 crosses
    // the whole picture and pixel 8 lies on it.
    line.positions = {{-3, 0, 5}, {0, 0, 5}, {3, 0, 5}};
    line.startColor = line.endColor = kCoral;
    const Image image = Draw();
    EXPECT_TRUE(IsAbout(image.At(8, kSize / 2), Rgba8::From(kCoral)));
    // Ten pixels up is about 0.57 units, which a line of the default width must not reach.
    EXPECT_TRUE(IsAbout(image.At(kSize / 2, kSize / 2 - 10), Rgba8::From(kBlack)));
}

class ParticleSystemTest : public EngineTest {
protected:
    ParticleSystem& MakeSplash() {
        ParticleSystem& splash = SceneObject::Create("splash").Add<ParticleSystem>();
        splash.burst = 12;
        splash.emissionRate = 0;
        splash.duration = 0.5f;
        splash.startLifetime = 1;
        splash.gravityModifier = 1;
        return splash;
    }
};

TEST_F(ParticleSystemTest, ABurstLivesOutItsLifetimeAndReportsTheStopOnce) {
    ParticleSystem& splash = MakeSplash();
    int stops = 0;
    splash.OnStopped.Subscribe(&splash, [&stops] { ++stops; });
    EXPECT_TRUE(splash.IsPlaying()) << "plays when activated";
    Step();
    EXPECT_EQ(splash.ParticleCount(), 12);
    // Just past the emission's 0.5 seconds but within the particles' lifetime of 1; the next run
    // takes the total past 1.2, when all have died.
    Run(0.6);
    EXPECT_FALSE(splash.IsPlaying());
    EXPECT_TRUE(splash.IsAlive()) << "its particles live on after the emission ends";
    Run(0.6);
    EXPECT_FALSE(splash.IsAlive());
    EXPECT_EQ(splash.ParticleCount(), 0);
    // A further second in which a repeated report would show in the count.
    Run(1);
    EXPECT_EQ(stops, 1);

    splash.Play();
    EXPECT_TRUE(splash.IsAlive());
    // Stopping with true drops the particles at once, with no step in between.
    splash.Stop(true);
    EXPECT_FALSE(splash.IsAlive());
}

TEST_F(ParticleSystemTest, ParticlesMoveTheSameInEveryRunAndLeaveTheGameGeneratorAlone) {
    const auto run = [this](bool withSplash) {
        Vec3 reach{0};
        if (withSplash) {
            const ParticleSystem& splash = MakeSplash();
            Run(0.3);
            reach = splash.Bounds().max;
        } else {
            Run(0.3);
        }
        // The game generator's next number is drawn last, so it shows whether the splash used up
        // any before it.
        return std::pair(reach, Random::Value());
    };
    const auto first = run(true);
    // Starts the run afresh, so that both begin from the same state of the generator.
    Restart();
    const auto second = run(true);
    EXPECT_EQ(first.first, second.first);
    // Rules out two equal results that are merely the untouched zero.
    EXPECT_NE(first.first, Vec3(0));
    Restart();
    const auto without = run(false);
    EXPECT_EQ(first.second, without.second);
}
