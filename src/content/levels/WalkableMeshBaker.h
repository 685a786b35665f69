#pragma once

#include <string>

#include "engine/navigation/NavData.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"

/// Bakes the level's walkable mesh from its static colliders before the level's first frame, when every wall and
/// prop stands in the world, and puts it in use. A scene bakes once a run: loading it again takes the kept mesh.
class WalkableMeshBaker : public Component {
public:
    /// The name the mesh is kept under for the run; one a scene.
    std::string cacheKey;
    /// The layers whose solids are walked on and round.
    LayerMask mask = LayerMask::Of(0);
    NavBakeSettings settings;

    /// Whether the bake found anything walkable.
    bool Baked() const { return baked_; }

protected:
    void OnStarted() override;

private:
    bool baked_ = false;
};
