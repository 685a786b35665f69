#include "app/SceneList.h"

#include "app/Showcase.h"
#include "content/boot/AdPanelScene.h"
#include "content/boot/BootScene.h"
#include "content/master/MasterScene.h"
#include "content/scenes/CottageScene.h"
#include "content/scenes/FrontGardenScene.h"
#include "content/scenes/LessonScenes.h"
#include "engine/scene/Scene.h"

namespace SceneList {

void Define() {
    Scenes::AddToBuild(BootScene::kName, [](Scene& scene) { BootScene::Build(scene, Showcase::WarmUps()); });
    Scenes::AddToBuild(MasterScene::kName, MasterScene::Build);
    Scenes::AddToBuild(FrontGardenScene::kName, FrontGardenScene::Build);
    // The cottage stands in for the playground and the big house until they are built, so that every level number
    // finds a scene to play.
    DefineCottageScene();
    Scenes::AddToBuild("playground", CottageScene::Build);
    Scenes::AddToBuild("big-house", CottageScene::Build);

    Scenes::Define(AdPanelScene::kName, AdPanelScene::Build);
    LessonScenes::Define();
    Scenes::Define(Showcase::kScene, Showcase::Build);
}

}  // namespace SceneList
