#pragma once

#include <glm/gtc/matrix_transform.hpp>

#include "engine/navigation/NavData.h"
#include "engine/navigation/NavGeometry.h"

/// A two-storey house in a yard: three rooms below and two above, joined by 5 wide doorways and a stair of sixteen
/// 0.75 steps, a wardrobe that nobody can get into or onto, and a shed whose roof only a link reaches.
namespace TestHouse {

inline constexpr float kStorey = 12;
inline const Vec3 kWardrobe{-10, 0, 10};
inline const Vec3 kShedRoof{-30, 2.5f, -30};
inline const NavLink kShedLink{
    .start = {-24.5f, 0, -30}, .end = {-28.5f, 2.5f, -30}, .bidirectional = true, .width = 2};

inline void Box(NavGeometry& geometry, Vec3 min, Vec3 max) {
    geometry.AddBox(glm::translate(Mat4(1), (min + max) * 0.5f), (max - min) * 0.5f);
}

inline NavGeometry Build() {
    NavGeometry g;
    Box(g, {-40, -0.5f, -40}, {40, 0, 40});
    // Outer walls, the front one with its door.
    Box(g, {-20, 0, -20.25f}, {5, 15, -19.75f});
    Box(g, {10, 0, -20.25f}, {20, 15, -19.75f});
    Box(g, {-20, 0, 19.75f}, {20, 15, 20.25f});
    Box(g, {-20.25f, 0, -20}, {-19.75f, 15, 20});
    Box(g, {19.75f, 0, -20}, {20.25f, 15, 20});
    // Below: a wall across the middle with two doors, and one between the two rooms on the left.
    Box(g, {-0.25f, 0, -20}, {0.25f, 11.5f, -12.5f});
    Box(g, {-0.25f, 0, -7.5f}, {0.25f, 11.5f, 7.5f});
    Box(g, {-0.25f, 0, 12.5f}, {0.25f, 11.5f, 20});
    Box(g, {-20, 0, -0.25f}, {-12.5f, 11.5f, 0.25f});
    Box(g, {-7.5f, 0, -0.25f}, {-0.25f, 11.5f, 0.25f});
    // Above: the back half of the house, split by a wall with one door.
    Box(g, {-20, kStorey - 0.5f, 0}, {20, kStorey, 20});
    Box(g, {-0.25f, kStorey, 0}, {0.25f, 15, 7.5f});
    Box(g, {-0.25f, kStorey, 12.5f}, {0.25f, 15, 20});
    // The stair climbs along the right wall of the front room onto the upper floor's edge.
    for (int step = 1; step <= 16; ++step) {
        const auto z = static_cast<float>(step);
        Box(g, {14, 0, -17 + z}, {19.75f, 0.75f * z, -16 + z});
    }
    Box(g, kWardrobe + Vec3(-3, 0, -3), kWardrobe + Vec3(3, 6, 3));
    Box(g, {-34, 0, -34}, {-26, 2.5f, -26});
    return g;
}

}  // namespace TestHouse
