#include "content/templates/EffectTemplates.h"

#include "content/models/Palette.h"
#include "content/props/Prop.h"
#include "content/props/Props.h"
#include "content/props/Surfaces.h"
#include "content/screens/ScreenIcons.h"
#include "content/sounds/CombatSounds.h"
#include "content/sounds/EffectSound.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/world/WorldFilledImage.h"
#include "engine/ui/world/WorldLabel.h"
#include "gameplay/characters/Futon.h"
#include "gameplay/effects/ScreenSizeLimit.h"
#include "gameplay/sensors/Emoji.h"
#include "gameplay/sensors/PlateGiveWay.h"
#include "services/utilities/AutoDestructor.h"

namespace EffectTemplates {

namespace {

/// Seconds a burst lives before it goes back to the pool: its particles are gone by then.
constexpr float kBurstSeconds = 1.2f;

/// In world units: an em of a name tag, and the health bar's plate and the bar within it.
constexpr float kNameSize = 0.8f;
constexpr Vec2 kPlateSize{2.4f, 0.42f};
constexpr Vec2 kBarSize{2.2f, 0.26f};
/// A damage number's em, and its critical mark's size.
constexpr float kDamageSize = 1.1f;
constexpr float kCriticalSize = 1.1f;

/// A white bar with round ends, as wide as the health bar is for its height, to tint.
Sprite RoundBar() {
    static const Sprite bar = [] {
        constexpr int kWidth = 256;
        constexpr int kHeight = 40;
        Image image(kWidth, kHeight, {255, 255, 255, 0});
        const float radius = kHeight / 2.0f - 1;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                // The distance to the bar's middle line, less its radius: negative inside.
                const float px = std::clamp(x + 0.5f, radius + 1, kWidth - radius - 1);
                const float distance = glm::distance(Vec2(x + 0.5f, y + 0.5f), Vec2(px, kHeight / 2.0f)) - radius;
                const float coverage = Clamp01(0.5f - distance);
                image.Set(x, y, {255, 255, 255, Rgba8::Channel(coverage)});
            }
        }
        return Sprite::Of(std::make_shared<Texture>(std::move(image), Texture::Filter::Linear, Texture::Wrap::Clamp,
                                                    Texture::Keep::DrawnOnly),
                          "round bar");
    }();
    return bar;
}

/// A sprite scaled to `size` units, facing whoever looks at it.
template <class SpriteKind>
SpriteKind& Billboard(SceneObject& object, const Sprite& sprite, Vec2 size, Color color, int order) {
    SpriteKind& shown = object.Add<SpriteKind>();
    shown.sprite = sprite;
    shown.sprite.border = Vec4(0);
    const Vec2 natural = shown.Size();
    object.SetLocalScale(Vec3(size / glm::max(natural, Vec2(1e-4f)), 1));
    shown.billboard = true;
    shown.color = color;
    shown.sortingOrder = order;
    return shown;
}

void BuildDamageNumber(SceneObject& root) {
    DamagePopup& popup = root.Add<DamagePopup>();
    WorldLabel& text = root.AddChild("Text").Add<WorldLabel>();
    text.billboard = true;
    text.fontSize = kDamageSize;
    text.textColor = Palette::kYellow;
    text.outlineWidth = 0.15f;
    text.sortingOrder = 3;
    popup.textMesh = &text;
    // Left of the number, a star for a critical hit.
    SceneObject& mark = root.AddChild("Critical", {-0.9f * kDamageSize, 0, 0});
    popup.criticalIcon =
        &Billboard<SpriteRenderer>(mark, ScreenIcons::Get(ScreenIcons::Icon::Star), Vec2(kCriticalSize), kWhite, 2);
    mark.SetActive(false);
}

// The little models, each made once a run.

/// A sleeper is laid with its hips on the futon's point and its head toward -Z, where the pillow is.
void BuildFutonMat(PropKit& kit) {
    kit.Part("mat", Surfaces::Matte(Palette::kMint)).Box({0, 0.15f, 0}, {1.3f, 0.15f, 2.1f}, 0.12f);
    kit.Part("pillow", Surfaces::Matte(Palette::kCream)).Box({0, 0.35f, -1.5f}, {0.9f, 0.18f, 0.45f}, 0.15f);
    kit.Part("quilt", Surfaces::Matte(Palette::kYellow)).Box({0, 0.36f, 0.4f}, {1.25f, 0.08f, 1.4f}, 0.06f);
}

/// A speech bubble with its sign, facing -Z.
void Bubble(PropKit& kit, Color sign) {
    kit.Part("bubble", Surfaces::Glossy(Palette::kCream, 0.3f)).Ball({0, 0, 0}, {0.75f, 0.7f, 0.3f});
    kit.Ball({0.35f, -0.6f, 0}, {0.18f, 0.18f, 0.12f});
    kit.Part("sign", Surfaces::Glowing(sign));
}

void BuildPanic(PropKit& kit) {
    Bubble(kit, Palette::kCoral);
    for (const float x : {-0.17f, 0.17f}) {
        kit.Rod({x, 0.35f, -0.3f}, {x, -0.05f, -0.3f}, 0.08f).Ball({x, -0.25f, -0.3f}, {0.09f, 0.09f, 0.05f});
    }
}

void BuildEscaped(PropKit& kit) {
    Bubble(kit, Palette::kYellow);
    for (int ray = 0; ray < 5; ++ray) {
        const float angle = glm::radians(90.0f + ray * 72.0f);
        kit.Rod({0, 0, -0.3f}, {0.38f * std::cos(angle), 0.38f * std::sin(angle), -0.3f}, 0.09f);
    }
}

void BuildLooking(PropKit& kit) {
    Bubble(kit, Palette::kMint);
    kit.Tube(
        [](float t) {
            const float angle = glm::radians(160.0f - t * 250.0f);
            return Vec3(0.18f * std::cos(angle), 0.2f + 0.16f * std::sin(angle), -0.3f);
        },
        0.07f, 10);
    kit.Rod({0, 0.04f, -0.3f}, {0, -0.08f, -0.3f}, 0.07f).Ball({0, -0.28f, -0.3f}, {0.08f, 0.08f, 0.05f});
}

void BuildCaught(PropKit& kit) {
    Bubble(kit, Palette::kCoral);
    kit.Ball({-0.13f, 0.08f, -0.3f}, {0.17f, 0.17f, 0.06f}).Ball({0.13f, 0.08f, -0.3f}, {0.17f, 0.17f, 0.06f});
    kit.Ball({0, -0.12f, -0.3f}, {0.14f, 0.16f, 0.06f});
}

void BuildChase(PropKit& kit) {
    Bubble(kit, Palette::kInk);
    kit.Rod({0, 0.38f, -0.3f}, {0, -0.05f, -0.3f}, 0.1f).Ball({0, -0.28f, -0.3f}, {0.1f, 0.1f, 0.05f});
}

constexpr PropRecipe kFutonMat{"FutonMat", BuildFutonMat};
constexpr PropRecipe kPanic{"EmojiPanic", BuildPanic};
constexpr PropRecipe kEscaped{"EmojiEscaped", BuildEscaped};
constexpr PropRecipe kLooking{"EmojiLooking", BuildLooking};
constexpr PropRecipe kCaught{"EmojiCaught", BuildCaught};
constexpr PropRecipe kChase{"EmojiChase", BuildChase};

ParticleSystem& Particles(SceneObject& object, Color color, float speed, float size) {
    ParticleSystem& particles = object.Add<ParticleSystem>();
    particles.startColor = color;
    particles.endColor = color.WithAlpha(0);
    particles.startSpeed = speed;
    particles.startSize = size;
    particles.endSize = 0.3f;
    particles.startLifetime = 0.6f;
    return particles;
}

Template Emote(const PropRecipe& model) {
    return Template(model.name, [&model](SceneObject& root) {
        root.Add<Emoji>();
        // Built facing -Z, which is toward the camera that the bubble turns with.
        Props::Spawn(root, model);
    });
}

/// Without its solids: a disguise must not stand in its own hider's way. At both details, as the prop itself is drawn:
/// the coarse one from farther off.
Template Disguise(const PropRecipe& prop, float scale) {
    return Template(std::string("Disguise ") + prop.name, [&prop, scale](SceneObject& root) {
        const PropModel& model = Props::ModelOf(prop);
        SceneObject& shown = Props::SpawnDetailedPiece(root, prop.name, model.fine, model.coarse, {}, model.sheets);
        shown.SetLocalScale(scale);
        // Lit up only for a seeking user, who must find it.
        root.Add<Outline>().SetEnabled(false);
    });
}

}  // namespace

Template Burst(const char* name, Color color, int count, float speed, float size, AudioClipPtr sound) {
    return Template(name, [=](SceneObject& root) {
        if (sound) root.Add<EffectSound>().clip = sound;
        ParticleSystem& particles = Particles(root, color, speed, size);
        particles.duration = 0.2f;
        particles.emissionRate = 0;
        particles.burst = count;
        particles.coneAngle = 80;
        particles.gravityModifier = 0.3f;
        Vorlen::AutoDestructor& away = root.Add<Vorlen::AutoDestructor>();
        away.destroyMethod = Vorlen::AutoDestructor::DestroyMethod::PutToPool;
        away.SetTimeDestroy(kBurstSeconds);
    });
}

Template SoundOnly(const char* name, AudioClipPtr sound) {
    return Template(name, [=](SceneObject& root) {
        root.Add<EffectSound>().clip = sound;
        Vorlen::AutoDestructor& away = root.Add<Vorlen::AutoDestructor>();
        away.destroyMethod = Vorlen::AutoDestructor::DestroyMethod::PutToPool;
        away.SetTimeDestroy(kBurstSeconds);
    });
}

Template Trail(const char* name, Color color) {
    return Template(name, [=](SceneObject& root) {
        ParticleSystem& particles = Particles(root, color, 0.3f, 0.35f);
        particles.looping = true;
        particles.emissionRate = 40;
        particles.startLifetime = 0.25f;
        particles.coneAngle = 10;
    });
}

const Template& DisguisePuff() {
    static const Template puff = Burst(kDisguisePuff, Palette::kCream, 24, 4, 0.9f);
    return puff;
}

const Template& PickUpPuff() {
    static const Template puff = Burst(kPickUpPuff, Palette::kYellow, 16, 5, 0.5f);
    return puff;
}

const Template& CoinPuff() {
    static const Template puff = Burst("FxCoin", Palette::kYellow, 16, 5, 0.5f, CombatSounds::Coin());
    return puff;
}

const Template& BigGoldBurst() {
    static const Template burst = Burst("FxBigGold", Palette::kYellow, 36, 7, 0.8f, CombatSounds::Reward());
    return burst;
}

const Template& WinConfetti() {
    static const Template confetti("FxWin", [](SceneObject& root) {
        // Three colours of paper, thrown up and out, drifting down over the winner below.
        for (const Color color : {Palette::kCoral, Palette::kMint, Palette::kYellow}) {
            ParticleSystem& paper = Particles(root.AddChild("Confetti"), color, 9, 0.45f);
            paper.duration = 0.3f;
            paper.emissionRate = 0;
            paper.burst = 40;
            paper.coneAngle = 70;
            paper.gravityModifier = 0.25f;
            paper.startLifetime = 2.5f;
            paper.endSize = 0.35f;
        }
    });
    return confetti;
}

const TemplateOf<DamagePopup>& DamageNumber() {
    static const TemplateOf<DamagePopup> number(kDamageNumber, BuildDamageNumber);
    return number;
}

const Template& Futon() {
    static const Template futon(kFuton, [](SceneObject& root) {
        ::Futon& bed = root.Add<::Futon>();
        bed.model = &Props::Spawn(root, kFutonMat);
        bed.babyTransform = &root.AddChild("BabyTransform", {0, 0.45f, 0});
    });
    return futon;
}

Ref<WorldLabel> NameLabel(SceneObject& tag) {
    WorldLabel& label = tag.Add<WorldLabel>();
    label.billboard = true;
    label.fontSize = kNameSize;
    // Standing on the tag's point, so that longer names grow up and not into the head.
    label.alignment = Alignment::LowerCenter;
    label.sortingOrder = 1;
    return &label;
}

HealthBar HealthPlate(SceneObject& parent, Vec3 at) {
    SceneObject& plate = parent.AddChild("HealthBarBackground", at);
    SpriteRenderer& back = Billboard<SpriteRenderer>(plate.AddChild("Plate"), RoundBar(), kPlateSize, Palette::kInk, 1);
    SceneObject& fill = plate.AddChild("HealthBar");
    WorldFilledImage& bar = Billboard<WorldFilledImage>(fill, RoundBar(), kBarSize, Palette::kCoral, 2);
    bar.fillMethod = WorldFilledImage::FillMethod::Horizontal;
    plate.Add<ScreenSizeLimit>().height = kPlateSize.y;
    // Left standing over a thief as the result screen comes up, it would crowd the winner's picture.
    PlateGiveWay& giveWay = plate.Add<PlateGiveWay>();
    giveWay.plate = &back;
    giveWay.bar = &bar;
    plate.SetActive(false);
    return {&plate, &bar};
}

Ref<SceneObject> SlowSparkles(SceneObject& parent, Vec3 at) {
    SceneObject& sparkles = parent.AddChild("SlowEffect", at);
    ParticleSystem& particles = Particles(sparkles, Palette::kMint, 1.5f, 0.4f);
    particles.looping = true;
    particles.emissionRate = 18;
    particles.coneAngle = 60;
    sparkles.SetActive(false);
    return &sparkles;
}

Ref<SceneObject> FallDust(SceneObject& parent, Vec3 at) {
    SceneObject& dust = parent.AddChild("FxFall", at);
    ParticleSystem& particles = Particles(dust, Palette::kCream, 3, 0.8f);
    particles.duration = 0.3f;
    particles.emissionRate = 0;
    particles.burst = 20;
    particles.coneAngle = 85;
    // The bump and the thief's cry, each time the fall throws it down.
    dust.Add<EffectSound>().clip = CombatSounds::ThiefFall();
    dust.AddChild("Ouch").Add<EffectSound>().clip = CombatSounds::Ouch();
    dust.SetActive(false);
    return &dust;
}

std::vector<Template> PanicEmojis() {
    static const Template emote = Emote(kPanic);
    return {emote};
}

std::vector<Template> EscapedEmojis() {
    static const Template emote = Emote(kEscaped);
    return {emote};
}

std::vector<Template> LookingEmojis() {
    static const Template emote = Emote(kLooking);
    return {emote};
}

std::vector<Template> CaughtEmojis() {
    static const Template emote = Emote(kCaught);
    return {emote};
}

std::vector<Template> ChaseEmojis() {
    static const Template emote = Emote(kChase);
    return {emote};
}

std::vector<Template> DisguiseProps() {
    static const std::vector<Template> props{Disguise(Props::ToyBlocks, 1.4f), Disguise(Props::RingStacker, 1.6f),
                                             Disguise(Props::ToyChest, 1), Disguise(Props::PottedPlant, 1),
                                             Disguise(Props::Chair, 1)};
    return props;
}

void Define() {
    for (const Template& effect :
         {DisguisePuff(), PickUpPuff(), BigGoldBurst(), WinConfetti(), Template(DamageNumber()), Futon()}) {
        Resources::Define(effect.Name(), effect);
    }
    for (const auto& set :
         {PanicEmojis(), EscapedEmojis(), LookingEmojis(), CaughtEmojis(), ChaseEmojis(), DisguiseProps()}) {
        for (const Template& entry : set) Resources::Define(entry.Name(), entry);
    }
}

}  // namespace EffectTemplates
