/*
 * Turns triangles, solid boxes and links into a single-tile Detour mesh. `Bake` voxelises the
 * triangles into a heightfield, has `FillSolids` close up the boxes, drops the spans an agent
 * cannot stand on, then narrows the result step by step into regions, contours, polygons and
 * detail heights. Each step reads what the one before it filled, so their order is fixed, and a
 * step that fails ends the bake with null. `AddLinks` turns the links into parallel arrays for
 * Detour's parameters. Detour copies what it is given, so the working structures can go on return.
 */
#include "engine/navigation/NavBuilder.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <chrono>
#include <glm/gtc/type_ptr.hpp>
#include <utility>

#include "engine/base/Log.h"

namespace {

// Recast's steps each allocate their own structure; these free them on every way out.
struct Heightfield {
    rcHeightfield* value = rcAllocHeightfield();
    ~Heightfield() { rcFreeHeightField(value); }
};
struct CompactHeightfield {
    rcCompactHeightfield* value = rcAllocCompactHeightfield();
    ~CompactHeightfield() { rcFreeCompactHeightfield(value); }
};
struct ContourSet {
    rcContourSet* value = rcAllocContourSet();
    ~ContourSet() { rcFreeContourSet(value); }
};
struct PolyMesh {
    rcPolyMesh* value = rcAllocPolyMesh();
    ~PolyMesh() { rcFreePolyMesh(value); }
};
struct PolyMeshDetail {
    rcPolyMeshDetail* value = rcAllocPolyMeshDetail();
    ~PolyMeshDetail() { rcFreePolyMeshDetail(value); }
};

/// Recast reports through a context; ours sends its errors to the log.
class LogContext : public rcContext {
public:
    LogContext() : rcContext(false) {}

protected:
    void doLog(const rcLogCategory category, const char* message, const int /*length*/) override {
        if (category == RC_LOG_ERROR) Log::Error("Navigation bake: {0}", message);
    }
};

/// Where a vertical line through (x, z) runs inside the box, as heights; empty when it misses.
std::pair<float, float> VerticalRunInside(const NavGeometry::SolidBox& box, const Mat4& toLocal, float x, float z) {
    // In the box's own space its faces lie on the axes. The line starts at height 0 and rises one
    // world unit per t, so t is the world height whatever the box's rotation or scale.
    const Vec3 base = toLocal * Vec4(x, 0, z, 1);
    const Vec3 along = toLocal * Vec4(0, 1, 0, 0);
    float low = -kInfinity;
    float high = kInfinity;
    // Each pair of faces cuts the run down to the heights between them. An upright box with half
    // height 1, centred at height 3, has base.y = -3 and along.y = 1, so t0 = (-1 + 3) / 1 = 2 and
    // t1 = (1 + 3) / 1 = 4.
    for (int axis = 0; axis < 3; ++axis) {
        const float half = box.halfSize[axis];
        if (std::abs(along[axis]) < 1e-6f) {
            // A line parallel to these two faces lies between them for its whole length or misses
            // the box; {1, 0} is the empty run the caller tests for.
            if (std::abs(base[axis]) > half) return {1, 0};
            continue;
        }
        float t0 = (-half - base[axis]) / along[axis];
        float t1 = (half - base[axis]) / along[axis];
        if (t0 > t1) std::swap(t0, t1);
        low = std::max(low, t0);
        high = std::min(high, t1);
    }
    return {low, high};
}

/// Only a box's faces are rasterised, which leaves its inside as open air: the floor in a wardrobe is tall enough
/// to stand on, and the drop into a step of a stair makes its top a ledge. Filling each box solid up to its top
/// face leaves that face the only walkable part.
void FillSolids(rcContext& context, const NavGeometry& geometry, rcHeightfield& field, int mergeThreshold) {
    for (const NavGeometry::SolidBox& box : geometry.solids) {
        const Mat4 toLocal = glm::inverse(box.transform);
        // Only the columns under the box's world bounds are visited, cut to the field. A box
        // wholly outside leaves x0 > x1 or z0 > z1, and the loops do nothing.
        const Bounds around = Bounds::Around({}, box.halfSize * 2.0f).Transformed(box.transform);
        const int x0 = std::max(0, static_cast<int>(std::floor((around.min.x - field.bmin[0]) / field.cs)));
        const int x1 =
            std::min(field.width - 1, static_cast<int>(std::floor((around.max.x - field.bmin[0]) / field.cs)));
        const int z0 = std::max(0, static_cast<int>(std::floor((around.min.z - field.bmin[2]) / field.cs)));
        const int z1 =
            std::min(field.height - 1, static_cast<int>(std::floor((around.max.z - field.bmin[2]) / field.cs)));
        for (int z = z0; z <= z1; ++z) {
            for (int x = x0; x <= x1; ++x) {
                const auto [low, high] =
                    VerticalRunInside(box, toLocal, field.bmin[0] + (static_cast<float>(x) + 0.5f) * field.cs,
                                      field.bmin[2] + (static_cast<float>(z) + 0.5f) * field.cs);
                if (!(low < high)) continue;
                // Rounded outward, so a partly filled cell counts as solid: with the field's floor
                // at 0 and cells 0.25 high, a run from 2 to 4.1 gives bottom 8 and top 17.
                const float bottom = std::floor((low - field.bmin[1]) / field.ch);
                const float top = std::ceil((high - field.bmin[1]) / field.ch);
                if (top < 0 || bottom > RC_SPAN_MAX_HEIGHT) continue;
                const auto smin = static_cast<unsigned short>(std::clamp(bottom, 0.0f, float(RC_SPAN_MAX_HEIGHT - 1)));
                const auto smax = static_cast<unsigned short>(std::clamp(top, bottom + 1, float(RC_SPAN_MAX_HEIGHT)));
                // Spans that touch in a column are merged. The null area is the lowest, so a
                // walkable face within `mergeThreshold` cells of the merged top keeps its area,
                // while a floor further down is swallowed into the unwalkable solid.
                rcAddSpan(&context, field, x, z, smin, smax, RC_NULL_AREA, mergeThreshold);
            }
        }
    }
}

/// Spreads each link across its width, one every agent radius.
void AddLinks(std::span<const NavLink> links, float radius, std::vector<float>& verts, std::vector<float>& radii,
              std::vector<unsigned short>& flags, std::vector<unsigned char>& areas, std::vector<unsigned char>& dirs,
              std::vector<unsigned int>& ids) {
    for (const NavLink& link : links) {
        const Vec3 across = Normalized(glm::cross(kUp, Flat(link.end - link.start)));
        // A link 2 wide with radius 0.5 gives 1 + floor(2 / 0.5) = 5 connections, at offsets -1,
        // -0.5, 0, 0.5 and 1. With no width, or one below the radius, a single connection runs
        // down the middle.
        const int count = link.width > 0 ? 1 + static_cast<int>(std::floor(link.width / radius)) : 1;
        for (int i = 0; i < count; ++i) {
            const float offset =
                count == 1 ? 0
                           : -link.width * 0.5f + link.width * static_cast<float>(i) / static_cast<float>(count - 1);
            for (const Vec3& point : {link.start + across * offset, link.end + across * offset}) {
                verts.insert(verts.end(), {point.x, point.y, point.z});
            }
            // How far around each end Detour looks for a polygon. Erosion keeps the mesh an agent
            // radius away from edges, so an end placed right at an edge needs more reach than
            // that.
            radii.push_back(radius * 2);
            flags.push_back(NavBuilder::FlagsOf(link.area));
            areas.push_back(static_cast<unsigned char>(link.area));
            dirs.push_back(link.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
            // The running number of the connection, not of the link: after a first link spread
            // over five, the next one starts at 5.
            ids.push_back(static_cast<unsigned int>(ids.size()));
        }
    }
}

}  // namespace

std::shared_ptr<BakedNavMesh> NavBuilder::Bake(const NavGeometry& geometry, std::span<const NavLink> links,
                                               const NavBakeSettings& settings) {
    const auto began = std::chrono::steady_clock::now();
    if (geometry.vertices.empty() || geometry.indices.size() < 3) return nullptr;

    LogContext context;
    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.maxSlope;
    // World units become cells, each rounded to the strict side. With cells 0.3 wide and high, an
    // agent 2 high, 0.5 in radius and able to climb 0.5 needs ceil(6.67) = 7 cells of headroom and
    // ceil(1.67) = 2 of clearance, and climbs floor(1.67) = 1.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.maxClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(12 / config.cs);
    config.maxSimplificationError = 1.3f;
    config.minRegionArea = static_cast<int>(settings.minRegionArea / (config.cs * config.cs));
    config.mergeRegionArea = static_cast<int>(20 / (config.cs * config.cs));
    config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    config.detailSampleDist = config.cs * 6;
    config.detailSampleMaxError = config.ch;

    const auto* verts = glm::value_ptr(geometry.vertices.front());
    const int vertexCount = static_cast<int>(geometry.vertices.size());
    const int triangleCount = static_cast<int>(geometry.indices.size() / 3);
    std::vector<int> triangles(geometry.indices.begin(), geometry.indices.begin() + triangleCount * 3);
    rcCalcBounds(verts, vertexCount, config.bmin, config.bmax);
    // Floors at whole multiples of the cell height then come out at their own height.
    config.bmin[1] = std::floor(config.bmin[1] / config.ch) * config.ch;
    // Room above the highest surface for an agent to stand on it.
    config.bmax[1] += settings.agentHeight;
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    Heightfield solid;
    if (!rcCreateHeightfield(&context, *solid.value, config.width, config.height, config.bmin, config.bmax, config.cs,
                             config.ch)) {
        return nullptr;
    }
    std::vector<unsigned char> triangleAreas(triangleCount, RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, verts, vertexCount, triangles.data(), triangleCount,
                            triangleAreas.data());
    if (!rcRasterizeTriangles(&context, verts, vertexCount, triangles.data(), triangleAreas.data(), triangleCount,
                              *solid.value, config.walkableClimb)) {
        return nullptr;
    }
    // This has to come before the filters, since they judge drops and headroom by the gaps between
    // spans, which it closes.
    FillSolids(context, geometry, *solid.value, config.walkableClimb);
    // This filter can only make spans walkable and the two after it can only take that away, so a
    // low obstacle it lets an agent step onto is still tested for ledges and headroom.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid.value);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid.value);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid.value);

    CompactHeightfield compact;
    if (!rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid.value,
                                   *compact.value)) {
        return nullptr;
    }
    // The solid spans are no longer read: their memory goes before the regions and contours take theirs.
    rcFreeHeightField(std::exchange(solid.value, nullptr));
    // Erosion comes first, so that the regions and all that is traced from them keep the agent's
    // radius from walls, and an agent can be planned for as a point. Regions grow from the
    // distance field, which must exist by then.
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact.value) ||
        !rcBuildDistanceField(&context, *compact.value) ||
        !rcBuildRegions(&context, *compact.value, 0, config.minRegionArea, config.mergeRegionArea)) {
        return nullptr;
    }
    ContourSet contours;
    if (!rcBuildContours(&context, *compact.value, config.maxSimplificationError, config.maxEdgeLen, *contours.value)) {
        return nullptr;
    }
    PolyMesh polys;
    PolyMeshDetail detail;
    if (!rcBuildPolyMesh(&context, *contours.value, config.maxVertsPerPoly, *polys.value) ||
        !rcBuildPolyMeshDetail(&context, *polys.value, *compact.value, config.detailSampleDist,
                               config.detailSampleMaxError, *detail.value)) {
        return nullptr;
    }
    if (polys.value->npolys == 0) return nullptr;
    for (int i = 0; i < polys.value->npolys; ++i) {
        unsigned char& area = polys.value->areas[i];
        // Recast's own mark for walkable is 63, a shift that would not fit the 16 flag bits in
        // `FlagsOf`, so it is replaced before the flags are made.
        if (area == RC_WALKABLE_AREA) area = NavArea::kWalkable;
        polys.value->flags[i] = FlagsOf(area);
    }

    std::vector<float> linkVerts;
    std::vector<float> linkRadii;
    std::vector<unsigned short> linkFlags;
    std::vector<unsigned char> linkAreas;
    std::vector<unsigned char> linkDirs;
    std::vector<unsigned int> linkIds;
    AddLinks(links, settings.agentRadius, linkVerts, linkRadii, linkFlags, linkAreas, linkDirs, linkIds);

    dtNavMeshCreateParams params{};
    params.verts = polys.value->verts;
    params.vertCount = polys.value->nverts;
    params.polys = polys.value->polys;
    params.polyAreas = polys.value->areas;
    params.polyFlags = polys.value->flags;
    params.polyCount = polys.value->npolys;
    params.nvp = polys.value->nvp;
    params.detailMeshes = detail.value->meshes;
    params.detailVerts = detail.value->verts;
    params.detailVertsCount = detail.value->nverts;
    params.detailTris = detail.value->tris;
    params.detailTriCount = detail.value->ntris;
    params.offMeshConVerts = linkVerts.data();
    params.offMeshConRad = linkRadii.data();
    params.offMeshConFlags = linkFlags.data();
    params.offMeshConAreas = linkAreas.data();
    params.offMeshConDir = linkDirs.data();
    params.offMeshConUserID = linkIds.data();
    params.offMeshConCount = static_cast<int>(linkRadii.size());
    rcVcopy(params.bmin, polys.value->bmin);
    rcVcopy(params.bmax, polys.value->bmax);
    // A surface's cells are counted up to the top of the cell it lies in, so the mesh comes out a cell above the
    // floor it was baked from: lowered by that cell, it lies on the floor, and agents stand on it.
    params.bmin[1] -= config.ch;
    params.bmax[1] -= config.ch;
    // The polygons' vertices are counted in cells from `bmin` and came down with it. Detail
    // vertices are in world units, so each has to be lowered itself.
    for (int i = 0; i < detail.value->nverts; ++i) detail.value->verts[i * 3 + 1] -= config.ch;
    // Detour takes these in world units, not in the cells that `config` holds.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.maxClimb;
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        Log::Error("Navigation bake: the mesh data could not be made");
        return nullptr;
    }
    auto baked = std::make_shared<BakedNavMesh>();
    baked->mesh.reset(dtAllocNavMesh());
    if (!baked->mesh || dtStatusFailed(baked->mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        // The flag makes the mesh free the data along with its tile, but only once it is loaded;
        // until then it is ours to free.
        dtFree(data);
        Log::Error("Navigation bake: the mesh could not be loaded");
        return nullptr;
    }
    baked->settings = settings;
    baked->milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    return baked;
}
