#include "content/scenes/LessonScenes.h"

#include "combat/tutorial/TutorialTrackable.h"
#include "content/levels/LessonMarkers.h"
#include "content/levels/WalkableMeshBaker.h"
#include "content/master/MasterScene.h"
#include "content/props/Props.h"
#include "content/scenes/SceneLook.h"
#include "content/scenes/Yard.h"
#include "content/templates/CharacterTemplates.h"
#include "content/templates/ContentTemplates.h"
#include "content/world/WorldTemplates.h"
#include "core/GameLayers.h"
#include "core/flow/GameManager.h"
#include "core/level/LevelManagerTutorial1.h"
#include "core/level/LevelManagerTutorial2.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Scene.h"
#include "gameplay/map/MapPositionsHandler.h"
#include "gameplay/world/boxes/HideBox.h"

namespace LessonScenes {

namespace {

using LevelDefinition = Quenda::Crandle::LevelData;

constexpr Vec2 kLawnMin{-32, -28};
constexpr Vec2 kLawnMax{32, 28};
constexpr Vec2 kFenceMin{-28, -24};
constexpr Vec2 kFenceMax{28, 24};
/// Lessons have negative ids, so that their counters never mix with the levels'.
constexpr int kHideLessonId = -1;
constexpr int kSeekLessonId = -2;

constexpr Color kGuideColor = Color::Hex(0x39D7FF);
constexpr Color kGoColor = Color::Hex(0x5BE06A);

/// The chest a baby climbs into, the one the houses use, so that a finger can use it. The lessons keep their chests
/// off the level's list of usable things: the thief of the hiding lesson does not go round opening them.
HideBox& BuildChest(SceneObject& parent, const char* name, Vec3 position, float yaw) {
    HideBox& box = *WorldTemplates::HideChest().SpawnUnder(parent);
    SceneObject& root = box.Object();
    root.SetName(name);
    root.SetLocalPosition(position);
    root.SetLocalEuler({0, yaw, 0});
    return box;
}

void BuildGarden(SceneObject& yard) {
    using namespace Props;
    SceneObject& garden = yard.AddChild("garden");
    for (Vec3 at : {Vec3(-23, 0, -19), Vec3(23, 0, -19), Vec3(-23, 0, 19), Vec3(23, 0, 19)}) {
        Spawn(garden, Tree, at, at.x * 7 + at.z, 1.2f);
    }
    for (Vec3 at : {Vec3(-10, 0, 21), Vec3(10, 0, 21), Vec3(-25, 0, 0), Vec3(25, 0, 2), Vec3(-12, 0, -21),
                    Vec3(12, 0, -21), Vec3(0, 0, 6)}) {
        Spawn(garden, Bush, at, at.x * 13 + at.z, 1.1f);
    }
    Spawn(garden, Sandbox, {14, 0, -10}, 20);
    Spawn(garden, Swing, {-14, 0, 12}, 90);
}

/// The lawn, fence, garden, hills, sun and walkable mesh shared by both lessons.
SceneObject& BuildPlace(Scene& scene, const char* name, const char* meshKey) {
    SceneObject& root = scene.AddRoot(name);
    SceneLook::AddSun(root);
    SceneObject& yard = Yard::BuildLawnAndFence(root, kLawnMin, kLawnMax, kFenceMin, kFenceMax);
    BuildGarden(yard);
    Yard::BuildHorizon(root, kLawnMin, kLawnMax);
    SceneLook::KeepStill(root, {"yard", "horizon"});
    WalkableMeshBaker& baker = root.Add<WalkableMeshBaker>();
    baker.cacheKey = meshKey;
    baker.mask = LayerMask::Of(Layers::kDefault, Layers::kFoliage);
    return root;
}

void Equip(LevelManager& level, SceneObject& object) {
    level.charactersContainer = CharacterTemplates::Container();
    level.characterProperties = ContentTemplates::CharacterTunings();
    MapPositionsHandler& map = object.AddChild("map positions").Add<MapPositionsHandler>();
    MapPositionsHandler::Group lawn;
    SceneObject& volumeObject = map.Object().AddChild("lawn", {0, 0.5f, 0});
    volumeObject.SetLayer(Layers::kSensor);
    BoxCollider& volume = volumeObject.Add<BoxCollider>();
    volume.isTrigger = true;
    volume.size = {kFenceMax.x - kFenceMin.x - 6, 1, kFenceMax.y - kFenceMin.y - 6};
    volume.SetEnabled(false);
    lawn.boxColliders.push_back(&volume);
    map.groups.push_back(lawn);
    level.MapPositionsHandler = &map;

    SceneObject& view = object.AddChild("map view", {20, 30, -44});
    view.LookAt({0, 0, 0});
    VirtualCamera& camera = view.Add<VirtualCamera>();
    camera.fieldOfView = 40;
    camera.SetEnabled(false);
    level.mapCameras.push_back(&camera);
}

/// Opened by name, a lesson brings the game up round it with its own definition.
void PlayOnItsOwn(LevelDefinition definition) {
    if (GameManager::Instance) return;
    *GameManager::OpenedLevelData = std::move(definition);
    Scenes::Load(MasterScene::kName);
}

LevelDefinition Definition(int id, GameMode mode, int hiders, float seconds) {
    LevelDefinition definition;
    definition.Id = id;
    definition.SceneBuildIndex = Scene::kNotInBuild;
    LevelDefinition::GameModeData data;
    data.GameMode = mode;
    data.HiderAmount = hiders;
    data.HiderProperty = "Hider";
    data.SeekerProperty = "Seeker";
    data.Time = seconds;
    data.SeekerSetups = {{Role::Daddy, 1}};
    definition.GameModes = {data};
    definition.ActiveGameModeData = data;
    return definition;
}

}  // namespace

void BuildHide(Scene& scene) {
    SceneObject& root = BuildPlace(scene, "hide lesson", kHideName);
    SceneObject& object = root.AddChild("LevelManager");
    LevelManagerTutorial1& level = object.Add<LevelManagerTutorial1>();
    Equip(level, object);
    // The baby by the south fence, the seeker by the north one facing it; the chest on the baby's side.
    level.characterPositions = {{{0, 0, -12}, {0, 0, 0}}, {{0, 0, 16}, {0, 180, 0}}};
    level.seekerPrefab = TemplateOf<Character>(CharacterTemplates::Father());

    SceneObject& lesson = root.AddChild("lesson");
    HideBox& chest = BuildChest(lesson, "chest", {-10, 0, -8}, 90);
    BuildChest(lesson, "second chest", {12, 0, 4}, 270);
    TutorialTrackable& marker = LessonMarkers::Build(lesson, "hide marker", chest.Object().Position(), kGuideColor);
    level.tutorialTrackable = &marker;
    // The guide shows over the chest until the baby has hidden; the go sign over the baby's start once it has.
    level.tutorialTrackableTutorial = &LessonMarkers::Build(lesson, "guide hint", {-10, 2, -8}, kGuideColor).Object();
    level.tutorialTrackableTutorial->SetActive(false);
    level.go = &LessonMarkers::Build(lesson, "go", {0, 0, -12}, kGoColor).Object();
    level.go->SetActive(false);
    level.SeekerTargetMovement = &lesson.AddChild("seeker point", {0, 0, 0});

    PlayOnItsOwn(Definition(kHideLessonId, GameMode::HIDE, 1, 60));
}

void BuildSeek(Scene& scene) {
    SceneObject& root = BuildPlace(scene, "seek lesson", kSeekName);
    SceneObject& object = root.AddChild("LevelManager");
    LevelManagerTutorial2& level = object.Add<LevelManagerTutorial2>();
    Equip(level, object);
    // Time running out is a win: the lesson is there to be got through.
    level.isLevelBonus = true;
    level.hiderPrefab = TemplateOf<Character>(CharacterTemplates::HiderBaby());
    level.characterPositions = {
        {{0, 0, -13}, {0, 0, 0}},  {{-16, 0, 8}, {0, 0, 0}}, {{16, 0, -4}, {0, 0, 0}},
        {{-10, 0, -8}, {0, 0, 0}}, {{12, 0, 10}, {0, 0, 0}}, {{6, 0, -2}, {0, 0, 0}},
    };
    SceneObject& lesson = root.AddChild("lesson");
    level.hideBoxes = {&BuildChest(lesson, "chest 1", {-18, 0, -6}, 90),
                       &BuildChest(lesson, "chest 2", {18, 0, 12}, 270),
                       &BuildChest(lesson, "chest 3", {10, 0, -6}, 0)};

    PlayOnItsOwn(Definition(kSeekLessonId, GameMode::SEEK, LevelManagerTutorial2::kHiderCount, 90));
}

void Define() {
    Scenes::Define(kHideName, BuildHide);
    Scenes::Define(kSeekName, BuildSeek);
}

}  // namespace LessonScenes
