#pragma once

#include <span>
#include <string>

#include "engine/navigation/NavData.h"
#include "engine/navigation/NavGeometry.h"

/// The walkable mesh of the open level, and the questions asked of it. One mesh is in use at a time; agents find
/// their place on a new one by themselves.
class NavMesh {
public:
    /// Bakes the geometry, or takes the mesh already baked under `cacheKey` in this run, and puts it in use.
    /// A bake takes a tenth of a second for a house, so each scene bakes once a run. False when nothing is walkable.
    static bool Bake(const NavGeometry& geometry, std::span<const NavLink> links, const std::string& cacheKey,
                     const NavBakeSettings& settings = {});
    /// The same, with the links of every `OffMeshLink` in the open scenes added to `links`.
    static bool BakeWithSceneLinks(const NavGeometry& geometry, std::span<const NavLink> links,
                                   const std::string& cacheKey, const NavBakeSettings& settings = {});
    /// Puts in use the mesh already baked under `cacheKey` in this run, when there is one, so that a scene loaded
    /// again need not gather its geometry. False when none was baked under that key.
    static bool UseBaked(const std::string& cacheKey);
    /// Takes the mesh out of use. The cache keeps it for the rest of the run.
    static void Clear();
    static bool IsBaked();
    /// How long the mesh in use took to bake, in milliseconds.
    static double BakeMilliseconds();
    static const NavBakeSettings& Settings();

    /// The point of the mesh nearest to `position`, no farther than `maxDistance`.
    static bool SamplePosition(Vec3 position, float maxDistance, NavHit& hit, int areaMask = NavArea::kAllAreas);
    /// Corners from the mesh point under `from` to the one under `to`. False when there is no such path at all.
    static bool CalculatePath(Vec3 from, Vec3 to, NavPath& path, int areaMask = NavArea::kAllAreas);
    /// Walks the mesh surface from `from` towards `to`. True when an edge stops it, which `hit` describes; otherwise
    /// `hit` holds the end.
    static bool Raycast(Vec3 from, Vec3 to, NavHit& hit, int areaMask = NavArea::kAllAreas);
    /// A point of the mesh drawn with the run's generator, evenly by area.
    static bool RandomPoint(Vec3& point, int areaMask = NavArea::kAllAreas);

    /// For the frame loop: moves the obstacles' records, then every agent.
    static void Step();
};
