#include "content/scenes/FrontGardenScene.h"

#include "combat/spots/TowerSpot.h"
#include "combat/tutorial/LevelManagerGWTut1.h"
#include "combat/tutorial/TutorialTrackable.h"
#include "content/defence/DefenceTemplates.h"
#include "content/levels/LessonMarkers.h"
#include "content/levels/WalkableMeshBaker.h"
#include "content/props/Props.h"
#include "content/scenes/LevelSite.h"
#include "content/scenes/LobbyFigures.h"
#include "content/scenes/SceneLook.h"
#include "content/scenes/Yard.h"
#include "content/templates/CharacterTemplates.h"
#include "content/templates/ContentTemplates.h"
#include "core/GameLayers.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Scene.h"
#include "gameplay/map/MapPositionsHandler.h"

namespace FrontGardenScene {

namespace {

/// The lawn and the fence round it (x, z), a little smaller than the cottage's yard: the lesson needs no loops.
constexpr Vec2 kLawnMin{-40, -36};
constexpr Vec2 kLawnMax{40, 36};
constexpr Vec2 kFenceMin{-36, -32};
constexpr Vec2 kFenceMax{36, 32};

/// The baby starts by the south fence facing north; the walking marker lies straight ahead. The thief waits by the
/// north fence and walks to its point in the middle of the lawn; the tower spot is within its tower's reach of it.
constexpr CharacterPosition kBabyStart{{0, 0, -22}, {0, 0, 0}};
constexpr CharacterPosition kThiefStart{{0, 0, 26}, {0, 180, 0}};
constexpr Vec3 kThiefTarget{0, 0, 12};
constexpr Vec3 kWalkMarker{0, 0, -8};
constexpr Vec3 kTowerSpot{6, 0, 6};
/// Where the thief camera stands and what it looks at: the thief's walk, from the baby's side of the lawn.
constexpr Vec3 kThiefCamera{-12, 9, -2};
constexpr Vec3 kThiefCameraLooks{0, 3.5f, 18};
constexpr int kThiefCameraPriority = 20;

constexpr Color kWalkColor = Color::Hex(0x39D7FF);
constexpr Color kTowerColor = Color::Hex(0xFFC83A);

/// Roaming volumes keep this far off the fence.
constexpr float kVolumeInset = 3;

/// A tall screen keeps the width a square one sees: the babies and their picnic mat stand clear of the lobby's buttons
/// at its sides, and the babies near enough to be told apart.
constexpr float kFiguresAcross = 1;

/// Both stand over the south lawn, clear of its trees, and look across the picnic and the swing to the hills.
const LevelSite::MapView kMapViews[] = {
    {"front view", {12, 16, -34}, {-5, 0, 10}, 42, kFiguresAcross},
    {"corner view", {-26, 18, -30}, {-5, 0, 11}, 42, kFiguresAcross},
};

/// The lobby's picture: babies at the edge of their picnic, one dancing, and the thief creeping up on them. All
/// stand near the middle of the lobby views, which is what a tall screen keeps of them.
const LobbyFigures::Pose kLobbyFigures[] = {
    {LobbyFigures::Who::Baby, {-7, 0, 9.5f}, 190, "Victory", 1, 0},
    {LobbyFigures::Who::Baby, {-2.5f, 0, 9}, 175, "Idle", 0, 3},
    {LobbyFigures::Who::Thief, {1, 0, 17}, 220, "Idle"},
};

void BuildGarden(SceneObject& yard) {
    using namespace Props;
    SceneObject& garden = yard.AddChild("garden");
    // Trees in the corners and along the side fences, clear of the lesson's lane down the middle.
    for (Vec3 at :
         {Vec3(-30, 0, -26), Vec3(30, 0, -26), Vec3(-30, 0, 26), Vec3(30, 0, 26), Vec3(-31, 0, 2), Vec3(31, 0, 6)}) {
        Spawn(garden, Tree, at, at.x * 7 + at.z, 1.3f);
    }
    for (Vec3 at : {Vec3(-20, 0, 28), Vec3(-12, 0, 28.5f), Vec3(12, 0, 28.5f), Vec3(20, 0, 28), Vec3(-32, 0, -12),
                    Vec3(32, 0, -14), Vec3(-32, 0, 16), Vec3(32, 0, 18), Vec3(-18, 0, -28), Vec3(18, 0, -28)}) {
        Spawn(garden, Bush, at, at.x * 13, 1.1f);
    }
    Spawn(garden, Sandbox, {20, 0, -14}, 15);
    Spawn(garden, Swing, {22, 0, 14}, 270);
    // A picnic on the west lawn: a blanket with toys on it and the toy chest they came from.
    Spawn(garden, Rug, {-13, 0, 10}, 20, 1.1f);
    Spawn(garden, ToyBlocks, {-10, 0, 7}, 35);
    Spawn(garden, RingStacker, {-16, 0, 13}, 0);
    Spawn(garden, ToyChest, {-21, 0, 5}, 70);
    LobbyFigures::Build(garden, kLobbyFigures);
    // Tufts round the lawn, none on the lane from the baby's start to the thief.
    for (int i = 0; i < 10; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / 10;
        const float angle = t * 2 * kPi;
        Spawn(garden, Grass, {std::sin(angle) * 28, 0, std::cos(angle) * 24}, t * 360, 1.1f);
    }
}

MapPositionsHandler& BuildMapPositions(SceneObject& parent) {
    SceneObject& object = parent.AddChild("map positions");
    MapPositionsHandler& map = object.Add<MapPositionsHandler>();
    MapPositionsHandler::Group lawn;
    LevelSite::AddVolume(object, lawn, {"lawn", kFenceMin + Vec2(kVolumeInset), kFenceMax - Vec2(kVolumeInset)});
    map.groups.push_back(lawn);
    return map;
}

/// The lesson's tower spot, under the tower marker so that it shows with it. It offers the catalog's first tower.
void BuildTowerSpot(SceneObject& marker, Quenda::LevelManagerGWTut1& level) {
    const Template spotTemplate = Resources::Find(DefenceTemplates::kTowerSpot);
    if (!spotTemplate) return;
    // The marker is still hidden, so the spot is not made yet: its lesson wiring is in place before it is.
    const Ref<TowerSpot> spot = spotTemplate.SpawnUnder(marker).Get<TowerSpot>();
    if (!spot) return;
    spot->isTutorial = true;
    spot->idTowerTutorial = 0;
    spot->setTowerEvent = level.setTowerEvent;
}

void BuildLevel(SceneObject& root) {
    SceneObject& object = root.AddChild("LevelManager");
    Quenda::LevelManagerGWTut1& level = object.Add<Quenda::LevelManagerGWTut1>();
    level.MapPositionsHandler = &BuildMapPositions(object);
    level.characterPositions = {kBabyStart, kThiefStart};
    level.charactersContainer = CharacterTemplates::Container();
    // Its thief's tuning among them outlasts the twenty shots of the aiming step, crits and all, so that the tower
    // has work to do.
    level.characterProperties = ContentTemplates::CharacterTunings();
    level.daddyTutorialTemplate = CharacterTemplates::TutorialThief();
    level.playerShootEvent = ContentTemplates::RunChannels().playerShoot;
    LevelSite::BuildMapCameras(object, level, kMapViews);

    SceneObject& lesson = root.AddChild("lesson");
    level.SeekerTargetStart = &lesson.AddChild("thief target", kThiefTarget);

    TutorialTrackable& walk = LessonMarkers::Build(lesson, "walk marker", kWalkMarker, kWalkColor);
    walk.isMoveTutorial = true;
    level.tutorialMoveTrackable = &walk;

    TutorialTrackable& tower = LessonMarkers::Build(lesson, "tower marker", kTowerSpot, kTowerColor);
    tower.Object().SetActive(false);
    level.tutorialTowerTrackable = &tower;
    BuildTowerSpot(tower.Object(), level);

    SceneObject& camera = lesson.AddChild("thieves camera", kThiefCamera);
    camera.LookAt(kThiefCameraLooks);
    VirtualCamera& thieves = camera.Add<VirtualCamera>();
    thieves.priority = kThiefCameraPriority;
    thieves.fieldOfView = 45;
    thieves.SetEnabled(false);
    level.thievesCamera = &thieves;
}

}  // namespace

void Build(Scene& scene) {
    SceneObject& root = scene.AddRoot("front garden level");
    SceneLook::AddSun(root);

    SceneObject& yard = Yard::BuildLawnAndFence(root, kLawnMin, kLawnMax, kFenceMin, kFenceMax);
    BuildGarden(yard);
    Yard::BuildHorizon(root, kLawnMin, kLawnMax);
    SceneLook::KeepStill(root, {"yard", "horizon"});
    BuildLevel(root);

    WalkableMeshBaker& baker = root.Add<WalkableMeshBaker>();
    baker.cacheKey = kName;
    baker.mask = LayerMask::Of(Layers::kDefault, Layers::kFoliage);
}

}  // namespace FrontGardenScene
