#pragma once

#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

class Camera;

namespace Quenda {

/// One floor's top view.
struct MapRadarTexture {
    std::shared_ptr<const ::Texture> Texture;
    /// Above this world height the player counts as upstairs; read from the second floor only.
    float Height = 0;
};

/// The current level's map: its floor pictures, ground floor first, and the camera they were taken with.
struct MapRadar {
    std::vector<MapRadarTexture> MapRadarTextures;
    Ref<::Camera> MapCamera;
};

/// Shared by the master scene and the level scenes: the level scene writes its map, the radar reads it.
struct LevelInfoSO {
    Quenda::MapRadar MapRadar;
};

}  // namespace Quenda
