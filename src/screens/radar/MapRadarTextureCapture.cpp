/*
 * Publishes a level's floor pictures and map camera to the shared map when created, and clears
 * them when disposed.
 */
#include "screens/radar/MapRadarTextureCapture.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace Quenda {

void MapRadarTextureCapture::OnCreated() {
    if (levelInfoSO) {
        levelInfoSO->MapRadar.MapRadarTextures = textures;
        levelInfoSO->MapRadar.MapCamera = camera;
    }
    Object().SetActive(false);
}

void MapRadarTextureCapture::OnDisposed() {
    if (!levelInfoSO) return;
    MapRadar& map = levelInfoSO->MapRadar;
    // Textures are compared by pointer, floor by floor, so a map already written by another level
    // differs and is kept.
    const bool ours =
        map.MapRadarTextures.size() == textures.size() &&
        std::equal(textures.begin(), textures.end(), map.MapRadarTextures.begin(),
                   [](const MapRadarTexture& a, const MapRadarTexture& b) { return a.Texture == b.Texture; });
    if (ours) map = {};
    textures.clear();
}

}  // namespace Quenda
