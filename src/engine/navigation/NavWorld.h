#pragma once

// Private to the navigation folder.

#include <DetourNavMeshQuery.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/navigation/NavBuilder.h"
#include "engine/navigation/NavCorners.h"

class NavAgent;
class NavObstacle;

/// The mesh in use, its query, and who moves on it. Belongs to the run.
struct NavWorld {
    struct FreeQuery {
        void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
    };

    static constexpr int kMaxSearchNodes = 4096;

    std::map<std::string, std::shared_ptr<BakedNavMesh>> cache;
    std::shared_ptr<BakedNavMesh> baked;
    std::unique_ptr<dtNavMeshQuery, FreeQuery> query;
    NavPortals portals;
    /// Grows each time another mesh comes into use, so that agents know their polygons are gone.
    uint32_t generation = 0;

    std::vector<Ref<NavAgent>> agents;
    std::vector<Ref<NavObstacle>> obstacles;

    static NavWorld& Get();

    void Use(std::shared_ptr<BakedNavMesh> mesh);
    bool HasMesh() const { return query != nullptr; }

    static dtQueryFilter Filter(int areaMask);
    /// The polygon nearest to `position` within the box reaching `extents` around it; 0 for none.
    dtPolyRef Nearest(Vec3 position, Vec3 extents, const dtQueryFilter& filter, Vec3& onMesh) const;
};

inline const float* Floats(const Vec3& v) {
    return &v.x;
}

inline Vec3 ToVec3(const float* v) {
    return {v[0], v[1], v[2]};
}
