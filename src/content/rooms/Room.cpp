#include "content/rooms/Room.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

#include "content/models/Palette.h"
#include "content/props/Surfaces.h"
#include "content/rooms/Openings.h"
#include "content/rooms/Panels.h"
#include "engine/base/RunStatic.h"
#include "engine/modelling/MeshEdit.h"
#include "engine/modelling/Occlusion.h"
#include "engine/modelling/Shapes.h"
#include "engine/modelling/Simplify.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace {

/// Cells of the walls' and floor's grids, in units: fine enough for corner shade and light per vertex.
constexpr float kWallCell = 2;
constexpr float kFloorCell = 1.25f;
constexpr float kSkirtingDepth = 0.25f;
/// The size of the gaps the shell's shade sees: broad and soft, as light in a room is.
constexpr float kShellShadeScale = 2.5f;
/// Thinning the flat panels of walls and floors: how far it may move them, their longest edge, and how far apart the
/// shades round a vertex that goes may be.
constexpr float kPanelTolerance = 0.01f;
constexpr float kPanelLongestEdge = 12;
constexpr float kPanelShadeTolerance = 0.02f;

/// One side's wall in the room's space: it runs along `axis` (0 for x, 2 for z) from `from` to `to`, its middle
/// plane at `across` on the other axis, and `inward` points into the room.
struct WallLine {
    int axis;
    float from;
    float to;
    float across;
    Vec3 inward;

    Vec3 Point(float along, float y, float offset = 0) const {
        Vec3 p(0, y, 0);
        p[axis] = along;
        p[2 - axis] = across;
        return p + inward * offset;
    }
    Vec3 Half(float halfAlong, float halfHeight, float halfThickness) const {
        Vec3 h(halfThickness, halfHeight, halfThickness);
        h[axis] = halfAlong;
        return h;
    }
};

/// One stretch of papered wall and the box that blocks it: each is drawn on its own, so that the camera can fade
/// the one stretch that stands before the player.
struct WallPiece {
    MeshData paper;
    /// Its faces that the grounds see, finished for the outdoors; empty where other rooms stand against it.
    MeshData outside;
    Vec3 centre;
    Vec3 half;
};

struct Shell {
    std::vector<WallPiece> walls;
    MeshData skirting;
    std::vector<PropSolid> solids;
    Occlusion shade;
};

/// Which faces of a stretch of wall wear the outside finish: the one facing away from the room, and the ends that
/// close a corner of the house.
struct OutsideFaces {
    bool outward = false;
    bool fromEnd = false;
    bool toEnd = false;
};

void AddWallPiece(Shell& shell, const WallLine& line, float from, float to, float bottom, float top, float tile,
                  OutsideFaces outsides = {}) {
    if (to - from < 1e-3f || top - bottom < 1e-3f) return;
    const Vec3 centre = line.Point((from + to) / 2, (bottom + top) / 2);
    const Vec3 half = line.Half((to - from) / 2, (top - bottom) / 2, Room::kWallThickness / 2);
    const int across = 2 - line.axis;
    MeshData paper;
    MeshData outside;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            MeshData face = Panels::Face(centre, half, axis, side, kWallCell);
            // The wall's top, seen from above, is trim: the colour of the finish's topmost row all over.
            if (axis == 1 && side > 0 && top >= Room::kWallHeight - 1e-3f) {
                for (const Vec3& p : face.positions) face.uvs.push_back({p[line.axis] / Room::kWallHeight, -0.99f});
                MeshEdit::Append(outside, face);
                continue;
            }
            const bool isOutside = (axis == across && side * line.inward[across] < 0 && outsides.outward) ||
                                   (axis == line.axis && (side < 0 ? outsides.fromEnd : outsides.toEnd));
            if (!isOutside) {
                for (const Vec3& p : face.positions) face.uvs.push_back(Vec2(p[line.axis], -p.y) / tile);
                MeshEdit::Append(paper, face);
                continue;
            }
            // The boards run level round the house, a storey to a copy of the picture, clear of its top and bottom
            // rows so that the plinth never takes the trim's colour.
            const int runs = axis == across ? line.axis : across;
            for (const Vec3& p : face.positions) {
                face.uvs.push_back(Vec2(p[runs], -(0.01f + 0.98f * p.y / Room::kWallHeight)) /
                                   Vec2(Room::kWallHeight, 1));
            }
            MeshEdit::Append(outside, face);
        }
    }
    shell.walls.push_back({std::move(paper), std::move(outside), centre, half});
    shell.shade.AddOccluder([centre, half](Vec3 p) { return Sdf::RoundedBox(p, centre, half, 0.01f); },
                            {centre - half - 3.0f, centre + half + 3.0f});
}

void AddSkirting(Shell& shell, const WallLine& line, float from, float to) {
    if (to - from < 1e-3f) return;
    const float offset = Room::kWallThickness / 2 + kSkirtingDepth / 2;
    const Vec3 centre = line.Point((from + to) / 2, Room::kSkirtingHeight / 2, offset);
    MeshEdit::Append(shell.skirting,
                     Shapes::RoundedBox(
                         centre, line.Half((to - from) / 2, Room::kSkirtingHeight / 2, kSkirtingDepth / 2), 0.08f, 1));
}

Surface ShellSurface(Color color, std::shared_ptr<const Texture> texture = {}) {
    return {.color = color, .outlined = false, .texture = std::move(texture)};
}

/// What fills an opening of one kind and width, at both details; a door's wing too.
struct OpeningPieces {
    PieceMeshes fine;
    PieceMeshes coarse;
    std::vector<PropSolid> solids;
    PieceMeshes wingFine;
    PieceMeshes wingCoarse;
    std::vector<PropSolid> wingSolids;
};

/// A room's floor, skirting and papered walls, which come out the same for the same description and props.
struct ShellPieces {
    struct Wall {
        PieceMeshes paper;
        Vec3 centre;
        Vec3 half;
    };
    PieceMeshes floor;
    std::vector<PropSolid> solids;
    std::vector<Wall> walls;
};

/// The pieces made for the rooms of the scene that built rooms last: a house loaded again draws them again rather
/// than shading and thinning every wall anew, and another house lets them go.
struct Made {
    std::string scene;
    /// By kind, width and whether the opening looks out of doors.
    std::map<std::tuple<Room::OpeningKind, float, bool>, OpeningPieces> openings;
    std::map<std::string, ShellPieces> shells;
};

RunStatic<Made> made;

Made& MadeFor(const std::string& scene) {
    if (made->scene != scene) *made = {scene, {}, {}};
    return *made;
}

SceneObject& SpawnShell(SceneObject& room, const ShellPieces& pieces) {
    Props::SpawnPiece(room, "shell", pieces.floor, pieces.solids);
    for (const ShellPieces::Wall& wall : pieces.walls) {
        // The box on the drawn wall's own object: what the camera's ray meets is what fades.
        BoxCollider& solid = Props::SpawnPiece(room, "wall", wall.paper, {}).Add<BoxCollider>();
        solid.center = wall.centre;
        solid.size = wall.half * 2.0f;
    }
    return room;
}

const OpeningPieces& OpeningOf(Made& kept, Room::OpeningKind kind, float width, bool outdoors) {
    const auto found = kept.openings.find({kind, width, outdoors});
    if (found != kept.openings.end()) return found->second;
    OpeningPieces pieces;
    const float t = Room::kWallThickness;
    PropKit kit(ModelDetail::Fine);
    PropKit coarse(ModelDetail::Coarse);
    if (kind == Room::OpeningKind::Window) {
        Openings::Window(kit, width, Room::kWindowSill, Room::kWindowHeight, t, outdoors);
        Openings::Window(coarse, width, Room::kWindowSill, Room::kWindowHeight, t, outdoors);
        pieces.fine = Props::MeshesOf(kit.Finish(), kit.TwoSidedParts());
        pieces.coarse = Props::MeshesOf(coarse.Finish(), kit.TwoSidedParts());
    } else {
        Openings::DoorFrame(kit, width, Room::kDoorwayHeight, t);
        Openings::DoorFrame(coarse, width, Room::kDoorwayHeight, t);
        pieces.fine = Props::MeshesOf(kit.Finish());
        pieces.coarse = Props::MeshesOf(coarse.Finish());
        PropKit wing(ModelDetail::Fine);
        PropKit coarseWing(ModelDetail::Coarse);
        Openings::DoorWing(wing, width, Room::kDoorwayHeight);
        Openings::DoorWing(coarseWing, width, Room::kDoorwayHeight);
        pieces.wingFine = Props::MeshesOf(wing.Finish());
        pieces.wingCoarse = Props::MeshesOf(coarseWing.Finish());
        pieces.wingSolids = wing.Solids();
    }
    pieces.solids = kit.Solids();
    return kept.openings.emplace(std::tuple{kind, width, outdoors}, std::move(pieces)).first->second;
}

}  // namespace

Placement& Placement::Facing(Direction direction) {
    object_->SetLocalEuler({0, Directions::Yaw(direction), 0});
    return *this;
}

Placement& Placement::Turned(float degrees) {
    object_->SetLocalRotation(object_->LocalRotation() * FromEuler({0, degrees, 0}));
    return *this;
}

Placement& Placement::Scaled(float scale) {
    object_->SetLocalScale(scale);
    return *this;
}

Placement& Placement::Raised(float height) {
    object_->SetLocalPosition(object_->LocalPosition() + kUp * height);
    return *this;
}

Room::Room(SceneObject& parent, std::string name, Vec2 centre, Vec2 size, int storey)
    : object_(&parent.AddChild(std::move(name), {centre.x, static_cast<float>(storey) * kStoreyHeight, centre.y})),
      size_(size),
      storey_(storey) {}

Room& Room::Wallpaper(Paper paper) {
    paper_ = paper;
    return *this;
}

Room& Room::Floor(Flooring flooring) {
    flooring_ = flooring;
    return *this;
}

Room& Room::AddOpening(Direction side, Opening opening) {
    WallPlan& wall = walls_[static_cast<int>(side)];
    const bool alongX = side == Direction::North || side == Direction::South;
    const float length = alongX ? size_.x : size_.y;
    // An opening keeps a wall's thickness and its frame clear of the corners.
    const float limit = length / 2 - kWallThickness - 0.6f;
    if (std::abs(opening.along) + opening.width / 2 > limit) {
        throw std::invalid_argument("An opening reaches past the end of its wall");
    }
    wall.openings.push_back(opening);
    std::ranges::sort(wall.openings, {}, &Opening::along);
    return *this;
}

Room& Room::Doorway(Direction side, float along, float width) {
    return AddOpening(side, {OpeningKind::Doorway, along, width});
}

Room& Room::Door(Direction side, float along) {
    return AddOpening(side, {OpeningKind::Door, along, kDoorwayWidth});
}

Room& Room::Window(Direction side, float along, float width) {
    return AddOpening(side, {OpeningKind::Window, along, width});
}

Room& Room::Open(Direction side) {
    walls_[static_cast<int>(side)] = {false, {}};
    return *this;
}

Room& Room::OutsideOf(std::vector<Footprint> house) {
    house_ = std::move(house);
    finishOutside_ = true;
    return *this;
}

bool Room::Outdoors(Vec2 at) const {
    if (!finishOutside_) return false;
    const auto within = [](Vec2 p, Vec2 centre, Vec2 size) {
        const Vec2 off = glm::abs(p - centre);
        return off.x <= size.x / 2 + 1e-3f && off.y <= size.y / 2 + 1e-3f;
    };
    if (within(at, {}, size_)) return false;
    const Vec3 centre = object_->LocalPosition();
    const Vec2 point = at + Vec2(centre.x, centre.z);
    return std::ranges::none_of(
        house_, [&](const Footprint& room) { return room.storey == storey_ && within(point, room.centre, room.size); });
}

Placement Room::Place(const PropRecipe& recipe, Vec2 at) {
    SceneObject& prop = Props::Spawn(*object_, recipe, {at.x, 0, at.y});
    placed_.emplace_back(&prop, recipe);
    return Placement(prop);
}

Placement Room::Hang(const PropRecipe& recipe, Direction wall, float along, float height) {
    const Vec3 outward = Directions::Along(wall);
    const float reach = (wall == Direction::North || wall == Direction::South ? size_.y : size_.x) / 2 - kWallThickness;
    Vec3 at = outward * reach + kUp * height;
    if (wall == Direction::North || wall == Direction::South) {
        at.x = along;
    } else {
        at.z = along;
    }
    SceneObject& prop = Props::Spawn(*object_, recipe, at);
    placed_.emplace_back(&prop, recipe);
    Placement placement(prop);
    placement.Facing(Directions::Opposite(wall));
    return placement;
}

Vec3 Room::ToWorld(Vec2 at) const {
    return object_->PointToWorld({at.x, 0, at.y});
}

Bounds Room::Inside() const {
    const auto inset = [this](Direction side) { return HasWall(side) ? kWallThickness : 0.0f; };
    return {{-size_.x / 2 + inset(Direction::West), 0, -size_.y / 2 + inset(Direction::South)},
            {size_.x / 2 - inset(Direction::East), kWallHeight, size_.y / 2 - inset(Direction::North)}};
}

SceneObject& Room::Build() {
    if (built_) throw std::logic_error("A room's shell is built once");
    built_ = true;
    const Vec2 half = size_ / 2.0f;
    const float t = kWallThickness;
    const float paperTile = HouseTextures::TileSize(paper_);
    Made& kept = MadeFor(object_->OwningScene().Name());
    const std::string key = Description();

    Shell shell;
    for (int s = 0; s < 4; ++s) {
        const auto side = static_cast<Direction>(s);
        if (!HasWall(side)) continue;
        const bool alongX = side == Direction::North || side == Direction::South;
        WallLine line{};
        line.axis = alongX ? 0 : 2;
        line.inward = -Directions::Along(side);
        if (alongX) {
            line.from = -half.x + (HasWall(Direction::West) ? t : 0);
            line.to = half.x - (HasWall(Direction::East) ? t : 0);
            line.across = (side == Direction::North ? half.y : -half.y) + line.inward.z * t / 2;
        } else {
            line.from = -half.y;
            line.to = half.y;
            line.across = (side == Direction::East ? half.x : -half.x) + line.inward.x * t / 2;
        }

        // Just outside the wall's outer face, and just past its ends.
        const auto outdoorsAt = [&](float along, float out) {
            const Vec3 p = line.Point(along, 0, -out);
            return Outdoors({p.x, p.z});
        };
        const float justOut = t / 2 + 0.1f;
        const auto piece = [&](float from, float to, float bottom, float top) {
            const OutsideFaces outsides{.outward = outdoorsAt((from + to) / 2, justOut),
                                        .fromEnd = from == line.from && outdoorsAt(from - 0.1f, 0),
                                        .toEnd = to == line.to && outdoorsAt(to + 0.1f, 0)};
            AddWallPiece(shell, line, from, to, bottom, top, paperTile, outsides);
        };

        float wallFrom = line.from;
        float skirtingFrom = line.from;
        for (const Opening& opening : Openings(side)) {
            const float a = opening.along - opening.width / 2;
            const float b = opening.along + opening.width / 2;
            piece(wallFrom, a, 0, kWallHeight);
            wallFrom = b;
            if (opening.kind == OpeningKind::Window) {
                piece(a, b, 0, kWindowSill);
                piece(a, b, kWindowSill + kWindowHeight, kWallHeight);
            } else {
                piece(a, b, kDoorwayHeight, kWallHeight);
                // The frame's jambs cover the skirting's ends.
                AddSkirting(shell, line, skirtingFrom, a - 0.4f);
                skirtingFrom = b + 0.4f;
            }
        }
        piece(wallFrom, line.to, 0, kWallHeight);
        AddSkirting(shell, line, skirtingFrom, line.to);

        // What fills the openings, turned to face into the room.
        for (const Opening& opening : Openings(side)) {
            if (opening.kind == OpeningKind::Doorway) continue;
            const Vec3 at = line.Point(opening.along, 0);
            const float yaw = Directions::Yaw(Directions::Opposite(side));
            const OpeningPieces& pieces =
                OpeningOf(kept, opening.kind, opening.width, outdoorsAt(opening.along, justOut));
            if (opening.kind == OpeningKind::Window) {
                Props::SpawnDetailedPiece(*object_, "window", pieces.fine, pieces.coarse, pieces.solids, at, yaw);
            } else {
                SceneObject& door =
                    Props::SpawnDetailedPiece(*object_, "door", pieces.fine, pieces.coarse, pieces.solids, at, yaw);
                SceneObject& hinge = door.AddChild("hinge", {-opening.width / 2, 0, t / 2 + 0.15f});
                // Open into the room, standing square to the wall.
                hinge.SetLocalEuler({0, -90, 0});
                Props::SpawnDetailedPiece(hinge, "wing", pieces.wingFine, pieces.wingCoarse, pieces.wingSolids);
            }
        }
    }
    if (const auto found = kept.shells.find(key); found != kept.shells.end())
        return SpawnShell(*object_, found->second);

    // The floor, shaded where the walls and the props stand on it.
    const float floorTile = HouseTextures::TileSize(flooring_);
    // Its top and bottom take the flooring; its edges, a band between storeys outside, the skirting's cream.
    MeshData floor;
    MeshData floorEdges;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            MeshData face = Panels::Face({0, -kFloorThickness / 2, 0}, {half.x, kFloorThickness / 2, half.y}, axis,
                                         side, kFloorCell);
            if (axis != 1) {
                MeshEdit::Append(floorEdges, face);
                continue;
            }
            for (const Vec3& p : face.positions) face.uvs.push_back(Vec2(p.x, p.z) / floorTile);
            MeshEdit::Append(floor, face);
        }
    }
    shell.solids.push_back(
        {glm::translate(Mat4(1), Vec3(0, -kFloorThickness / 2, 0)), {half.x, kFloorThickness / 2, half.y}});
    Occlusion floorShade = shell.shade;
    const Mat4 toRoom = glm::inverse(object_->WorldMatrix());
    for (const auto& [object, recipe] : placed_) {
        if (!object) continue;
        const Mat4 placed = toRoom * object->WorldMatrix();
        for (const PropSolid& solid : Props::SolidsOf(recipe)) {
            const Mat4 transform = placed * solid.transform;
            const Mat4 toBox = glm::inverse(transform);
            const Vec3 size = solid.halfSize;
            floorShade.AddOccluder(
                [toBox, size](Vec3 p) { return Sdf::RoundedBox(Vec3(toBox * Vec4(p, 1)), {}, size, 0.3f); },
                Bounds{-size - 3.0f, size + 3.0f}.Transformed(transform));
        }
    }
    floorShade.Bake(floor, kShellShadeScale);
    floorShade.Bake(floorEdges, kShellShadeScale);
    shell.shade.AddFloor(0);
    for (WallPiece& wall : shell.walls) {
        shell.shade.Bake(wall.paper, kShellShadeScale);
        if (!wall.outside.positions.empty()) shell.shade.Bake(wall.outside, kShellShadeScale);
    }
    // The panels' cells carry the baked shade: where it is even they become big triangles.
    MeshEdit::SimplifyShaded(floor, kPanelTolerance, kPanelLongestEdge, kPanelShadeTolerance);
    MeshEdit::SimplifyShaded(floorEdges, kPanelTolerance, kPanelLongestEdge, kPanelShadeTolerance);
    for (WallPiece& wall : shell.walls) {
        MeshEdit::SimplifyShaded(wall.paper, kPanelTolerance, kPanelLongestEdge, kPanelShadeTolerance);
        if (!wall.outside.positions.empty()) {
            MeshEdit::SimplifyShaded(wall.outside, kPanelTolerance, kPanelLongestEdge, kPanelShadeTolerance);
        }
    }
    shell.shade.Bake(shell.skirting, 1);
    // Its long flat faces too, where the corners' shade does not reach.
    MeshEdit::SimplifyShaded(shell.skirting, kPanelTolerance, kPanelLongestEdge, kPanelShadeTolerance);
    MeshEdit::Append(shell.skirting, floorEdges);

    Model model;
    model.parts.push_back({"floor", ShellSurface(kWhite, HouseTextures::Floor(flooring_)), std::move(floor)});
    if (!shell.skirting.positions.empty()) {
        model.parts.push_back({"skirting", ShellSurface(Palette::kCream), std::move(shell.skirting)});
    }
    ShellPieces pieces;
    pieces.floor = Props::MeshesOf(model);
    pieces.solids = std::move(shell.solids);
    for (WallPiece& wall : shell.walls) {
        Model paper;
        paper.parts.push_back({"walls", ShellSurface(kWhite, HouseTextures::Wallpaper(paper_)), std::move(wall.paper)});
        if (!wall.outside.positions.empty()) {
            paper.parts.push_back({"outside", ShellSurface(kWhite, HouseTextures::Siding()), std::move(wall.outside)});
        }
        pieces.walls.push_back({Props::MeshesOf(paper), wall.centre, wall.half});
    }
    return SpawnShell(*object_, kept.shells.emplace(key, std::move(pieces)).first->second);
}

std::string Room::Description() const {
    std::string key =
        fmt::format("{} {} {} {} {}", size_.x, size_.y, storey_, static_cast<int>(paper_), static_cast<int>(flooring_));
    // Where it stands among the house's rooms decides which faces are finished for the outdoors.
    if (finishOutside_) {
        const Vec3 centre = object_->LocalPosition();
        key += fmt::format(" outside {} {}", centre.x, centre.z);
        for (const Footprint& room : house_) {
            key += fmt::format(" {} {} {} {} {}", room.centre.x, room.centre.y, room.size.x, room.size.y, room.storey);
        }
    }
    for (const WallPlan& wall : walls_) {
        key += wall.present ? " |" : " -";
        for (const Opening& opening : wall.openings) {
            key += fmt::format(" {} {} {}", static_cast<int>(opening.kind), opening.along, opening.width);
        }
    }
    // The floor takes its shade from the props where they stand.
    const Mat4 toRoom = glm::inverse(object_->WorldMatrix());
    for (const auto& [object, recipe] : placed_) {
        if (!object) continue;
        const Mat4 placed = toRoom * object->WorldMatrix();
        key += fmt::format(" {}", recipe.name);
        for (int c = 0; c < 4; ++c) {
            for (int r = 0; r < 4; ++r) key += fmt::format(" {}", placed[c][r]);
        }
    }
    return key;
}
