#include <gtest/gtest.h>

#include "combat/spots/TowerSpot.h"
#include "combat/tutorial/LevelManagerGWTut1.h"
#include "combat/tutorial/TutorialTrackable.h"
#include "content/defence/DefenceTemplates.h"
#include "content/scenes/FrontGardenScene.h"
#include "content/scenes/LobbyViews.h"
#include "core/catalogs/ItemCatalogs.h"
#include "engine/base/AssetFolder.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace {

/// The front garden, loaded on its own and stepped until its mesh is baked.
class FrontGardenTest : public EngineTest {
protected:
    FrontGardenTest() {
        DefenceTemplates::Define();
        Scenes::Define(FrontGardenScene::kName, FrontGardenScene::Build);
        scene = Scenes::Load(FrontGardenScene::kName);
        for (int frame = 0; frame < 10 && !(scene->IsLoaded() && NavMesh::IsBaked()); ++frame) Step();
        level = LevelManager::Instance.As<Quenda::LevelManagerGWTut1>();
    }

    static bool Reachable(Vec3 from, Vec3 to) {
        NavPath path;
        return NavMesh::CalculatePath(from, to, path) && path.status == NavPathStatus::Complete;
    }

    Ref<Scene> scene;
    Ref<Quenda::LevelManagerGWTut1> level;
};

TEST_F(FrontGardenTest, TheLessonIsWiredAndItsPlacesCanBeWalkedTo) {
    ASSERT_TRUE(NavMesh::IsBaked());
    ASSERT_TRUE(level);
    ASSERT_EQ(level->characterPositions.size(), 2u);
    ASSERT_TRUE(level->tutorialMoveTrackable && level->tutorialTowerTrackable && level->SeekerTargetStart);
    EXPECT_TRUE(level->tutorialMoveTrackable->isMoveTutorial);
    EXPECT_TRUE(level->tutorialMoveTrackable->triggerCollider);
    ASSERT_TRUE(level->thievesCamera);
    EXPECT_FALSE(level->thievesCamera->Enabled());
    EXPECT_FALSE(level->mapCameras.empty());

    // The tower spot shows with its marker, and tells the lesson when its tower stands.
    EXPECT_FALSE(level->tutorialTowerTrackable->Object().IsActive());
    level->tutorialTowerTrackable->Object().SetActive(true);
    Step();
    const Ref<TowerSpot> spot = level->tutorialTowerTrackable->Object().GetInChildren<TowerSpot>();
    ASSERT_TRUE(spot);
    EXPECT_TRUE(spot->isTutorial);

    const Vec3 start = level->characterPositions[0].position;
    for (const Vec3& to : {level->tutorialMoveTrackable->Object().Position(), spot->Object().Position(),
                           level->SeekerTargetStart->Position(), level->characterPositions[1].position}) {
        EXPECT_TRUE(Reachable(start, to)) << to.x << ", " << to.z;
    }
    // The lesson's tower is within the starting coins, and the thief's point within its reach of the spot.
    const ItemCatalogs catalogs = ItemCatalogs::Load(AssetFolder());
    const TowerData& tower = catalogs.towers.towerDatas.at(spot->idTowerTutorial);
    EXPECT_LE(tower.priceInShop, 300);
    EXPECT_LT(glm::distance(spot->Object().Position(), level->SeekerTargetStart->Position()), tower.towerStat.range);
}

// Every lobby view shows the babies of the lobby's picture and their picnic mat on every screen, clear of the buttons
// down the sides of a tall one.
TEST_F(FrontGardenTest, EveryLobbyViewShowsTheBabiesAndTheirPicnicClearOfTheLobbysButtons) {
    const Ref<SceneObject> figures = scene->Roots().front()->Find("lobby figures");
    ASSERT_TRUE(figures);
    // A baby is 3 tall and about 2 across.
    std::vector<Vec3> babies;
    for (const SceneObject* figure : figures->Children()) {
        if (figure->Name() != "baby") continue;
        for (int corner = 0; corner < 8; ++corner) {
            babies.push_back(figure->Position() +
                             Vec3(corner & 1 ? 1.0f : -1.0f, corner & 2 ? 3.0f : 0.0f, corner & 4 ? 1.0f : -1.0f));
        }
    }
    ASSERT_FALSE(babies.empty());
    // The buttons reach an eighth of a tall screen's width in from its side.
    LobbyViews::ExpectEveryViewShows(babies, 0.75f, [this] { Step(); });
    // Their picnic mat is shown whole beside them, not cut at a tall screen's side or under its buttons.
    const Ref<SceneObject> mat = scene->Roots().front()->Find("rug");
    ASSERT_TRUE(mat);
    LobbyViews::ExpectEveryViewShows(LobbyViews::DrawnCorners(*mat), 1, [this] { Step(); });
}

}  // namespace
