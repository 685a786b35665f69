/*
 * Registers the scenes with their build functions. The order of the build entries has to agree
 * with the index constants in the header, since scenes are loaded by those numbers: boot is 0,
 * master 1, and the levels start at 2 with the front garden.
 */
#include "app/SceneList.h"

#include "content/boot/AdPanelScene.h"
#include "content/boot/BootScene.h"
#include "content/master/MasterScene.h"
#include "content/scenes/BigHouseScene.h"
#include "content/scenes/CottageScene.h"
#include "content/scenes/FrontGardenScene.h"
#include "content/scenes/LessonScenes.h"
#include "content/scenes/PlaygroundScene.h"
#include "engine/scene/Scene.h"

namespace SceneList {

void Define() {
    // Wrapped so that the warm-ups are gathered when the scene is built, not while it is being
    // registered.
    Scenes::AddToBuild(BootScene::kName, [](Scene& scene) { BootScene::Build(scene, BootScene::WarmUps()); });
    Scenes::AddToBuild(MasterScene::kName, MasterScene::Build);
    Scenes::AddToBuild(FrontGardenScene::kName, FrontGardenScene::Build);
    DefineCottageScene();
    Scenes::AddToBuild(PlaygroundScene::kName, PlaygroundScene::Build);
    Scenes::AddToBuild(BigHouseScene::kName, BigHouseScene::Build);

    Scenes::Define(AdPanelScene::kName, AdPanelScene::Build);
    LessonScenes::Define();
}

}  // namespace SceneList
