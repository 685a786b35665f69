#pragma once

#include <vector>

#include "engine/render/Renderer.h"

/// Coarser meshes at a distance: one level of renderers is drawn at a time, by how tall the object stands on screen.
class LodGroup : public Component {
public:
    struct Level {
        /// The level holds while the object's height on screen is at least this fraction of the view's.
        float screenHeight = 0;
        std::vector<Ref<Renderer>> renderers;
    };

    /// Finest first.
    std::vector<Level> levels;
    /// The object's height in units.
    float size = 1;

    /// The level drawn for that camera; -1 when the object is too small to draw at all. A `bias` under 1 takes the
    /// coarser levels sooner, as though the object stood that much smaller on screen.
    int LevelFor(const Camera& camera, float bias = 1) const;
};
