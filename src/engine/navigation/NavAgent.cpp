#include "engine/navigation/NavAgent.h"

#include <DetourCommon.h>
#include <DetourLocalBoundary.h>
#include <DetourObstacleAvoidance.h>

#include <cstring>

#include "engine/navigation/NavCorners.h"
#include "engine/navigation/NavCorridor.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavWorld.h"
#include "engine/time/Time.h"

namespace {

constexpr int kMaxPathPolys = 256;
constexpr int kMaxCorners = 4;
/// The start itself and the first corner after it: the start is always dropped from the corners found.
constexpr int kFirstCornerOnly = 2;
constexpr int kMaxNeighbours = 8;
constexpr int kMaxSegments = 16;

// Steering around others looks this far ahead, and gives up near the end of a path, where it would only keep an
// agent from its point, and for a while after it has held one in place.
constexpr float kAvoidanceHorizon = 0.5f;       // seconds
constexpr float kNoAvoidanceWithin = 2.5f;      // units before the path's end
constexpr float kStallTime = 0.5f;              // seconds barely moving
constexpr float kNoAvoidanceAfterStall = 0.5f;  // seconds
constexpr float kStallSpeedShare = 0.1f;        // of the agent's speed
constexpr float kNeighbourhoodRadii = 12;       // agent radii searched for walls and others
constexpr float kFarTargetExtent = 50;          // units, for targets well off the mesh
/// Polygons of a corridor kept with a request that left the agent at rest: one, or the few around its point.
constexpr int kMaxRestPolys = 4;

dtObstacleAvoidanceParams AvoidanceParams(ObstacleAvoidance quality) {
    dtObstacleAvoidanceParams params{.velBias = 0.4f,
                                     .weightDesVel = 2,
                                     .weightCurVel = 0.75f,
                                     .weightSide = 0.75f,
                                     .weightToi = 2.5f,
                                     .horizTime = kAvoidanceHorizon,
                                     .gridSize = 33,
                                     .adaptiveDivs = 7,
                                     .adaptiveRings = 2,
                                     .adaptiveDepth = 3};
    switch (quality) {
        case ObstacleAvoidance::None:
        case ObstacleAvoidance::LowQuality: params.adaptiveDivs = 5, params.adaptiveDepth = 1; break;
        case ObstacleAvoidance::MediumQuality: params.adaptiveDivs = 5, params.adaptiveDepth = 2; break;
        case ObstacleAvoidance::GoodQuality: break;
        case ObstacleAvoidance::HighQuality: params.adaptiveRings = 3; break;
    }
    return params;
}

}  // namespace

struct NavAgent::Motion {
    NavCorridor corridor{kMaxPathPolys};
    dtLocalBoundary boundary;
    /// Whether the walls found around still lie on the mesh, as last asked: the mesh of one generation never
    /// changes, so the answer holds until the walls are found again or the area mask changes.
    bool boundaryChecked = false;
    bool boundaryValid = false;
    int boundaryMask = 0;
    dtObstacleAvoidanceQuery avoidance;

    /// 0 while not on the mesh in use.
    uint32_t generation = 0;
    Vec3 position;
    Vec3 target;
    Vec3 destination;
    bool hasPath = false;
    bool justPlanned = false;
    NavPathStatus status = NavPathStatus::Invalid;

    Vec3 steering;
    Vec3 velocity;
    Vec3 desiredVelocity;
    float stalled = 0;
    double avoidNotBefore = 0;

    bool onLink = false;
    OffMeshLinkData link;
    std::optional<Vec3> pendingTarget;

    /// The corridor's target clamped to its last polygon, which straightening the corridor starts from: it holds
    /// until either changes.
    dtPolyRef endPoly = 0;
    float endTarget[3] = {};
    float closestEnd[3] = {};
    bool endClamped = false;
    bool endFound = false;

    /// The last request that left the agent at rest where it stood, and what it asked with. Asked the same again,
    /// with the agent, its corridor and the mesh as that request left them, the plan would come out the same.
    struct RestRequest {
        Vec3 target;
        float baseOffset = 0;
        float radius = 0;
        float height = 0;
        int areaMask = 0;
        uint32_t generation = 0;
        Vec3 position;
        dtPolyRef polys[kMaxRestPolys] = {};
        int polyCount = 0;
        NavPathStatus status = NavPathStatus::Invalid;
    };
    std::optional<RestRequest> rest;

    /// Null when the corridor has no end on the mesh.
    const float* ClosestEnd(const dtNavMeshQuery& query) {
        const int count = corridor.PathCount();
        if (count <= 0) return nullptr;
        const dtPolyRef last = corridor.Path()[count - 1];
        const float* target = corridor.Target();
        if (!endClamped || endPoly != last || !SameBits(ToVec3(endTarget), ToVec3(target))) {
            endPoly = last;
            std::memcpy(endTarget, target, sizeof(endTarget));
            endClamped = true;
            endFound = dtStatusSucceed(query.closestPointOnPolyBoundary(last, target, closestEnd));
        }
        return endFound ? closestEnd : nullptr;
    }

    Motion() { avoidance.init(kMaxNeighbours, kMaxSegments); }
};

NavAgent::NavAgent() : motion_(std::make_unique<Motion>()) {}

NavAgent::~NavAgent() = default;

void NavAgent::OnCreated() {
    NavWorld::Get().agents.emplace_back(this);
}

void NavAgent::OnActivated() {
    if (Place(MeshPointOfObject())) WriteTransform(true);
}

void NavAgent::OnDeactivated() {
    Motion& m = *motion_;
    m.generation = 0;
    m.hasPath = false;
    m.onLink = false;
    m.pendingTarget.reset();
    m.velocity = m.steering = m.desiredVelocity = {};
}

Vec3 NavAgent::MeshPointOfObject() const {
    return Object().Position() - kUp * baseOffset;
}

bool NavAgent::IsPlaced() const {
    return motion_->generation != 0 && motion_->generation == NavWorld::Get().generation;
}

bool NavAgent::IsOnNavMesh() const {
    return IsActiveAndEnabled() && IsPlaced();
}

bool NavAgent::Place(Vec3 meshPoint) {
    Motion& m = *motion_;
    NavWorld& world = NavWorld::Get();
    m.generation = 0;
    m.hasPath = false;
    m.onLink = false;
    m.pendingTarget.reset();
    m.velocity = m.steering = m.desiredVelocity = {};
    const dtQueryFilter filter = NavWorld::Filter(areaMask);
    const float reach = std::max(radius * 2, 1.0f);
    Vec3 onMesh;
    const dtPolyRef ref = world.Nearest(meshPoint, {reach, std::max(height, 1.0f), reach}, filter, onMesh);
    if (!ref) return false;
    m.generation = world.generation;
    m.position = m.target = onMesh;
    m.destination = onMesh + kUp * baseOffset;
    m.corridor.Reset(ref, Floats(onMesh));
    m.boundary.reset();
    m.boundaryChecked = false;
    m.status = NavPathStatus::Complete;
    return true;
}

bool NavAgent::Warp(Vec3 position) {
    if (!Place(position - kUp * baseOffset)) return false;
    WriteTransform(true);
    return true;
}

void NavAgent::WriteTransform(bool always) {
    if (updatePosition || always) Object().SetPosition(motion_->position + kUp * baseOffset);
}

bool NavAgent::SetDestination(Vec3 target) {
    Motion& m = *motion_;
    NavWorld& world = NavWorld::Get();
    if (!IsActiveAndEnabled() || !world.HasMesh()) return false;
    if (!IsPlaced() && !Place(MeshPointOfObject())) return false;
    if (m.onLink) {
        m.pendingTarget = target;
        return true;
    }
    if (StillAtRestFor(target)) return true;
    m.rest.reset();
    const dtQueryFilter filter = NavWorld::Filter(areaMask);
    const Vec3 asked = target - kUp * baseOffset;
    const float reach = std::max(radius * 2, 1.0f);
    Vec3 end;
    dtPolyRef endRef = world.Nearest(asked, {reach, std::max(height, 1.0f), reach}, filter, end);
    if (!endRef) endRef = world.Nearest(asked, Vec3(kFarTargetExtent), filter, end);
    if (!endRef) return false;

    const dtPolyRef startRef = m.corridor.FirstPoly();
    dtPolyRef polys[kMaxPathPolys];
    int polyCount = 0;
    world.query->findPath(startRef, endRef, Floats(m.position), Floats(end), &filter, polys, &polyCount, kMaxPathPolys);
    if (polyCount == 0) {
        polys[0] = startRef;
        polyCount = 1;
    }
    m.status = NavPathStatus::Complete;
    if (polys[polyCount - 1] != endRef) {
        float closest[3];
        world.query->closestPointOnPoly(polys[polyCount - 1], Floats(end), closest, nullptr);
        end = ToVec3(closest);
        m.status = NavPathStatus::Partial;
    }
    // Asked to stay where it is, the agent keeps its very position, so that it reads as already there.
    if (polyCount == 1 && glm::distance(Flat(end), Flat(m.position)) < 1e-4f) end = m.position;
    m.corridor.Set(Floats(end), polys, polyCount);
    m.target = end;
    m.destination = end + kUp * baseOffset;
    m.hasPath = end != m.position;
    m.justPlanned = m.hasPath;
    if (!m.hasPath) m.velocity = m.steering = m.desiredVelocity = {};
    if (!m.hasPath && polyCount <= kMaxRestPolys) {
        Motion::RestRequest& rest = m.rest.emplace(Motion::RestRequest{.target = target,
                                                                       .baseOffset = baseOffset,
                                                                       .radius = radius,
                                                                       .height = height,
                                                                       .areaMask = areaMask,
                                                                       .generation = world.generation,
                                                                       .position = m.position,
                                                                       .polyCount = polyCount,
                                                                       .status = m.status});
        std::copy_n(polys, polyCount, rest.polys);
    }
    return true;
}

bool NavAgent::StillAtRestFor(Vec3 target) const {
    const Motion& m = *motion_;
    if (!m.rest) return false;
    const Motion::RestRequest& rest = *m.rest;
    const NavCorridor& corridor = m.corridor;
    return SameBits(rest.target, target) && rest.baseOffset == baseOffset && rest.radius == radius &&
           rest.height == height && rest.areaMask == areaMask && rest.generation == NavWorld::Get().generation &&
           !m.hasPath && !m.justPlanned && m.status == rest.status && SameBits(m.position, rest.position) &&
           SameBits(m.target, rest.position) && SameBits(m.destination, rest.position + kUp * baseOffset) &&
           SameBits(m.velocity, Vec3()) && SameBits(m.steering, Vec3()) && SameBits(m.desiredVelocity, Vec3()) &&
           SameBits(ToVec3(corridor.Position()), rest.position) && SameBits(ToVec3(corridor.Target()), rest.position) &&
           corridor.PathCount() == rest.polyCount &&
           std::equal(rest.polys, rest.polys + rest.polyCount, corridor.Path());
}

Vec3 NavAgent::Destination() const {
    return IsPlaced() ? motion_->destination : Object().Position();
}

float NavAgent::RemainingDistance() const {
    // Finding corners may trim the corridor's start, which changes nothing that is seen from outside.
    Motion& m = *motion_;
    if (!IsPlaced()) return kInfinity;
    if (m.onLink) return glm::distance(m.position, m.link.endPosition) + glm::distance(m.link.endPosition, m.target);
    if (!m.hasPath) return 0;
    NavWorld& world = NavWorld::Get();
    float corners[kMaxPathPolys * 3];
    unsigned char flags[kMaxPathPolys];
    dtPolyRef refs[kMaxPathPolys];
    const int count = m.corridor.FindCorners(corners, flags, refs, kMaxPathPolys, *world.query);
    float distance = 0;
    Vec3 from = m.position;
    for (int i = 0; i < count; ++i) {
        const Vec3 corner = ToVec3(corners + i * 3);
        distance += glm::distance(from, corner);
        from = corner;
    }
    return distance;
}

bool NavAgent::HasPath() const {
    return IsPlaced() && (motion_->hasPath || motion_->onLink);
}

NavPathStatus NavAgent::PathStatus() const {
    return IsPlaced() ? motion_->status : NavPathStatus::Invalid;
}

Vec3 NavAgent::Velocity() const {
    return motion_->velocity;
}

Vec3 NavAgent::NextPosition() const {
    return IsPlaced() ? motion_->position + kUp * baseOffset : Object().Position();
}

bool NavAgent::IsOnOffMeshLink() const {
    return IsPlaced() && motion_->onLink;
}

OffMeshLinkData NavAgent::CurrentOffMeshLinkData() const {
    return IsOnOffMeshLink() ? motion_->link : OffMeshLinkData{};
}

void NavAgent::CompleteOffMeshLink() {
    Motion& m = *motion_;
    if (!IsOnOffMeshLink()) return;
    m.onLink = false;
    m.position = m.link.endPosition;
    m.velocity = m.steering = m.desiredVelocity = {};
    m.boundary.reset();
    m.boundaryChecked = false;
    WriteTransform();
    if (const std::optional<Vec3> pending = std::exchange(m.pendingTarget, std::nullopt)) SetDestination(*pending);
}

void NavAgent::Step(float delta) {
    Motion& m = *motion_;
    NavWorld& world = NavWorld::Get();
    if (!IsActiveAndEnabled() || !world.HasMesh()) return;
    if (!IsPlaced() && !Place(MeshPointOfObject())) return;
    const dtQueryFilter filter = NavWorld::Filter(areaMask);
    dtNavMeshQuery* query = world.query.get();

    // Whoever moved the object moved the agent, along the mesh.
    if (updatePosition && !m.onLink) {
        const Vec3 moved = MeshPointOfObject();
        if (SqrLength(Flat(moved - m.position)) > 1e-8f) {
            m.corridor.MovePosition(Floats(moved), *query, filter);
            m.position = ToVec3(m.corridor.Position());
            WriteTransform();
        }
    }

    if (m.onLink) {
        m.velocity = m.desiredVelocity = {};
        if (!autoTraverseOffMeshLink) return;
        const Vec3 before = m.position;
        m.position = MoveTowards(m.position, m.link.endPosition, speed * delta);
        m.velocity = delta > 0 ? (m.position - before) / delta : Vec3();
        WriteTransform();
        if (m.position == m.link.endPosition) CompleteOffMeshLink();
        return;
    }

    if (!m.hasPath) return;

    float corners[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef refs[kMaxCorners];
    // The way ahead is straightened corner by corner. The first corner alone settles the step unless the path could
    // end within the distance where avoidance stops: past that, the corners after it change nothing.
    // Asked for more, the funnel goes on from the first corner rather than from the start again.
    const float* closestEnd = m.ClosestEnd(*query);
    NavCornerFunnel funnel(*query, world.portals, m.corridor.Position(), m.corridor.Target(), closestEnd,
                           m.corridor.Path(), m.corridor.PathCount());
    int count = closestEnd ? funnel.Corners(kFirstCornerOnly, corners, flags, refs) : 0;
    if (closestEnd && (count == 0 || (!(flags[0] & (DT_STRAIGHTPATH_END | DT_STRAIGHTPATH_OFFMESH_CONNECTION)) &&
                                      glm::distance(Flat(m.position), Flat(ToVec3(corners))) <= kNoAvoidanceWithin))) {
        count = funnel.Corners(kMaxCorners, corners, flags, refs);
    }
    const Vec3 before = m.position;
    Vec3 corner = count > 0 ? ToVec3(corners) : m.target;
    const bool cornerIsEnd = count == 0 || (flags[0] & DT_STRAIGHTPATH_END);
    const bool cornerIsLink = count > 0 && (flags[0] & DT_STRAIGHTPATH_OFFMESH_CONNECTION);
    if (cornerIsEnd) corner = m.target;

    float straightLeft = 0;
    bool endInSight = cornerIsEnd;
    {
        Vec3 from = m.position;
        for (int i = 0; i < count; ++i) {
            const Vec3 next = ToVec3(corners + i * 3);
            straightLeft += glm::distance(Flat(from), Flat(next));
            from = next;
            if (flags[i] & DT_STRAIGHTPATH_END) endInSight = true;
        }
    }
    if (cornerIsEnd && stoppingDistance > 0 && straightLeft <= stoppingDistance) {
        m.hasPath = false;
        m.velocity = m.steering = m.desiredVelocity = {};
        return;
    }

    const Vec3 toCorner = Flat(corner - m.position);
    m.desiredVelocity = stopped_ ? Vec3() : Normalized(toCorner) * speed;
    Vec3 wanted = m.desiredVelocity;
    const double now = Time::Now();
    const bool nearEnd = endInSight && straightLeft <= kNoAvoidanceWithin;
    if (!stopped_ && avoidance != ObstacleAvoidance::None && !nearEnd && !m.justPlanned && now >= m.avoidNotBefore) {
        const float range = radius * kNeighbourhoodRadii;
        if (!m.boundaryChecked || m.boundaryMask != areaMask) {
            m.boundaryValid = m.boundary.isValid(query, &filter);
            m.boundaryChecked = true;
            m.boundaryMask = areaMask;
        }
        if (!m.boundaryValid ||
            dtVdist2DSqr(Floats(m.position), m.boundary.getCenter()) > (range * 0.25f) * (range * 0.25f)) {
            m.boundary.update(m.corridor.FirstPoly(), Floats(m.position), range, query, &filter);
            m.boundaryChecked = false;
        }
        m.avoidance.reset();
        struct Neighbour {
            float distance;
            Vec3 position;
            float radius;
            Vec3 velocity;
            Vec3 desired;
        };
        // Scratch that keeps its room from frame to frame, so that a warm frame allocates nothing.
        static std::vector<Neighbour> near;
        near.clear();
        // Well out of range by the square of the distance, an agent is passed over before anything else is asked
        // of it; nearer the edge the distance itself decides.
        const float farSquared = (range * 1.01f) * (range * 1.01f);
        for (const Ref<NavAgent>& other : world.agents) {
            if (other.Get() == this || !other || other->avoidancePriority > avoidancePriority) continue;
            const Motion& o = *other->motion_;
            const float dx = o.position.x - m.position.x;
            const float dz = o.position.z - m.position.z;
            if (dx * dx + dz * dz > farSquared || !other->IsOnNavMesh()) continue;
            const float distance = glm::distance(Flat(o.position), Flat(m.position));
            if (distance > range || std::abs(o.position.y - m.position.y) > height) continue;
            near.push_back({distance, o.position, other->radius, o.steering, o.desiredVelocity});
        }
        for (const Ref<NavObstacle>& obstacle : world.obstacles) {
            if (!obstacle || !obstacle->IsActiveAndEnabled()) continue;
            const Vec3 position = obstacle->Position();
            const float distance = glm::distance(Flat(position), Flat(m.position));
            if (distance > range || std::abs(position.y - m.position.y) > std::max(height, obstacle->height)) continue;
            near.push_back({distance, position, obstacle->radius, obstacle->Velocity(), obstacle->Velocity()});
        }
        std::sort(near.begin(), near.end(),
                  [](const Neighbour& a, const Neighbour& b) { return a.distance < b.distance; });
        if (near.size() > kMaxNeighbours) near.resize(kMaxNeighbours);
        for (const Neighbour& n : near)
            m.avoidance.addCircle(Floats(n.position), n.radius, Floats(n.velocity), Floats(n.desired));
        for (int i = 0; i < m.boundary.getSegmentCount(); ++i) {
            const float* segment = m.boundary.getSegment(i);
            // Walls behind the agent cannot be run into.
            if (dtTriArea2D(Floats(m.position), segment, segment + 3) < 0) continue;
            m.avoidance.addSegment(segment, segment + 3);
        }
        const dtObstacleAvoidanceParams params = AvoidanceParams(avoidance);
        Vec3 chosen;
        m.avoidance.sampleVelocityAdaptive(Floats(m.position), radius, speed, Floats(m.steering),
                                           Floats(m.desiredVelocity), &chosen.x, &params);
        wanted = Flat(chosen);
    }
    m.justPlanned = false;
    m.steering = MoveTowards(m.steering, wanted, acceleration * delta);

    const Vec3 step = m.steering * delta;
    const float cornerDistance = glm::length(toCorner);
    if ((cornerIsEnd || cornerIsLink) && !stopped_ && glm::length(step) >= cornerDistance &&
        glm::dot(step, toCorner) > 0) {
        // The last step lands on the point itself, so that the agent rests exactly where it said it would.
        if (cornerIsEnd) {
            m.position = m.target;
            m.corridor.MovePosition(Floats(m.target), *query, filter);
            m.hasPath = false;
            m.velocity = m.steering = m.desiredVelocity = {};
            m.stalled = 0;
            WriteTransform();
            return;
        }
        dtPolyRef linkPolys[2];
        float start[3];
        float end[3];
        if (m.corridor.MoveOverOffMeshLink(refs[0], linkPolys, start, end, *query)) {
            m.onLink = true;
            m.link = {.startPosition = ToVec3(start), .endPosition = ToVec3(end), .valid = true};
            m.position = ToVec3(start);
            m.velocity = delta > 0 ? (m.position - before) / delta : Vec3();
            m.steering = m.desiredVelocity = {};
            WriteTransform();
            return;
        }
    }
    if (SqrLength(step) > 0) {
        m.corridor.MovePosition(Floats(m.position + step), *query, filter);
        m.position = ToVec3(m.corridor.Position());
    }
    m.velocity = delta > 0 ? (m.position - before) / delta : Vec3();

    const float moved = glm::length(Flat(m.position - before));
    if (!stopped_ && moved < kStallSpeedShare * speed * delta) {
        m.stalled += delta;
        if (m.stalled >= kStallTime) {
            m.avoidNotBefore = now + kNoAvoidanceAfterStall;
            m.stalled = 0;
        }
    } else {
        m.stalled = 0;
    }

    if (updateRotation && SqrLength(Flat(m.velocity)) > 1e-6f) {
        Object().SetRotation(RotateTowards(Object().Rotation(), LookAlong(Flat(m.velocity)), angularSpeed * delta));
    }
    WriteTransform();
}
