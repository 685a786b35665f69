#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

/// A baby shoved by a thief into a gap narrower than itself, between a wall and a piece beside it, is pushed out of
/// one side into the other and sticks there, or through the wall. Tells of every piece of the kinds named (the name
/// of the object its solid hangs from) that stands off a wall by more than a hair and less than a body's width.
inline std::vector<std::string> PiecesSqueezedAgainstAWall(std::initializer_list<std::string_view> kinds) {
    constexpr float kBody = 2;
    constexpr float kFlush = 0.05f;
    std::vector<Ref<BoxCollider>> walls;
    std::vector<Ref<BoxCollider>> pieces;
    for (const Ref<BoxCollider>& box : Scenes::FindAll<BoxCollider>()) {
        const Ref<SceneObject> parent = box->Object().Parent();
        if (box->isTrigger || !parent) continue;
        if (box->Object().Name() == "wall") walls.push_back(box);
        if (box->Object().Name() == "solid" && std::find(kinds.begin(), kinds.end(), parent->Name()) != kinds.end()) {
            pieces.push_back(box);
        }
    }
    std::vector<std::string> squeezed;
    for (const Ref<BoxCollider>& piece : pieces) {
        const Bounds a = piece->WorldBounds();
        for (const Ref<BoxCollider>& wall : walls) {
            const Bounds b = wall->WorldBounds();
            if (b.min.y > a.max.y || b.max.y < a.min.y) continue;
            for (const int across : {0, 2}) {
                const int along = 2 - across;
                // Side by side along the wall, and not round its end.
                if (std::min(a.max[along], b.max[along]) - std::max(a.min[along], b.min[along]) < kBody) continue;
                const float gap = std::max(b.min[across] - a.max[across], a.min[across] - b.max[across]);
                if (gap > kFlush && gap < kBody) {
                    squeezed.push_back(fmt::format("{} at {}, {} stands {} off the {}'s wall",
                                                   piece->Object().Parent()->Name(), piece->Object().Position().x,
                                                   piece->Object().Position().z, gap, wall->Object().Parent()->Name()));
                }
            }
        }
    }
    return squeezed;
}
