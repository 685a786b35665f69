/*
 * Finds the corners an agent turns at along a path of polygons, a few at a time, by pulling a
 * funnel through the portals between neighbours. `NavPortals::Build` works out a tile's portals
 * ahead; the funnel looks there first and falls back on `PortalOf`, which reads the mesh's links.
 * `Corners` sets how many points are wanted, `Advance` pulls the funnel on until it has them or
 * the path ends, and `AppendVertex` stores them. The funnel's state outlives a call, so asking for
 * more corners later goes on from the last one.
 */
#include "engine/navigation/NavCorners.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>

#include <algorithm>
#include <cstring>

namespace {

/// Corners nearer than this to the position are passed already.
constexpr float kMinCornerDistance = 0.01f;
/// A start this near the first portal counts as through it.
constexpr float kOnFirstPortal = 0.001f;

/// The portal from `from` to `to`, worked out as the mesh query does.
bool PortalOf(const dtNavMesh& mesh, dtPolyRef from, dtPolyRef to, float* left, float* right, unsigned char& toType) {
    const dtMeshTile* fromTile = nullptr;
    const dtPoly* fromPoly = nullptr;
    const dtMeshTile* toTile = nullptr;
    const dtPoly* toPoly = nullptr;
    if (dtStatusFailed(mesh.getTileAndPolyByRef(from, &fromTile, &fromPoly)) ||
        dtStatusFailed(mesh.getTileAndPolyByRef(to, &toTile, &toPoly))) {
        return false;
    }
    toType = toPoly->getType();
    const dtLink* link = nullptr;
    for (unsigned int i = fromPoly->firstLink; i != DT_NULL_LINK; i = fromTile->links[i].next) {
        if (fromTile->links[i].ref == to) {
            link = &fromTile->links[i];
            break;
        }
    }
    if (!link) return false;
    // An off-mesh link's portal is its end at the ground polygon.
    const auto linkEnd = [&](const dtMeshTile* tile, const dtPoly* poly, dtPolyRef other) {
        // Both sides get the same vertex, a portal of no width, so the path is forced through that
        // very point. The link's edge number picks which of the two ends lies at `other`.
        for (unsigned int i = poly->firstLink; i != DT_NULL_LINK; i = tile->links[i].next) {
            if (tile->links[i].ref != other) continue;
            const float* vertex = &tile->verts[poly->verts[tile->links[i].edge] * 3];
            dtVcopy(left, vertex);
            dtVcopy(right, vertex);
            return true;
        }
        return false;
    };
    if (fromPoly->getType() == DT_POLYTYPE_OFFMESH_CONNECTION) return linkEnd(fromTile, fromPoly, to);
    if (toPoly->getType() == DT_POLYTYPE_OFFMESH_CONNECTION) return linkEnd(toTile, toPoly, from);

    const float* v0 = &fromTile->verts[fromPoly->verts[link->edge] * 3];
    const float* v1 = &fromTile->verts[fromPoly->verts[(link->edge + 1) % static_cast<int>(fromPoly->vertCount)] * 3];
    dtVcopy(left, v0);
    dtVcopy(right, v1);
    // At a tile's border only part of the edge may be shared.
    if (link->side != 0xff && (link->bmin != 0 || link->bmax != 255)) {
        // The shared part is stored in 255ths of the edge. On an edge 10 long, bmin 51 and bmax
        // 204 leave the stretch from 2 to 8.
        const float s = 1.0f / 255.0f;
        dtVlerp(left, v0, v1, static_cast<float>(link->bmin) * s);
        dtVlerp(right, v0, v1, static_cast<float>(link->bmax) * s);
    }
    return true;
}

}  // namespace

// A position inside, seen from above, is returned untouched, height and all; any other goes to the
// nearest point of the outline. False when the query cannot find one.
bool NavClampToPoly(const dtNavMeshQuery& query, dtPolyRef ref, const float* position, float* clamped) {
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    if (dtStatusSucceed(query.getAttachedNavMesh()->getTileAndPolyByRef(ref, &tile, &poly))) {
        // The crossing test the query makes, term for term, so that it tells inside from outside just as it does.
        bool inside = false;
        const int count = poly->vertCount;
        for (int i = 0, j = count - 1; i < count; j = i++) {
            const float* vi = &tile->verts[poly->verts[i] * 3];
            const float* vj = &tile->verts[poly->verts[j] * 3];
            // Each edge that crosses the position's z to the right of it flips the answer, so an
            // odd count is inside. In a square from 0 to 4, the point (1, 1) has just the edge at
            // x = 4 on its right: one flip, inside.
            if (((vi[2] > position[2]) != (vj[2] > position[2])) &&
                (position[0] < (vj[0] - vi[0]) * (position[2] - vi[2]) / (vj[2] - vi[2]) + vi[0])) {
                inside = !inside;
            }
        }
        if (inside && dtVisfinite(position)) {
            dtVcopy(clamped, position);
            return true;
        }
    }
    return dtStatusSucceed(query.closestPointOnPolyBoundary(ref, position, clamped));
}

void NavPortals::Build(const dtNavMesh& mesh) {
    base_ = 0;
    first_.clear();
    portals_.clear();
    const dtMeshTile* tile = nullptr;
    for (int i = 0; i < mesh.getMaxTiles() && !tile; ++i) {
        const dtMeshTile* candidate = mesh.getTile(i);
        if (candidate && candidate->header) tile = candidate;
    }
    if (!tile) return;
    base_ = mesh.getPolyRefBase(tile);
    const int polyCount = tile->header->polyCount;
    first_.reserve(polyCount + 1);
    for (int ip = 0; ip < polyCount; ++ip) {
        // Marks where this polygon's portals begin; they end where the next one's begin. Polygons
        // with 2, 0 and 3 portals give 0, 2, 2 and, from the push after the loop, a closing 5.
        first_.push_back(static_cast<uint32_t>(portals_.size()));
        const dtPolyRef from = base_ | static_cast<dtPolyRef>(ip);
        for (unsigned int k = tile->polys[ip].firstLink; k != DT_NULL_LINK; k = tile->links[k].next) {
            const dtPolyRef to = tile->links[k].ref;
            // The query takes the first link to a neighbour.
            const auto known = std::find_if(portals_.begin() + first_.back(), portals_.end(),
                                            [to](const Portal& portal) { return portal.to == to; });
            if (known != portals_.end()) continue;
            Portal portal{.to = to};
            if (PortalOf(mesh, from, to, portal.left, portal.right, portal.toType)) portals_.push_back(portal);
        }
    }
    first_.push_back(static_cast<uint32_t>(portals_.size()));
}

NavCornerFunnel::NavCornerFunnel(const dtNavMeshQuery& query, const NavPortals& portals, const float* position,
                                 const float* target, const float* closestEnd, const dtPolyRef* path, int pathSize)
    : query_(query), portals_(portals), position_(position), target_(target), path_(path), pathSize_(pathSize) {
    // Only the end is copied. The position, target and path are kept as pointers, so their arrays
    // must outlive the funnel's use.
    dtVcopy(end_, closestEnd);
}

bool NavCornerFunnel::Portal(int i, float* left, float* right, unsigned char& toType) const {
    return portals_.Find(path_[i], path_[i + 1], left, right, toType) ||
           PortalOf(*query_.getAttachedNavMesh(), path_[i], path_[i + 1], left, right, toType);
}

NavCornerFunnel::Append NavCornerFunnel::AppendVertex(const float* pos, unsigned char flags, dtPolyRef ref) {
    if (count_ > 0 && dtVequal(&verts_[(count_ - 1) * 3], pos)) {
        // The same point again takes the later flags.
        flags_[count_ - 1] = flags;
        refs_[count_ - 1] = ref;
        return Append::Going;
    }
    dtVcopy(&verts_[count_ * 3], pos);
    flags_[count_] = flags;
    refs_[count_] = ref;
    ++count_;
    // A new end is the last point, however many more were asked for.
    if (flags == DT_STRAIGHTPATH_END) done_ = true;
    // Full leaves the funnel as it stands, to be resumed with a larger `max_`. If this point was
    // the end, `done_` is already set and nothing is resumed.
    if (count_ >= max_) return Append::Full;
    return done_ ? Append::Ended : Append::Going;
}

void NavCornerFunnel::Advance() {
    if (done_ || count_ >= max_) return;
    if (!started_) {
        started_ = true;
        if (pathSize_ <= 0 || !NavClampToPoly(query_, path_[0], position_, start_)) {
            done_ = true;
            return;
        }
        if (AppendVertex(start_, DT_STRAIGHTPATH_START, path_[0]) != Append::Going) {
            done_ = true;
            return;
        }
        dtVcopy(apex_, start_);
        dtVcopy(portalLeft_, apex_);
        dtVcopy(portalRight_, apex_);
        leftRef_ = rightRef_ = path_[0];
        i_ = 0;
    } else {
        // Stopped at a corner last time: the funnel goes on from it.
        ++i_;
    }
    // An apex found: the funnel starts again from it.
    const auto restart = [this](const float* apex, int index, dtPolyRef ref, unsigned char type) {
        dtVcopy(apex_, apex);
        apexIndex_ = index;
        unsigned char flags = 0;
        if (!ref) {
            flags = DT_STRAIGHTPATH_END;
        } else if (type == DT_POLYTYPE_OFFMESH_CONNECTION) {
            flags = DT_STRAIGHTPATH_OFFMESH_CONNECTION;
        }
        float point[3];
        dtVcopy(point, apex_);
        const Append appended = AppendVertex(point, flags, ref);
        dtVcopy(portalLeft_, apex_);
        dtVcopy(portalRight_, apex_);
        leftIndex_ = rightIndex_ = apexIndex_;
        // Portals past the new apex were judged from the old one and have to be gone through
        // again. The loop's step, or `Advance` itself when resuming, moves on to the portal after
        // it.
        i_ = apexIndex_;
        return appended != Append::Going;
    };
    // A path of 3 polygons has portals at 0 and 1; the round at 2 takes the end point as a portal
    // of no width. A single polygon needs no funnel.
    for (; pathSize_ > 1 && i_ < pathSize_; ++i_) {
        float left[3];
        float right[3];
        unsigned char toType = DT_POLYTYPE_GROUND;
        if (i_ + 1 < pathSize_) {
            if (!Portal(i_, left, right, toType)) {
                // The next polygon is gone: the path ends on this one.
                float closest[3];
                if (dtStatusSucceed(query_.closestPointOnPolyBoundary(path_[i_], target_, closest))) {
                    // It carries no end flag, so `AppendVertex` does not set `done_` and that is
                    // done here.
                    AppendVertex(closest, 0, path_[i_]);
                }
                done_ = true;
                return;
            }
            if (i_ == 0) {
                float t = 0;
                if (dtDistancePtSegSqr2D(apex_, left, right, t) < dtSqr(kOnFirstPortal)) continue;
            }
        } else {
            dtVcopy(left, end_);
            dtVcopy(right, end_);
        }

        // The sign of the area tells the side. With the apex at (0, 0), left at (-1, 4) and right
        // at (1, 4), a new right at (0.5, 8) gives 0.5 * 4 - 1 * 8 = -6 and narrows the funnel.
        // One at (-3, 8) gives -20, but lies beyond the left side too (-12 + 8 = -4), so the left
        // point becomes a corner.
        if (dtTriArea2D(apex_, portalRight_, right) <= 0.0f) {
            if (dtVequal(apex_, portalRight_) || dtTriArea2D(apex_, portalLeft_, right) > 0.0f) {
                dtVcopy(portalRight_, right);
                // Zero stands for the end point, which has no polygon after it; `restart` turns it
                // into the end flag.
                rightRef_ = i_ + 1 < pathSize_ ? path_[i_ + 1] : 0;
                rightType_ = toType;
                rightIndex_ = i_;
            } else {
                const float left0[3] = {portalLeft_[0], portalLeft_[1], portalLeft_[2]};
                if (restart(left0, leftIndex_, leftRef_, leftType_)) return;
                continue;
            }
        }
        if (dtTriArea2D(apex_, portalLeft_, left) >= 0.0f) {
            if (dtVequal(apex_, portalLeft_) || dtTriArea2D(apex_, portalRight_, left) < 0.0f) {
                dtVcopy(portalLeft_, left);
                leftRef_ = i_ + 1 < pathSize_ ? path_[i_ + 1] : 0;
                leftType_ = toType;
                leftIndex_ = i_;
            } else {
                const float right0[3] = {portalRight_[0], portalRight_[1], portalRight_[2]};
                if (restart(right0, rightIndex_, rightRef_, rightType_)) return;
                continue;
            }
        }
    }
    AppendVertex(end_, DT_STRAIGHTPATH_END, 0);
    done_ = true;
}

// The arrays need room for two corners even when fewer are asked for. The result can be 0.
int NavCornerFunnel::Corners(int maxPoints, float* verts, unsigned char* flags, dtPolyRef* refs) {
    max_ = std::clamp(maxPoints, 2, kMaxPoints);
    Advance();
    int count = count_;
    int skip = 0;
    // A start inside its polygon is the position itself and is dropped here. A link's corner stays
    // however near, since an agent standing at the link must still be told of it.
    while (skip < count && !(flags_[skip] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) &&
           dtVdist2DSqr(&verts_[skip * 3], position_) <= dtSqr(kMinCornerDistance)) {
        ++skip;
    }
    count -= skip;
    for (int i = 0; i < count; ++i) {
        // Corners past a link lie across it and are held back: of a bend, a link and the end, the
        // first two are returned.
        if (flags_[skip + i] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) {
            count = i + 1;
            break;
        }
    }
    std::memcpy(verts, verts_ + skip * 3, sizeof(float) * 3 * count);
    std::memcpy(flags, flags_ + skip, count);
    std::memcpy(refs, refs_ + skip, sizeof(dtPolyRef) * count);
    return count;
}
