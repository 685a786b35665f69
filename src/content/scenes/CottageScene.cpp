#include "content/scenes/CottageScene.h"

#include <stdexcept>

#include "combat/spots/MapSetup.h"
#include "content/defence/DefenceTemplates.h"
#include "content/levels/CottageLevel.h"
#include "content/levels/CottageUsables.h"
#include "content/levels/WalkableMeshBaker.h"
#include "content/scenes/Cottage.h"
#include "content/scenes/CottageFixtures.h"
#include "content/scenes/LobbyFigures.h"
#include "content/scenes/SceneLook.h"
#include "content/scenes/Yard.h"
#include "core/GameLayers.h"
#include "engine/render/LodGroup.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace CottageScene {

namespace {

/// A whole house and yard stand in a lobby view, so props keep their fine meshes only when they fill this much of the
/// view's height; beyond the fence they never do.
constexpr float kFineScreenHeight = 0.35f;
constexpr float kNeverFine = 10;
/// The lobby's picture: a thief tiptoeing out of the kitchen, a baby in the living room and another dancing in the
/// nursery. The walls hide a baby from the view on their far side, so each view over the house sees the thief and
/// one of the babies at least.
const LobbyFigures::Pose kLobbyFigures[] = {
    {LobbyFigures::Who::Thief, {8, 0, 2}, 270, "Idle"},
    {LobbyFigures::Who::Baby, {-12, 0, 4}, 145, "Idle", 0, 1},
    {LobbyFigures::Who::Baby, {-12, 0, 26}, 327, "Victory", 1, 6},
};

/// Walkable patches that join nothing else and are smaller than this, in square units, are furniture tops.
constexpr float kSmallestFloor = 24;

void CoarsenDetail(SceneObject& under, float fineScreenHeight) {
    std::vector<Ref<LodGroup>> groups;
    under.CollectInChildren(groups, Search::IncludeInactive);
    for (const Ref<LodGroup>& group : groups) {
        if (group->levels.size() > 1) group->levels.front().screenHeight = fineScreenHeight;
    }
}

/// The front and back build spots hold towers, the side ones traps; the pick-up spots and coins are scattered over
/// their marks when play starts.
void PlaceSpots(SceneObject& parent) {
    SceneObject& spots = parent.AddChild("spots");
    MapSetup& setup = spots.Add<MapSetup>();
    for (const CottageLevel::Place& place : CottageLevel::Places()) {
        const std::string_view name = place.name;
        if (name.starts_with("pick-up spot")) setup.randomPositions.push_back(place.position);
        if (!name.starts_with("build spot")) continue;
        const bool tower = name.ends_with('1') || name.ends_with('3');
        if (const Template made = Resources::Find(tower ? DefenceTemplates::kTowerSpot : DefenceTemplates::kTrapSpot)) {
            made.Spawn(place.position, FromEuler({0, place.yaw, 0}), &spots).SetName(place.name);
        }
    }
    DefenceTemplates::FillScatter(setup, 1, 1, 1, 3);
}

}  // namespace

void Build(Scene& scene) {
    SceneObject& root = scene.AddRoot("cottage level");
    SceneLook::AddSun(root);

    Cottage::Build(root);
    Yard::Build(root);
    Yard::BuildHorizon(root);
    // The rooms' shells and furniture, the yard and the hills: the doors that swing are drawn on their own once they
    // move.
    SceneLook::KeepStill(root, {"cottage", "yard", "horizon"});
    CoarsenDetail(root, kFineScreenHeight);
    if (const Ref<SceneObject> horizon = root.Find("horizon")) CoarsenDetail(*horizon, kNeverFine);
    LevelManager& level = CottageLevel::Build(root);
    CoarsenDetail(CottageUsables::Build(root, level), kFineScreenHeight);
    CottageFixtures::Build(root);
    LobbyFigures::Build(root, kLobbyFigures);
    PlaceSpots(root);

    WalkableMeshBaker& baker = root.Add<WalkableMeshBaker>();
    baker.cacheKey = kName;
    // Round the hide boxes and rides too: their solids are on a layer of their own.
    baker.mask = LayerMask::Of(Layers::kDefault, Layers::kFoliage, Layers::kInteractable);
    // The tops of the boxes and rides are no floor: nobody climbs onto them, so their patches go.
    baker.settings.minRegionArea = kSmallestFloor;
}

}  // namespace CottageScene

void DefineCottageScene() {
    if (Scenes::BuildCount() != CottageScene::kBuildIndex) {
        throw std::logic_error("The cottage is build scene 3: add the boot, master and front garden scenes first");
    }
    Scenes::AddToBuild(CottageScene::kName, CottageScene::Build);
}
