/*
 * Builds templates from small model recipes and the components that drive them. Each template
 * holds a function that fills in a fresh root object, so what the function captures must still be
 * valid whenever it runs. The overhead marker passes its motion along a chain: a skeleton made in
 * code is posed by SkeletonAnimation2D, and MarkerPose copies that pose onto the arrow model.
 * Death poses and pick-ups come from shared builders that take the differences as arguments.
 */
#include "content/worldprops/LevelTemplates.h"

#include <memory>

#include "content/models/CharacterFigures.h"
#include "content/models/Palette.h"
#include "content/props/Prop.h"
#include "content/props/Surfaces.h"
#include "content/templates/EffectTemplates.h"
#include "engine/animation/SkeletonAnimation2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/collectibles/BigGoldCollectible.h"
#include "gameplay/collectibles/Collectible.h"
#include "gameplay/collectibles/CollectibleParameter.h"
#include "gameplay/effects/BloodController.h"
#include "gameplay/effects/DiePoser.h"
#include "gameplay/effects/Indicator.h"

using namespace Surfaces;

namespace LevelTemplates {
namespace {

constexpr Color kJam = Color::Hex(0xD8344F);
constexpr Color kGold = Color::Hex(0xF5C542);

void BuildJamPool(PropKit& kit) {
    // The profile ends at radius 1, so the scale that DeathPose sets is the pool's radius in
    // units.
    kit.Part("jam", Glossy(kJam, 0.6f)).Turned({0, 0, 0}, {{0, 0.05f}, {0.8f, 0.05f}, {1, 0.01f}, {1, 0}});
}

void BuildCoin(PropKit& kit) {
    kit.Part("coin", Glossy(kGold, 0.5f))
        .Turned({0, 0, 0}, {{0, 0}, {0.5f, 0}, {0.55f, 0.08f}, {0.5f, 0.16f}, {0, 0.16f}});
}

void BuildKey(PropKit& kit) {
    kit.Part("key", Glossy(kGold, 0.5f))
        .Turned({0, 0.9f, 0}, {{0.18f, -0.06f}, {0.32f, -0.06f}, {0.32f, 0.06f}, {0.18f, 0.06f}})
        .Rod({0, 0.6f, 0}, {0, -0.4f, 0}, 0.07f)
        .Box({0.12f, -0.3f, 0}, {0.1f, 0.05f, 0.05f}, 0.02f)
        .Box({0.12f, -0.12f, 0}, {0.08f, 0.05f, 0.05f}, 0.02f);
}

void BuildGoldHeap(PropKit& kit) {
    kit.Part("heap", Glossy(kGold, 0.5f));
    const Vec3 coins[] = {{0, 0.12f, 0},         {0.45f, 0.12f, 0.2f}, {-0.4f, 0.12f, 0.25f},
                          {0.1f, 0.12f, -0.45f}, {0.1f, 0.36f, 0.05f}, {-0.15f, 0.58f, -0.05f}};
    // Flattened balls in three layers: the centres at 0.12 rest on the ground, the next sits 0.24
    // higher, and the top one at 0.58 sinks slightly into it.
    for (const Vec3& at : coins) kit.Ball(at, {0.38f, 0.12f, 0.38f});
}

/// A fat arrow pointing down, its tip at the origin.
void BuildMarkerArrow(PropKit& kit) {
    kit.Part("arrow", Glossy(Palette::kCoral, 0.4f))
        .Turned({0, 0, 0}, {{0, 0}, {0.55f, 0.7f}, {0.25f, 0.7f}, {0.25f, 1.5f}, {0, 1.55f}});
}

constexpr PropRecipe kMarkerArrow{"MarkerArrow", BuildMarkerArrow};
constexpr PropRecipe kJamPool{"JamPool", BuildJamPool};

/// The marker's flat figure: one bone that the "appear" animation pops up and bobs, as long as one showing.
std::shared_ptr<const Skeleton2D> MarkerSkeleton() {
    // Slots name their bone by index, as the timeline below does, so the root must stay first in
    // the list.
    auto skeleton = std::make_shared<Skeleton2D>();
    skeleton->bones.push_back({.name = "root"});
    skeleton->slots.push_back({.name = "marker", .bone = 0, .sprite = "arrow"});
    Skeleton2D::Animation appear{.name = "appear", .length = 1.167f};
    Skeleton2D::BoneTimeline pop{.bone = 0};
    // Grows from nothing to a quarter over full size at 0.15 seconds, then settles to full size at
    // 0.3.
    pop.scales = {{0, Vec2(0)}, {0.15f, Vec2(1.25f)}, {0.3f, Vec2(1)}};
    // The bob starts only when the pop has settled, and it is back at zero on the animation's last
    // moment; keep the final key equal to `length`.
    pop.positions = {{0.3f, {0, 0}}, {0.75f, {0, 0.3f}}, {1.167f, {0, 0}}};
    appear.bones.push_back(std::move(pop));
    skeleton->animations.push_back(std::move(appear));
    return skeleton;
}

/// Draws the marker's figure with a model: the posed bone moves and sizes it.
class MarkerPose : public Component {
public:
    Ref<SkeletonAnimation2D> animation;
    Ref<SceneObject> shown;

protected:
    void OnFrame() override {
        // The check for an empty pose must come before front(), which is undefined on an empty
        // list.
        if (!animation || !shown || animation->Posed().empty()) return;
        const glm::mat3& pose = animation->Posed().front().transform;
        // The third column of a 2D transform is its translation, so the arrow moves in its
        // parent's XY plane.
        shown->SetLocalPosition({pose[2][0], pose[2][1], 0});
        // The first column is the bone's X axis, and its length is the scale: 1.25 at the top of
        // the pop. One number sizes all three axes, so a bone scaled unevenly would still show its
        // X scale throughout.
        shown->SetLocalScale(glm::length(Vec2(pose[0])));
    }
};
constexpr PropRecipe kCoin{"PickUpCoin", BuildCoin};
constexpr PropRecipe kKey{"PickUpKey", BuildKey};
constexpr PropRecipe kGoldHeap{"PickUpGold", BuildGoldHeap};

/// The dead body lies along -z from where it fell, face up; the jam spreads under its middle.
Template DeathPose(const char* name, bool thief) {
    // `thief` is captured by value because the function runs after DeathPose has returned.
    return Template(name, [thief](SceneObject& root) {
        SceneObject& body = root.AddChild("pose");
        const CharacterFigures::Figure figure = thief ? CharacterFigures::Thief(body) : CharacterFigures::Baby(body);
        const float length = thief ? 7.0f : 3.0f;
        body.SetLocalEuler({-90, 0, 0});
        // Shifted forward by half the length, 3.5 for the thief and 1.5 for the baby, so that the
        // body running back along -z has its middle over the pool at the origin.
        body.SetLocalPosition({0, thief ? 0.9f : 0.7f, length / 2});

        SceneObject& jam = root.AddChild("blood", {0, 0.02f, 0});
        // The size is set on the piece and not on "blood", which BloodController holds: a scale
        // put on "blood" multiplies with this one and keeps the thief's pool larger than the
        // baby's.
        Props::SpawnPiece(jam, "pool", Props::ModelOf(kJamPool).fine, {}).SetLocalScale(thief ? 2.2f : 1.4f);
        SceneObject& splash = root.AddChild("splash", {0, 1, 0});
        ParticleSystem& drops = splash.Add<ParticleSystem>();
        drops.startColor = kJam;
        // Fades to the same colour with no alpha, so the drops thin out without changing hue.
        drops.endColor = kJam.WithAlpha(0);
        drops.startSpeed = 5;
        drops.startSize = 0.35f;
        drops.endSize = 0.1f;
        drops.startLifetime = 0.5f;
        drops.duration = 0.2f;
        // With no steady emission, the drops all come from the single burst.
        drops.emissionRate = 0;
        drops.burst = 14;
        drops.coneAngle = 70;
        drops.gravityModifier = 1;

        BloodController& blood = root.Add<BloodController>();
        blood.blood = &jam;
        blood.bloodSplashFX = &drops;
        DiePoser& poser = root.Add<DiePoser>();
        poser.animator = figure.animator;
        poser.bloodController = &blood;
    });
}

std::shared_ptr<CollectibleParameter> Parameter(CollectibleResource resource, bool respawns, bool userOnly) {
    auto parameter = std::make_shared<CollectibleParameter>();
    parameter->containedResourses = {resource};
    parameter->canRespawn = respawns;
    parameter->isOnlyPlayer = userOnly;
    return parameter;
}

// T needs `parameter`, `model` and `collectFX` members that accept these values; a type without
// them fails to compile.
template <class T>
Template PickUp(const char* name, const PropRecipe& look, std::shared_ptr<CollectibleParameter> parameter) {
    // `look` is held by reference, so the recipe must outlive the template: pass one of the
    // constants above, not a temporary. The parameter is a shared pointer, so every pick-up
    // spawned from one template reads the same object, and a change made through one shows in the
    // others.
    return Template(name, [&look, parameter](SceneObject& root) {
        SceneObject& model = root.AddChild("model", {0, 0.6f, 0});
        Props::Spawn(model, look);
        T& pickUp = root.Add<T>();
        pickUp.parameter = parameter;
        pickUp.model = &model;
        pickUp.collectFX = EffectTemplates::PickUpPuff();
    });
}

}  // namespace

const Template& OverheadMarker() {
    // Made once, on the first call, and handed out by reference; the function inside runs for each
    // marker spawned.
    static const Template marker("Indicator", [](SceneObject& root) {
        SceneObject& arrow = root.AddChild("arrow");
        Props::Spawn(arrow, kMarkerArrow);
        SkeletonAnimation2D& animation = root.Add<SkeletonAnimation2D>();
        animation.skeleton = MarkerSkeleton();
        MarkerPose& pose = root.Add<MarkerPose>();
        pose.animation = &animation;
        pose.shown = &arrow;
        Indicator& indicator = root.Add<Indicator>();
        indicator.animation = &animation;
    });
    return marker;
}

std::vector<Template> DeathPoses() {
    static const std::vector<Template> poses = {DeathPose("DiePoseBaby", false), DeathPose("DiePoseThief", true)};
    return poses;
}

std::vector<Template> PickUps() {
    // The list is built once, but callers get a copy of it. The two flags closing each Parameter
    // call are `respawns` and `userOnly`: the coin is the one that comes back, and the key and the
    // heap are for the user alone.
    static const std::vector<Template> pickUps = {
        PickUp<Collectible>("PickUpCoin", kCoin, Parameter({CollectibleType::Gold, 10, -1, 0}, true, false)),
        PickUp<Collectible>("PickUpKey", kKey, Parameter({CollectibleType::Key, 1, -1, 1}, false, true)),
        PickUp<BigGoldCollectible>("PickUpGold", kGoldHeap,
                                   Parameter({CollectibleType::Big_Gold, 100, -1, 0}, false, true)),
    };
    return pickUps;
}

}  // namespace LevelTemplates
