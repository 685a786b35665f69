#pragma once

// Private to the navigation folder.

#include <DetourCommon.h>
#include <DetourNavMeshQuery.h>

#include <cstdint>
#include <vector>

/// The portal from each polygon of a mesh to each of its neighbours, worked out once for the mesh, so that
/// straightening an agent's corridor every frame need not look each one up again. A mesh of one generation never
/// changes, so neither do they.
class NavPortals {
public:
    /// Reads the portals of the mesh's first tile; the polygons of any other tile are left to `Find`'s callers.
    void Build(const dtNavMesh& mesh);
    /// The portal from `from` to its neighbour `to`, as the mesh query finds it: the ends of the edge they share, or
    /// the link's end for an off-mesh link. False when `from` is not in the table or `to` is not its neighbour.
    bool Find(dtPolyRef from, dtPolyRef to, float* left, float* right, unsigned char& toType) const;

private:
    struct Portal {
        dtPolyRef to;
        float left[3];
        float right[3];
        unsigned char toType;
    };

    dtPolyRef base_ = 0;
    /// Where each polygon's portals begin in `portals_`, one past the last polygon's at the end.
    std::vector<uint32_t> first_;
    std::vector<Portal> portals_;
};

// Asked at every portal of every agent's corridor each frame, so open to the funnel.
inline bool NavPortals::Find(dtPolyRef from, dtPolyRef to, float* left, float* right, unsigned char& toType) const {
    if (first_.empty() || from < base_ || from - base_ >= first_.size() - 1) return false;
    const size_t ip = from - base_;
    for (uint32_t i = first_[ip]; i < first_[ip + 1]; ++i) {
        const Portal& portal = portals_[i];
        if (portal.to != to) continue;
        dtVcopy(left, portal.left);
        dtVcopy(right, portal.right);
        toType = portal.toType;
        return true;
    }
    return false;
}

/// `position` clamped onto the edges of polygon `ref` when it lies outside it, as the mesh query's
/// `closestPointOnPolyBoundary` does; a point inside it is taken as it is without measuring the edges. False when
/// `ref` is no polygon of the mesh.
bool NavClampToPoly(const dtNavMeshQuery& query, dtPolyRef ref, const float* position, float* clamped);

/// The corners of a corridor's path pulled straight, found with the mesh query's funnel, step for step and float for
/// float, and pruned as a corridor prunes them: the start and any corner within a hundredth of the position dropped,
/// and nothing after the first off-mesh link. Asking for more corners goes on from where the last answer stopped.
class NavCornerFunnel {
public:
    /// At most this many points, the start included, are ever asked for.
    static constexpr int kMaxPoints = 4;

    /// `closestEnd` is `target` clamped to the path's last polygon. All of it must outlive the funnel.
    NavCornerFunnel(const dtNavMeshQuery& query, const NavPortals& portals, const float* position, const float* target,
                    const float* closestEnd, const dtPolyRef* path, int pathSize);

    /// The corners of the first `maxPoints` points, 2 to `kMaxPoints`, into the arrays, which hold `kMaxPoints`.
    int Corners(int maxPoints, float* verts, unsigned char* flags, dtPolyRef* refs);

private:
    enum class Append { Going, Full, Ended };

    void Advance();
    Append AppendVertex(const float* pos, unsigned char flags, dtPolyRef ref);
    bool Portal(int i, float* left, float* right, unsigned char& toType) const;

    const dtNavMeshQuery& query_;
    const NavPortals& portals_;
    const float* position_;
    const float* target_;
    const dtPolyRef* path_;
    const int pathSize_;
    float start_[3];
    float end_[3];

    int max_ = 0;
    bool started_ = false;
    bool done_ = false;
    int count_ = 0;
    float verts_[kMaxPoints * 3];
    unsigned char flags_[kMaxPoints];
    dtPolyRef refs_[kMaxPoints];

    // The funnel, kept between answers.
    int i_ = 0;
    float apex_[3];
    float portalLeft_[3];
    float portalRight_[3];
    int apexIndex_ = 0;
    int leftIndex_ = 0;
    int rightIndex_ = 0;
    unsigned char leftType_ = 0;
    unsigned char rightType_ = 0;
    dtPolyRef leftRef_ = 0;
    dtPolyRef rightRef_ = 0;
};
