#include "engine/navigation/NavCorridor.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourPathCorridor.h>

#include <algorithm>
#include <cstring>

namespace {

/// Corners nearer than this to the position are passed already.
constexpr float kMinCornerDistance = 0.01f;
/// Polygons a move along the surface may pass.
constexpr int kMaxVisited = 16;

/// The height of the polygon's detail mesh under `position`, which lies inside the polygon, as the mesh finds it
/// from the first of its triangles that holds the point. False when none does, and the mesh would look to the edges.
bool DetailHeight(const dtMeshTile& tile, const dtPoly& poly, const float* position, float& height) {
    const dtPolyDetail& detail = tile.detailMeshes[&poly - tile.polys];
    for (int j = 0; j < detail.triCount; ++j) {
        const unsigned char* triangle = &tile.detailTris[(detail.triBase + j) * 4];
        const float* v[3];
        for (int k = 0; k < 3; ++k) {
            v[k] = triangle[k] < poly.vertCount
                       ? &tile.verts[poly.verts[triangle[k]] * 3]
                       : &tile.detailVerts[(detail.vertBase + (triangle[k] - poly.vertCount)) * 3];
        }
        float h = 0;
        if (dtClosestHeightPointTriangle(position, v[0], v[1], v[2], h)) {
            height = h;
            return true;
        }
    }
    return false;
}

}  // namespace

int NavPruneCorners(const float* position, float* verts, unsigned char* flags, dtPolyRef* refs, int count) {
    int skip = 0;
    while (skip < count && !(flags[skip] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) &&
           dtVdist2DSqr(&verts[skip * 3], position) <= dtSqr(kMinCornerDistance)) {
        ++skip;
    }
    count -= skip;
    if (skip > 0 && count > 0) {
        std::memmove(verts, verts + skip * 3, sizeof(float) * 3 * count);
        std::memmove(flags, flags + skip, count);
        std::memmove(refs, refs + skip, sizeof(dtPolyRef) * count);
    }
    for (int i = 0; i < count; ++i) {
        if (flags[i] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) return i + 1;
    }
    return count;
}

NavCorridor::NavCorridor(int maxPath) : path_(maxPath) {}

void NavCorridor::Reset(dtPolyRef ref, const float* position) {
    dtVcopy(position_, position);
    dtVcopy(target_, position);
    path_[0] = ref;
    count_ = 1;
}

void NavCorridor::Set(const float* target, const dtPolyRef* path, int count) {
    dtVcopy(target_, target);
    std::copy_n(path, count, path_.begin());
    count_ = count;
}

bool NavCorridor::MovePosition(const float* to, const dtNavMeshQuery& query, const dtQueryFilter& filter) {
    float result[3];
    dtPolyRef visited[kMaxVisited];
    int visitedCount = 0;
    // Ending on the polygon it starts on, the search would stop there at once.
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    bool stays = false;
    if (count_ > 0 && dtVisfinite(to) &&
        dtStatusSucceed(query.getAttachedNavMesh()->getTileAndPolyByRef(path_[0], &tile, &poly))) {
        float verts[DT_VERTS_PER_POLYGON * 3];
        for (int i = 0; i < poly->vertCount; ++i) dtVcopy(&verts[i * 3], &tile->verts[poly->verts[i] * 3]);
        stays = dtVisfinite(position_) && dtPointInPolygon(to, verts, poly->vertCount);
    }
    if (stays) {
        dtVcopy(result, to);
        visited[0] = path_[0];
        visitedCount = 1;
    } else if (dtStatusFailed(query.moveAlongSurface(path_[0], position_, to, &filter, result, visited, &visitedCount,
                                                     kMaxVisited))) {
        return false;
    }
    // Staying on a polygon that the path does not come back to leaves the path as it is.
    if (!stays || std::find(path_.begin() + 1, path_.begin() + count_, path_[0]) != path_.begin() + count_) {
        count_ = dtMergeCorridorStartMoved(path_.data(), count_, static_cast<int>(path_.size()), visited, visitedCount);
    }
    // On the mesh's surface, or where it stood when the polygon has no height there.
    float height = position_[1];
    if (!stays || !DetailHeight(*tile, *poly, result, height)) query.getPolyHeight(path_[0], result, &height);
    result[1] = height;
    dtVcopy(position_, result);
    return true;
}

bool NavCorridor::MoveOverOffMeshLink(dtPolyRef link, dtPolyRef* refs, float* start, float* end,
                                      const dtNavMeshQuery& query) {
    dtPolyRef previous = 0;
    dtPolyRef current = path_[0];
    int passed = 0;
    while (passed < count_ && current != link) {
        previous = current;
        current = path_[passed];
        ++passed;
    }
    if (passed == count_) return false;
    std::copy(path_.begin() + passed, path_.begin() + count_, path_.begin());
    count_ -= passed;
    refs[0] = previous;
    refs[1] = current;
    if (dtStatusFailed(query.getAttachedNavMesh()->getOffMeshConnectionPolyEndPoints(previous, current, start, end))) {
        return false;
    }
    dtVcopy(position_, end);
    return true;
}

int NavCorridor::FindCorners(float* verts, unsigned char* flags, dtPolyRef* refs, int maxCorners,
                             const dtNavMeshQuery& query) const {
    int count = 0;
    query.findStraightPath(position_, target_, path_.data(), count_, verts, flags, refs, &count, maxCorners);
    return NavPruneCorners(position_, verts, flags, refs, count);
}
