/*
 * Answers questions about the walkable mesh in use and drives the per-frame movement on it.
 * Everything goes through the one shared `NavWorld`, which holds the cache of bakes, the current
 * bake with its query, and the lists of agents and obstacles. Baking fills the cache by key and
 * then switches the world to that entry. The queries first snap their points to the mesh under an
 * area filter, then hand the polygon found to Detour, and without a mesh they return false.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavWorld.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace {

// Also the most corners a path can have. A path cut short at this many polygons does not end on
// the goal's polygon, so it comes out as partial.
constexpr int kMaxPathPolys = 512;

/// How far from the mesh a path's ends may be and still count as on it.
Vec3 PathEndExtents() {
    // With the default settings, radius 1 and height 3, this gives 2, 3, 2.
    const NavBakeSettings& settings = NavMesh::Settings();
    return {settings.agentRadius * 2, settings.agentHeight, settings.agentRadius * 2};
}

// A drawn 1 becomes the largest float below 1; other values pass unchanged.
float RandomFraction() {
    // Detour wants [0, 1); the run's generator includes 1.
    return std::min(Random::Value(), 0.99999994f);
}

template <class T>
void DropGone(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& ref) { return !ref; });
}

}  // namespace

bool NavMesh::Bake(const NavGeometry& geometry, std::span<const NavLink> links, const std::string& cacheKey,
                   const NavBakeSettings& settings) {
    NavWorld& world = NavWorld::Get();
    // On a known key the geometry, links and settings are not looked at, so changed input needs a
    // new key. An empty result is cached too: it is logged once and not baked again.
    auto cached = world.cache.find(cacheKey);
    if (cached == world.cache.end()) {
        cached = world.cache.emplace(cacheKey, NavBuilder::Bake(geometry, links, settings)).first;
        if (!cached->second) Log::Error("Navigation: nothing walkable in \"{0}\"", cacheKey);
    }
    world.Use(cached->second);
    return world.HasMesh();
}

bool NavMesh::UseBaked(const std::string& cacheKey) {
    NavWorld& world = NavWorld::Get();
    const auto cached = world.cache.find(cacheKey);
    // True means only that the key was baked; its entry may still be null when nothing was
    // walkable.
    if (cached == world.cache.end()) return false;
    world.Use(cached->second);
    return true;
}

bool NavMesh::BakeWithSceneLinks(const NavGeometry& geometry, std::span<const NavLink> links,
                                 const std::string& cacheKey, const NavBakeSettings& settings) {
    std::vector<NavLink> all(links.begin(), links.end());
    for (const Ref<OffMeshLink>& link : Scenes::FindAll<OffMeshLink>()) {
        // Disabled links are left out, and enabling one later does not alter a mesh already cached
        // under the key.
        if (link->Enabled()) all.push_back(link->Data());
    }
    return Bake(geometry, all, cacheKey, settings);
}

void NavMesh::Clear() {
    NavWorld::Get().Use(nullptr);
}

bool NavMesh::IsBaked() {
    return NavWorld::Get().HasMesh();
}

double NavMesh::BakeMilliseconds() {
    const NavWorld& world = NavWorld::Get();
    return world.baked ? world.baked->milliseconds : 0;
}

const NavBakeSettings& NavMesh::Settings() {
    static const NavBakeSettings defaults;
    const NavWorld& world = NavWorld::Get();
    return world.baked ? world.baked->settings : defaults;
}

bool NavMesh::SamplePosition(Vec3 position, float maxDistance, NavHit& hit, int areaMask) {
    const NavWorld& world = NavWorld::Get();
    hit = {};
    // Written as a negation so that NaN is refused along with negative distances.
    if (!world.HasMesh() || !(maxDistance >= 0)) return false;
    const dtQueryFilter filter = NavWorld::Filter(areaMask);
    Vec3 nearest;
    const dtPolyRef ref = world.Nearest(position, Vec3(maxDistance), filter, nearest);
    // The search covers a box, whose corners lie beyond `maxDistance`: with 2, a point off by 1.5
    // in both x and z is inside it but 2.12 away.
    if (!ref || glm::distance(nearest, position) > maxDistance) return false;
    unsigned char area = 0;
    world.baked->mesh->getPolyArea(ref, &area);
    hit = {.position = nearest, .distance = glm::distance(nearest, position), .area = area, .hit = true};
    return true;
}

bool NavMesh::CalculatePath(Vec3 from, Vec3 to, NavPath& path, int areaMask) {
    const NavWorld& world = NavWorld::Get();
    path = {};
    if (!world.HasMesh()) return false;
    const dtQueryFilter filter = NavWorld::Filter(areaMask);
    Vec3 start;
    Vec3 end;
    const dtPolyRef startRef = world.Nearest(from, PathEndExtents(), filter, start);
    const dtPolyRef endRef = world.Nearest(to, PathEndExtents(), filter, end);
    if (!startRef || !endRef) return false;

    dtPolyRef polys[kMaxPathPolys];
    int polyCount = 0;
    const dtStatus status =
        world.query->findPath(startRef, endRef, Floats(start), Floats(end), &filter, polys, &polyCount, kMaxPathPolys);
    if (dtStatusFailed(status) || polyCount == 0) return false;
    // When the goal cannot be reached, Detour still succeeds, with a path to the polygon it found
    // nearest to it.
    const bool partial = polys[polyCount - 1] != endRef;
    if (partial) {
        float closest[3];
        // The corners must end on the last polygon reached, so the end is pulled onto it.
        world.query->closestPointOnPoly(polys[polyCount - 1], Floats(end), closest, nullptr);
        end = ToVec3(closest);
    }
    float corners[kMaxPathPolys * 3];
    int cornerCount = 0;
    world.query->findStraightPath(Floats(start), Floats(end), polys, polyCount, corners, nullptr, nullptr, &cornerCount,
                                  kMaxPathPolys);
    for (int i = 0; i < cornerCount; ++i) path.corners.push_back(ToVec3(corners + i * 3));
    path.status = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
    return true;
}

bool NavMesh::Raycast(Vec3 from, Vec3 to, NavHit& hit, int areaMask) {
    const NavWorld& world = NavWorld::Get();
    hit = {};
    if (!world.HasMesh()) return false;
    const dtQueryFilter filter = NavWorld::Filter(areaMask);
    Vec3 start;
    const dtPolyRef startRef = world.Nearest(from, PathEndExtents(), filter, start);
    if (!startRef) {
        // Off the mesh, the ray stops where it begins.
        hit = {.position = from, .distance = 0, .hit = true};
        return true;
    }
    float t = 0;
    Vec3 normal;
    dtPolyRef polys[kMaxPathPolys];
    int polyCount = 0;
    world.query->raycast(startRef, Floats(start), Floats(to), &filter, &t, &normal.x, polys, &polyCount, kMaxPathPolys);
    // Detour leaves `t` at the largest float when nothing stops the ray. Otherwise it is a
    // fraction of the way: 0.4 of a 10 unit ray stops at 4.
    const bool stopped = t <= 1;
    Vec3 point = stopped ? start + (to - start) * t : to;
    // The ray is traced flat, so the height between its ends has to be read from the last polygon
    // crossed.
    if (polyCount > 0) world.query->getPolyHeight(polys[polyCount - 1], Floats(point), &point.y);
    hit = {.position = point,
           .distance = glm::distance(Flat(start), Flat(point)),
           .normal = stopped ? normal : Vec3(),
           .hit = stopped};
    return stopped;
}

bool NavMesh::RandomPoint(Vec3& point, int areaMask) {
    const NavWorld& world = NavWorld::Get();
    if (!world.HasMesh()) return false;
    const dtQueryFilter filter = NavWorld::Filter(areaMask);
    dtPolyRef ref = 0;
    float found[3];
    if (dtStatusFailed(world.query->findRandomPoint(&filter, &RandomFraction, &ref, found)) || !ref) return false;
    point = ToVec3(found);
    return true;
}

void NavMesh::Step() {
    NavWorld& world = NavWorld::Get();
    if (world.agents.empty() && world.obstacles.empty()) return;
    const float delta = Time::Delta();
    // Goes before the loop, which dereferences each reference unchecked.
    DropGone(world.obstacles);
    for (const Ref<NavObstacle>& obstacle : world.obstacles) obstacle->Track(delta);
    DropGone(world.agents);
    // A copy, since an agent's move may add or remove agents; kept so that a warm frame allocates nothing.
    static std::vector<Ref<NavAgent>> agents;
    agents = world.agents;
    for (const Ref<NavAgent>& agent : agents) {
        // Checked again because an earlier agent's step may have destroyed this one. Agents added
        // meanwhile wait for the next frame.
        if (agent) agent->Step(delta);
    }
}
