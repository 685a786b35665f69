#include "content/templates/CharacterTemplates.h"

#include "combat/characters/RagdollController.h"
#include "combat/guns/DamagePopup.h"
#include "combat/guns/HitBox.h"
#include "combat/guns/PlayerAction.h"
#include "content/animators/ReloadMotion.h"
#include "content/animators/StrideKeeper.h"
#include "content/defence/DefenceTemplates.h"
#include "content/models/CharacterFigures.h"
#include "content/models/CharacterParts.h"
#include "content/models/FigureLooks.h"
#include "content/models/Palette.h"
#include "content/sounds/CombatSounds.h"
#include "content/templates/ContentTemplates.h"
#include "content/templates/EffectTemplates.h"
#include "core/GameLayers.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "gameplay/characters/SkillAnimTrigger.h"
#include "gameplay/disguise/Effectable.h"
#include "gameplay/disguise/Transformation.h"
#include "gameplay/sensors/CharacterDetector.h"
#include "gameplay/sensors/DriftGiveWay.h"
#include "gameplay/sensors/EmojiHandler.h"
#include "gameplay/sensors/NameTag.h"
#include "gameplay/sensors/Shadow.h"
#include "gameplay/trackers/TargetTracker.h"
#include "gameplay/world/links/AgentLinkMover.h"
#include "gameplay/world/toys/ToyCarrier.h"
#include "gameplay/world/usable/Interactor.h"

namespace CharacterTemplates {

namespace {

constexpr float kBabyHeight = 3;
constexpr float kAdultHeight = 7;
/// Every agent is this wide, and its capsule with it.
constexpr float kAgentRadius = 1;
/// An AI's sight reaches this far ahead and to the sides; the user's own volume only what its hands reach.
constexpr float kBotSight = 12;
constexpr float kUserReach = 6;
/// The reach of usable objects around the character.
constexpr float kInteractRadius = 2.5f;
/// Tall hit boxes: the aiming line along a shallow camera meets a thief from its shins to above its head.
constexpr float kHitBoxBottom = 0.2f;
constexpr float kHitBoxTop = kAdultHeight + 0.4f;
constexpr float kHitBoxWidth = 2.4f;

/// How far above the head a character's name and emotes float.
struct Overhead {
    float name;
    float emoji;
};
constexpr Overhead kOverBaby{kNameAboveHead, kEmojiAboveHead};
/// Over a thief the marks stack from the head up with a gap between each: the health bar, the name standing on
/// it, then the emotes. Damage numbers rise from the waist to the sides, so none of them lands on another.
constexpr float kBarAboveHead = 0.6f;
constexpr Overhead kOverThief{1.3f, 3.4f};
/// Of an adult's height: from the waist, where a shot lands, up beside the head.
constexpr float kDamageFrom = 0.5f;

/// Eases the sleep squash: past 0.8 of the way by half time, which the end of a level waits for.
Curve SleepCurve() {
    return Curve{{0, 0}, {0.5f, 0.9f}, {1, 1}};
}

Ref<SceneObject> Point(const CharacterFigures::Figure& figure, std::string_view name) {
    return figure.model->Find(name);
}

/// What every character carries besides its class: capsule, agent, figure, sensors and add-ons.
void Assemble(SceneObject& root, Character& character, const CharacterFigures::Figure& figure, float height,
              bool isUser, Overhead overhead = kOverBaby) {
    root.SetLayer(Layers::kPlayer);
    SceneObject& blob = FigureLooks::Dress(figure, height, isUser);
    // The model's animation events drive the catch, the carry and a thief's fall.
    SkillAnimTrigger& events = figure.model->Add<SkillAnimTrigger>();
    events.character = &character;
    events.enemy = dynamic_cast<Enemy*>(&character);

    CharacterController& capsule = root.Add<CharacterController>();
    capsule.radius = kAgentRadius;
    capsule.height = height;
    capsule.center = {0, height / 2, 0};
    character.motionController = &capsule;

    NavAgent& agent = root.Add<NavAgent>();
    agent.radius = kAgentRadius;
    agent.height = height;
    character.navAgent = &agent;
    if (isUser) {
        NavObstacle& obstacle = root.Add<NavObstacle>();
        obstacle.radius = kAgentRadius;
        obstacle.height = height;
        character.navObstacle = &obstacle;
    }

    // Off until a seek level marks its hiders with it.
    Outline& outline = figure.model->Add<Outline>();
    outline.color = Palette::kYellow;
    outline.SetEnabled(false);
    character.outline = &outline;

    character.aliveAnimator = figure.animator;
    character.face = Point(figure, CharacterParts::kFacePoint);
    character.RootMiddleTransform = Point(figure, CharacterParts::kRootMiddle);
    character.warningPosition = Point(figure, CharacterParts::kWarningPoint);
    character.babyCatchTransform = Point(figure, CharacterParts::kBabyCatch);
    character.babyHoldTransform = Point(figure, CharacterParts::kBabyHold);
    character.SleepAnimationCurve = SleepCurve();
    for (const CharacterFigures::Variant& variant : figure.variants) {
        character.characterRenderers.push_back(variant.object);
        for (const Ref<SkinnedMeshRenderer>& part :
             variant.object->GetAllInChildren<SkinnedMeshRenderer>(Search::IncludeInactive)) {
            character.bodyParts.push_back(part);
        }
    }
    if (!character.bodyParts.empty()) character.bodyMesh = character.bodyParts.front();

    // Sight and hearing of the others.
    SceneObject& sensor = root.AddChild("CharacterDetector", {0, height / 2, 0});
    sensor.SetLayer(Layers::kSensor);
    BoxCollider& bot = sensor.Add<BoxCollider>();
    bot.isTrigger = true;
    bot.size = {kBotSight, height, kBotSight};
    BoxCollider& user = sensor.Add<BoxCollider>();
    user.isTrigger = true;
    user.size = {kUserReach, height, kUserReach};
    CharacterDetector& detector = sensor.Add<CharacterDetector>();
    detector.botCollier = &bot;
    detector.playerCollier = &user;
    detector.blockingLayer = LayerMask::Of(Layers::kDefault);
    detector._character = &character;
    character.characterDetector = &detector;

    // Rides and hide boxes take the character by this object, where it senses them, and its toys trail from it.
    SceneObject& interactor = root.AddChild("Interactor", {0, height / 2, 0});
    interactor.SetTag(Tags::kPlayer);
    interactor.SetLayer(Layers::kSensor);
    SphereCollider& reach = interactor.Add<SphereCollider>();
    reach.isTrigger = true;
    reach.radius = kInteractRadius;
    interactor.Add<Effectable>().character = &character;
    Interactor& usables = interactor.Add<Interactor>();
    usables.character = &character;
    character.interactor = &usables;
    ToyCarrier& toys = interactor.Add<ToyCarrier>();
    toys.character = &character;
    character.toyCarrier = &toys;
    if (!isUser) {
        // AI characters jump the level's gaps and drops with a hop of their own.
        AgentLinkMover& links = root.Add<AgentLinkMover>();
        links.animator = figure.animator;
    }

    SceneObject& tag = root.AddChild("NameTag", {0, height + overhead.name, 0});
    NameTag& nameTag = tag.Add<NameTag>();
    nameTag.txtNameTag = EffectTemplates::NameLabel(tag);
    character.nameTag = &nameTag;
    SceneObject& emotes = root.AddChild("Emoji", {0, height + overhead.emoji, 0});
    character.EmojiHandler = &emotes.Add<::EmojiHandler>();

    // The blob under the figure is the shadow the character shows and hides.
    ::Shadow& shadow = blob.Add<::Shadow>();
    shadow.character = &character;
    shadow.spriteRenderer = &blob;
    character.shadow = &shadow;
}

/// Hiders can put on a household prop.
void Disguise(SceneObject& root, Character& character, const CharacterFigures::Figure& figure) {
    ::Transformation& disguise = root.Add<::Transformation>();
    disguise.originalModel = figure.model;
    disguise.fx = EffectTemplates::DisguisePuff();
    disguise.fxPos = character.RootMiddleTransform;
    character.Transformation = &disguise;
}

/// Hearts over a baby carried off, and a slow drift of sleep over one laid down; both wait to be played.
void BabyFeelings(SceneObject& root, Character& character) {
    const auto drift = [&root](const char* name, Color color, float rate, float speed) -> ParticleSystem& {
        ParticleSystem& fx = root.AddChild(name, {0, kBabyHeight + 0.4f, 0}).Add<ParticleSystem>();
        fx.playOnActivate = false;
        fx.looping = true;
        fx.emissionRate = rate;
        fx.startSpeed = speed;
        fx.startSize = 0.55f;
        fx.endSize = 0.6f;
        fx.startLifetime = 1.4f;
        fx.coneAngle = 30;
        fx.startColor = color;
        fx.endColor = color.WithAlpha(0);
        return fx;
    };
    character.LoveFX = &drift("LoveFX", Palette::kCoral, 6, 1.5f);
    character.SleepingFX = &drift("SleepingFX", Palette::kCream, 2.5f, 0.7f);
    // A baby laid down near the top of the view would have its sleep drift up among the HUD's icons, and one carried
    // its hearts.
    character.SleepingFX->Object().Add<DriftGiveWay>().drift = character.SleepingFX;
    character.LoveFX->Object().Add<DriftGiveWay>().drift = character.LoveFX;
}

void BuildBaby(SceneObject& root) {
    Player& player = root.Add<Player>();
    const CharacterFigures::Figure figure = CharacterFigures::Baby(root);
    Assemble(root, player, figure, kBabyHeight, true);
    Disguise(root, player, figure);
    BabyFeelings(root, player);
    player.hand = Point(figure, CharacterParts::kGunHold);
    StrideKeeper& stride = root.Add<StrideKeeper>();
    stride.character = &player;
    stride.animator = figure.animator;
    stride.KeepBabyRuns();
    stride.hips = figure.model->Find("Hips");
    stride.spine = figure.model->Find("Spine");
    stride.feet = {figure.model->Find("Foot.L"), figure.model->Find("Foot.R")};

    SceneObject& tracker = root.AddChild("TargetTracker", {0, 0.2f, 0});
    TargetTracker& arrows = tracker.Add<TargetTracker>();
    SceneObject& arrow = tracker.AddChild("Arrow", {0, 0, arrows.radius});
    arrow.SetActive(false);
    arrows.arrow = &arrow;
    arrows.lineRenderer = &tracker.AddChild("Path").Add<LineRenderer>();
    player.targetTracker = &arrows;

    ContentTemplates::Channels& channels = ContentTemplates::RunChannels();
    PlayerAction& action = root.AddChild("PlayerAction").Add<PlayerAction>();
    action.player = &player;
    action.weaponDataSo = &ContentTemplates::Weapons();
    action.rollEvent = channels.roll;
    action.startSpawningEvent = channels.startSpawningBubble;
    action.endSpawningEvent = channels.endSpawningBubble;
    player.playerAction = &action;
    ReloadMotion& reload = root.Add<ReloadMotion>();
    reload.player = &player;
    reload.clip = CombatSounds::Reload();
    // Coins fly into it as the baby comes near.
    if (const Template magnet = Resources::Find(DefenceTemplates::kMagnet)) magnet.SpawnUnder(root);
}

void BuildHider(SceneObject& root) {
    Character& character = root.Add<Character>();
    const CharacterFigures::Figure figure = CharacterFigures::Baby(root);
    Assemble(root, character, figure, kBabyHeight, false);
    Disguise(root, character, figure);
    BabyFeelings(root, character);
    // Hidden under the hider until a seeker lays it down asleep; the baby there wakes it by a video.
    if (const Template revive = Resources::Find(DefenceTemplates::kReviveSpot)) revive.SpawnUnder(root);
}

CharacterFigures::Figure AdultFigure(SceneObject& root, std::optional<Adult::Kind> kind) {
    return kind ? CharacterFigures::Adult(root, *kind) : CharacterFigures::Thief(root);
}

/// Every AI seeker is a thief of the armed layer, the father and the mother too.
template <class T = Enemy>
void BuildSeeker(SceneObject& root, std::optional<Adult::Kind> kind) {
    T& enemy = root.Add<T>();
    const CharacterFigures::Figure figure = AdultFigure(root, kind);
    Assemble(root, enemy, figure, kAdultHeight, false, kOverThief);
    enemy.enemyDataSo = &ContentTemplates::Enemies();

    SceneObject& body = root.AddChild("HitBox", {0, (kHitBoxBottom + kHitBoxTop) / 2, 0});
    body.SetLayer(Layers::kHitBox);
    BoxCollider& box = body.Add<BoxCollider>();
    box.isTrigger = true;
    box.size = {kHitBoxWidth, kHitBoxTop - kHitBoxBottom, kHitBoxWidth};
    body.Add<HitBox>().enemy = &enemy;

    enemy.towerShootPoint = &root.AddChild("TowerShootPoint", {0, kAdultHeight * 0.55f, 0});
    enemy.damagePopupPoint = &root.AddChild("DamagePopupPoint", {0, kAdultHeight * kDamageFrom, 0});
    enemy.damagePopupTemplate = EffectTemplates::DamageNumber();
    const EffectTemplates::HealthBar health = EffectTemplates::HealthPlate(root, {0, kAdultHeight + kBarAboveHead, 0});
    enemy.healthBarBackground = health.plate;
    enemy.healthBar = health.bar;
    enemy.slowEffect = EffectTemplates::SlowSparkles(root, {0, 0.3f, 0});
    enemy.fxFall = EffectTemplates::FallDust(root, {0, 0.1f, 0});
    enemy.ragdollController = &root.Add<RagdollController>();
}

}  // namespace

const TemplateOf<Player>& Baby() {
    static const TemplateOf<Player> recipe(kBaby, BuildBaby);
    return recipe;
}

const TemplateOf<Character>& HiderBaby() {
    static const TemplateOf<Character> recipe(kHiderBaby, BuildHider);
    return recipe;
}

const TemplateOf<Enemy>& Father() {
    static const TemplateOf<Enemy> recipe(kFather, [](SceneObject& root) { BuildSeeker(root, Adult::Kind::Father); });
    return recipe;
}

const TemplateOf<Enemy>& Mother() {
    static const TemplateOf<Enemy> recipe(kMother, [](SceneObject& root) { BuildSeeker(root, Adult::Kind::Mother); });
    return recipe;
}

const TemplateOf<Enemy>& Thief() {
    static const TemplateOf<Enemy> recipe(kThief, [](SceneObject& root) { BuildSeeker(root, std::nullopt); });
    return recipe;
}

const TemplateOf<Enemy>& Spy() {
    static const TemplateOf<Enemy> recipe(kSpy, [](SceneObject& root) { BuildSeeker(root, Adult::Kind::Spy); });
    return recipe;
}

const TemplateOf<Enemy>& Beggar() {
    static const TemplateOf<Enemy> recipe(kBeggar, [](SceneObject& root) { BuildSeeker(root, Adult::Kind::Beggar); });
    return recipe;
}

const TemplateOf<SeekerTutorial>& TutorialThief() {
    static const TemplateOf<SeekerTutorial> recipe(kTutorialThief, [](SceneObject& root) {
        BuildSeeker<SeekerTutorial>(root, std::nullopt);
        // The lesson is there to be won: its thief catches nobody.
        root.Get<SeekerTutorial>()->CanKill = false;
    });
    return recipe;
}

CharactersContainer Container() {
    CharactersContainer container;
    const TemplateOf<Character> user(Baby());
    for (const Role kind : {Role::Baby, Role::Daddy, Role::Mommy}) {
        container.characters[Role::Hider | Role::Manual | kind] = user;
        container.characters[Role::Seeker | Role::Manual | kind] = user;
    }
    container.characters[Role::Hider | Role::Baby] = TemplateOf<Character>(HiderBaby());
    container.characters[Role::Seeker | Role::Daddy] = TemplateOf<Character>(Father());
    container.characters[Role::Seeker | Role::Mommy] = TemplateOf<Character>(Mother());
    container.characters[Role::Seeker | Role::DaddyThief] = TemplateOf<Character>(Thief());
    container.characters[Role::Seeker | Role::DaddySpy] = TemplateOf<Character>(Spy());
    container.characters[Role::Seeker | Role::DaddyBeggar] = TemplateOf<Character>(Beggar());
    return container;
}

void Define() {
    for (const Template& recipe : {Template(Baby()), Template(HiderBaby()), Template(Father()), Template(Mother()),
                                   Template(Thief()), Template(Spy()), Template(Beggar()), Template(TutorialThief())}) {
        Resources::Define(recipe.Name(), recipe);
    }
}

}  // namespace CharacterTemplates
