#pragma once

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/navigation/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/map/MapPositionsHandler.h"

/// The AI pulls a point into the nearest roaming volume. Walks a grid over the walkable ground that `home` reaches,
/// on each floor height given, and tells of every point whose nearest volume lies on the other side of a wall: one
/// reached only the long way round.
inline std::vector<std::string> PointsNearestAVolumeBehindAWall(const MapPositionsHandler& map, Vec3 home,
                                                                std::initializer_list<float> floors) {
    constexpr float kStep = 2;
    const auto path = [](Vec3 from, Vec3 to) {
        NavPath made;
        NavMesh::CalculatePath(from, to, made);
        return made;
    };
    std::vector<std::string> astray;
    for (const float floor : floors) {
        for (float x = -100; x <= 100; x += kStep) {
            for (float z = -100; z <= 120; z += kStep) {
                NavHit hit;
                if (!NavMesh::SamplePosition({x, floor, z}, 0.5f, hit) || std::abs(hit.position.y - floor) > 1 ||
                    path(home, hit.position).status != NavPathStatus::Complete) {
                    continue;
                }
                Ref<BoxCollider> volume;
                const Vec3 pulled = map.FindClosestPositionInMap(hit.position, volume);
                const NavPath way = path(hit.position, pulled);
                const float straight = glm::distance(hit.position, pulled);
                if (way.status == NavPathStatus::Complete && way.Length() < straight * 1.5f + 4) continue;
                astray.push_back(fmt::format("{:.0f}, {:.0f}, {:.0f} to {} ({:.0f} walked for {:.0f})", hit.position.x,
                                             hit.position.y, hit.position.z, volume ? volume->Object().Name() : "none",
                                             way.Length(), straight));
            }
        }
    }
    return astray;
}
