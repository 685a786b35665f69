/*
 * Holds the run's one navigation mesh and answers nearest-polygon searches on it. `Use` swaps the
 * mesh, its query and its portals together; if the query cannot start, searches return 0 as with
 * no mesh.
 */
#include "engine/navigation/NavWorld.h"

#include "engine/base/RunStatic.h"

namespace {

RunStatic<NavWorld> world;

}  // namespace

NavWorld& NavWorld::Get() {
    return *world;
}

void NavWorld::Use(std::shared_ptr<BakedNavMesh> mesh) {
    ++generation;
    // The query points into the old mesh, so it must go before `baked` lets that mesh go.
    query.reset();
    portals = {};
    baked = std::move(mesh);
    if (!baked) return;
    query.reset(dtAllocNavMeshQuery());
    if (dtStatusFailed(query->init(baked->mesh.get(), kMaxSearchNodes))) {
        query.reset();
        return;
    }
    portals.Build(*baked->mesh);
}

dtQueryFilter NavWorld::Filter(int areaMask) {
    // Every area at its first cost, made once: copying it is cheaper than setting each cost again.
    static const dtQueryFilter fresh;
    dtQueryFilter filter = fresh;
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    filter.setExcludeFlags(0);
    return filter;
}

dtPolyRef NavWorld::Nearest(Vec3 position, Vec3 extents, const dtQueryFilter& filter, Vec3& onMesh) const {
    if (!query) return 0;
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(query->findNearestPoly(Floats(position), Floats(extents), &filter, &ref, nearest))) return 0;
    // A search can succeed and find nothing; `nearest` is then unset, so `onMesh` keeps its old
    // value.
    if (ref) onMesh = ToVec3(nearest);
    return ref;
}
