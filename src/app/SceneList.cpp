#include "app/SceneList.h"

#include "app/Showcase.h"
#include "content/boot/AdPanelScene.h"
#include "content/boot/BootScene.h"
#include "engine/scene/Scene.h"

namespace SceneList {

void Define() {
    Scenes::AddToBuild(BootScene::kName, [](Scene& scene) { BootScene::Build(scene, Showcase::WarmUps()); });
    // Until the master scene is built, the playroom stands in its place.
    Scenes::AddToBuild(Showcase::kScene, Showcase::Build);

    Scenes::Define(AdPanelScene::kName, AdPanelScene::Build);
}

}  // namespace SceneList
