#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavGeometry.h"
#include "engine/scene/LayerMask.h"

class Collider;

/// Whether a query stops at trigger volumes.
enum class QueryTriggers { Ignore, Collide };

struct RaycastHit {
    Vec3 point;
    /// Faces away from the surface hit, towards where the query came from.
    Vec3 normal;
    /// From the start of the ray (of the sphere's centre for a sphere cast).
    float distance = 0;
    Ref<Collider> collider;
};

/// The run's collision world: what meets what, the queries, and the fixed step.
/// Every query looks at the colliders as their objects stand at the moment of the call.
class Physics {
public:
    /// So far a ray reaches when it is given no length, in units.
    static constexpr float kMaxRayLength = 10000;

    /// Colliders on the two layers pass through each other, and triggers ignore them. Both ways at once.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    /// The same for two particular colliders, for as long as both exist.
    static void IgnoreCollision(const Collider& a, const Collider& b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider& a, const Collider& b);

    static Vec3 Gravity();

    // Queries. A ray's direction need not be of unit length; a zero direction finds nothing.

    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                             LayerMask mask = LayerMask::All(),
                                             QueryTriggers triggers = QueryTriggers::Collide);
    /// One hit a collider, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              LayerMask mask = LayerMask::All(),
                                              QueryTriggers triggers = QueryTriggers::Collide);
    /// As `RaycastAll` into a buffer made once: the nearest that fit. Returns how many were written.
    static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> hits, float maxDistance = kInfinity,
                               LayerMask mask = LayerMask::All(), QueryTriggers triggers = QueryTriggers::Collide);
    /// Whether anything lies between the two points; the hit nearest to `from`.
    static std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, LayerMask mask = LayerMask::All(),
                                              QueryTriggers triggers = QueryTriggers::Collide);

    /// Sweeps a ball along the ray. What the ball overlaps where it starts is not hit.
    static std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance = kInfinity,
                                                LayerMask mask = LayerMask::All(),
                                                QueryTriggers triggers = QueryTriggers::Collide);
    static std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = kInfinity,
                                                 LayerMask mask = LayerMask::All(),
                                                 QueryTriggers triggers = QueryTriggers::Collide);

    /// The colliders that reach into the volume, in the order they entered the world.
    static std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask = LayerMask::All(),
                                                    QueryTriggers triggers = QueryTriggers::Collide);
    static int OverlapSphereNonAlloc(Vec3 center, float radius, std::span<Ref<Collider>> found,
                                     LayerMask mask = LayerMask::All(),
                                     QueryTriggers triggers = QueryTriggers::Collide);
    static std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation = {},
                                                 LayerMask mask = LayerMask::All(),
                                                 QueryTriggers triggers = QueryTriggers::Collide);
    static bool CheckSphere(Vec3 center, float radius, LayerMask mask = LayerMask::All(),
                            QueryTriggers triggers = QueryTriggers::Collide);

    /// The surfaces of the solid colliders that stand still (no body, no character) on the masked layers, in the
    /// world. Boxes also mark their inside as solid. Balls and capsules come as coarse polyhedra.
    static NavGeometry CollectStaticGeometry(LayerMask mask = LayerMask::All());

    /// While one lives, queries bring the colliders to their objects only the first time: for a run of queries with
    /// nothing moved, resized or switched between them. Nests.
    class QueryRun {
    public:
        QueryRun();
        ~QueryRun();
        QueryRun(const QueryRun&) = delete;
        QueryRun& operator=(const QueryRun&) = delete;
    };

    /// For the frame loop, once a physics step: the simulation, then the trigger reports.
    static void Step();
};
