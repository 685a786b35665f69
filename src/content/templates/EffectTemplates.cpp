#include "content/templates/EffectTemplates.h"

#include "content/models/Palette.h"
#include "content/props/Prop.h"
#include "content/props/Props.h"
#include "content/props/Surfaces.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/characters/Futon.h"
#include "gameplay/sensors/Emoji.h"
#include "services/utilities/AutoDestructor.h"

namespace EffectTemplates {

namespace {

/// Seconds a burst lives before it goes back to the pool: its particles are gone by then.
constexpr float kBurstSeconds = 1.2f;

// The little models, each made once a run.

void BuildFutonMat(PropKit& kit) {
    kit.Part("mat", Surfaces::Matte(Palette::kMint)).Box({0, 0.15f, 0}, {1.3f, 0.15f, 2.1f}, 0.12f);
    kit.Part("pillow", Surfaces::Matte(Palette::kCream)).Box({0, 0.35f, 1.5f}, {0.9f, 0.18f, 0.45f}, 0.15f);
    kit.Part("quilt", Surfaces::Matte(Palette::kYellow)).Box({0, 0.36f, -0.4f}, {1.25f, 0.08f, 1.4f}, 0.06f);
}

void BuildHealthPlate(PropKit& kit) {
    kit.Part("plate", Surfaces::Glowing(Palette::kInk, 0.6f)).Box({}, {0.9f, 0.14f, 0.04f}, 0.04f);
    kit.Part("bar", Surfaces::Glowing(Palette::kCoral)).Box({0, 0, -0.05f}, {0.82f, 0.09f, 0.02f}, 0.02f);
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
constexpr PropRecipe kHealthPlate{"HealthPlate", BuildHealthPlate};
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
        Props::Spawn(root, model, {}, 180);
    });
}

/// Without its solids: a disguise must not stand in its own hider's way.
Template Disguise(const PropRecipe& prop, float scale) {
    return Template(std::string("Disguise ") + prop.name, [&prop, scale](SceneObject& root) {
        SceneObject& shown =
            Props::SpawnPiece(root, prop.name, Props::ModelOf(prop).fine, {}, Props::ModelOf(prop).sheets);
        shown.SetLocalScale(scale);
        // Lit up only for a seeking user, who must find it.
        root.Add<Outline>().SetEnabled(false);
    });
}

}  // namespace

Template Burst(const char* name, Color color, int count, float speed, float size) {
    return Template(name, [=](SceneObject& root) {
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

const TemplateOf<DamagePopup>& DamageNumber() {
    static const TemplateOf<DamagePopup> number(kDamageNumber, [](SceneObject& root) { root.Add<DamagePopup>(); });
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

Ref<SceneObject> HealthPlate(SceneObject& parent, Vec3 at) {
    SceneObject& plate = Props::Spawn(parent, kHealthPlate, at);
    plate.SetActive(false);
    return &plate;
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
    for (const Template& effect : {DisguisePuff(), PickUpPuff(), Template(DamageNumber()), Futon()}) {
        Resources::Define(effect.Name(), effect);
    }
    for (const auto& set :
         {PanicEmojis(), EscapedEmojis(), LookingEmojis(), CaughtEmojis(), ChaseEmojis(), DisguiseProps()}) {
        for (const Template& entry : set) Resources::Define(entry.Name(), entry);
    }
}

}  // namespace EffectTemplates
