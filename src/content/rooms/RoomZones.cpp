#include "content/rooms/RoomZones.h"

#include <string_view>

#include "content/rooms/Room.h"
#include "engine/render/RenderZone.h"
#include "engine/scene/SceneObject.h"

namespace RoomZones {

namespace {

/// The pieces that `Room` makes of its walls and what fills their openings.
constexpr std::string_view kShell = "shell";
constexpr std::string_view kWall = "wall";
constexpr std::string_view kWindow = "window";
constexpr std::string_view kDoor = "door";

/// Far enough to hold every view of the grounds: a yard, its fence and what lies beyond it.
constexpr float kOutdoorsReach = 2000;

/// The hole `along` from the middle of the wall on `side`, `width` wide from `bottom` to `top`, out to the reach on
/// both faces, in the room's space.
Bounds Hole(const Room& room, Direction side, float along, float width, float bottom, float top) {
    const Vec2 half = room.Size() / 2.0f;
    const Vec3 out = Directions::Along(side);
    const bool alongX = side == Direction::North || side == Direction::South;
    // The wall stands inside the footprint, its outer face on the footprint's edge.
    const float edge = alongX ? half.y : half.x;
    const Vec3 middle = out * (edge - Room::kWallThickness / 2);
    const float depth = Room::kWallThickness / 2 + kReach;
    Vec3 low = middle - glm::abs(out) * depth;
    Vec3 high = middle + glm::abs(out) * depth;
    const int axis = alongX ? 0 : 2;
    low[axis] = along - width / 2;
    high[axis] = along + width / 2;
    low.y = bottom;
    high.y = top;
    return {low, high};
}

}  // namespace

RenderZone& Add(const Room& room) {
    RenderZone& zone = room.Object().Add<RenderZone>();
    const Vec2 half = room.Size() / 2.0f;
    zone.box = {{-half.x, -Room::kFloorThickness, -half.y}, {half.x, Room::kWallHeight, half.y}};
    zone.reach = kReach;
    zone.seenFromOutside = true;
    // The shell and what fills its openings show their outsides to the yard.
    for (const SceneObject* child : room.Object().Children()) {
        const std::string_view name = child->Name();
        if (name != kShell && name != kWall && name != kWindow && name != kDoor) continue;
        for (const Ref<Renderer>& renderer : child->GetAllInChildren<Renderer>(Search::IncludeInactive)) {
            zone.walls.push_back(renderer);
        }
    }
    for (int s = 0; s < 4; ++s) {
        const auto side = static_cast<Direction>(s);
        if (!room.HasWall(side)) {
            const float length = side == Direction::North || side == Direction::South ? room.Size().x : room.Size().y;
            zone.openings.push_back(Hole(room, side, 0, length, 0, Room::kWallHeight));
            continue;
        }
        for (const Room::Opening& opening : room.Openings(side)) {
            // A window's sky closes it from either side.
            if (opening.kind == Room::OpeningKind::Window) continue;
            zone.openings.push_back(Hole(room, side, opening.along, opening.width, 0, Room::kDoorwayHeight));
        }
    }
    return zone;
}

void OpenOntoBalcony(RenderZone& zone, const Room& room, Direction side) {
    // A little wider and taller than the doorway, to be sure of what shows at its edges.
    constexpr float kMargin = 0.25f;
    const Vec2 half = room.Size() / 2.0f;
    const bool alongX = side == Direction::North || side == Direction::South;
    const int across = alongX ? 2 : 0;
    // The wall's inner face: the hole reaches from there outward only, which keeps it off the room's own views.
    const float inner = (alongX ? half.y : half.x) - Room::kWallThickness;
    const bool outward = Directions::Along(side)[across] > 0;
    for (const Room::Opening& opening : room.Openings(side)) {
        if (opening.kind == Room::OpeningKind::Window) continue;
        Bounds hole =
            Hole(room, side, opening.along, opening.width + 2 * kMargin, -kMargin, Room::kDoorwayHeight + kMargin);
        if (outward) {
            hole.min[across] = inner;
        } else {
            hole.max[across] = -inner;
        }
        zone.overlooks.push_back(hole);
    }
}

RenderZone& Outdoors(SceneObject& parent, float wallTop) {
    RenderZone& zone = parent.AddChild("outdoors").Add<RenderZone>();
    zone.box = {{-kOutdoorsReach, -kOutdoorsReach, -kOutdoorsReach}, {kOutdoorsReach, wallTop, kOutdoorsReach}};
    zone.outdoors = true;
    zone.holdsWhatRisesAbove = true;
    zone.seenFromOutside = true;
    return zone;
}

}  // namespace RoomZones
