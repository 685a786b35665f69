#pragma once

// Private to the navigation folder.

#include <DetourNavMeshQuery.h>

#include <vector>

/// An agent's way over the mesh: where it is, where it goes and the polygons between, the first the one it stands
/// on. It moves and trims just as the mesh library's own corridor does, point for point and polygon for polygon, but
/// a step that stays on the agent's polygon is taken without searching the polygons around.
class NavCorridor {
public:
    explicit NavCorridor(int maxPath);

    /// Stands on `ref` at `position`, going nowhere.
    void Reset(dtPolyRef ref, const float* position);
    /// Goes to `target` through `path`, whose first polygon is the one stood on.
    void Set(const float* target, const dtPolyRef* path, int count);
    /// Walks the mesh's surface towards `to`, keeping to the polygons the agent passes, and stands at the mesh's
    /// height there. False when the mesh does not let it.
    bool MovePosition(const float* to, const dtNavMeshQuery& query, const dtQueryFilter& filter);
    /// Drops the path up to the off-mesh link `link` and stands at its end; `refs` gets the polygon before it and
    /// the link, `start` and `end` its ends. False when the link is not on the path.
    bool MoveOverOffMeshLink(dtPolyRef link, dtPolyRef* refs, float* start, float* end, const dtNavMeshQuery& query);
    /// Up to `maxCorners` corners of the path pulled straight, those at the position dropped and none after a link.
    int FindCorners(float* verts, unsigned char* flags, dtPolyRef* refs, int maxCorners,
                    const dtNavMeshQuery& query) const;

    dtPolyRef FirstPoly() const { return count_ ? path_[0] : 0; }
    const float* Position() const { return position_; }
    const float* Target() const { return target_; }
    const dtPolyRef* Path() const { return path_.data(); }
    int PathCount() const { return count_; }

private:
    std::vector<dtPolyRef> path_;
    int count_ = 0;
    float position_[3] = {};
    float target_[3] = {};
};

/// Drops the corners at `position` from the front of a straightened path, and those after its first off-mesh
/// link; returns how many are left.
int NavPruneCorners(const float* position, float* verts, unsigned char* flags, dtPolyRef* refs, int count);
