#include "screens/radar/MapRadarTextureCapture.h"

#include "engine/scene/SceneObject.h"

namespace Quenda {

void MapRadarTextureCapture::OnCreated() {
    if (levelInfoSO) {
        levelInfoSO->MapRadar.MapRadarTextures = textures;
        levelInfoSO->MapRadar.MapCamera = camera;
    }
    Object().SetActive(false);
}

}  // namespace Quenda
