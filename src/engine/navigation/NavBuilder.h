#pragma once

// Private to the navigation folder: the only place that speaks Recast.

#include <DetourNavMesh.h>

#include <memory>
#include <span>

#include "engine/navigation/NavData.h"
#include "engine/navigation/NavGeometry.h"

/// A baked mesh, owned.
struct BakedNavMesh {
    struct Free {
        void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
    };

    std::unique_ptr<dtNavMesh, Free> mesh;
    NavBakeSettings settings;
    double milliseconds = 0;
};

/// Bakes one tile over the whole geometry. None when nothing in it is walkable.
class NavBuilder {
public:
    static std::shared_ptr<BakedNavMesh> Bake(const NavGeometry& geometry, std::span<const NavLink> links,
                                              const NavBakeSettings& settings);

    /// Poly flags carry the area as one bit, so that a query filter's flags are an area mask.
    static unsigned short FlagsOf(int area) { return static_cast<unsigned short>(1u << area); }
};
