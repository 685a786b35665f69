#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "screens/radar/MapRadar.h"

class Camera;

namespace Quenda {

/// In a level scene: hands the level's top-view camera and floor pictures to the shared map, then switches off.
class MapRadarTextureCapture : public Component {
public:
    Ref<::Camera> camera;
    std::vector<MapRadarTexture> textures;
    LevelInfoSO* levelInfoSO = nullptr;
    /// Where the pictures were taken for; the game never reads these.
    std::string fileNamePrefix;
    std::string assetFolder;

    void OnCreated() override;
    /// Takes its pictures back from the shared map when the level goes, unless a newer level's are there already:
    /// nothing else keeps them, so the next level does not start with the last one's map still in memory.
    void OnDisposed() override;
};

}  // namespace Quenda
