/*
 * Builds four pieces of a house: a flight of stairs, a floor slab, a railing and a stone wall.
 * Each function makes its mesh from boxes, rounded boxes or tubes, colours it per vertex from the
 * normals, then hands the model and its collision boxes to Props::SpawnPiece under the parent. The
 * collision boxes are made apart from the mesh and are often simpler: a ramp over the steps, one
 * box for a whole railing or wall. The functions keep no state between calls.
 */
#include "content/scenes/HouseParts.h"

#include "content/models/Palette.h"
#include "content/props/Props.h"
#include "content/rooms/Panels.h"
#include "content/textures/HouseTextures.h"
#include "engine/modelling/MeshEdit.h"
#include "engine/modelling/Shapes.h"
#include "engine/scene/SceneObject.h"

namespace HouseParts {

namespace {

/// A stair's steps rise this much; the slope over them lets a body glide up.
constexpr float kStepRise = 0.375f;
constexpr float kSlopeThickness = 0.4f;
// Shared by the stairs' banister and the level railings, so the two meet at one height.
constexpr float kBanisterHeight = 1.1f;
constexpr float kRailThickness = 0.2f;
constexpr Color kTread = Color::Hex(0xE3A566);
constexpr Color kRiserShade = Color::Hex(0xFFF6E8);
constexpr Color kRail = Color::Hex(0xFF8577);
constexpr Color kStone = Color::Hex(0xC9BBD0);
constexpr Color kStairPanel = Color::Hex(0xF6E0C8);
/// The stringer along a flight's open side: how far its top edge stands over the steps' noses, and its size.
constexpr float kStringerOver = 0.3f;
constexpr float kStringerDepth = 1.5f;
constexpr float kStringerThickness = 0.2f;

/// Lighter on top, shaded down the sides, tinted violet, never grey.
void ShadeBySide(MeshData& mesh, Color top, Color side) {
    // Needs the normals in place, one colour for each. A normal straight up gives `top`, a level
    // or downward one gives `side`, and one with y = 0.5 a half mix. Earlier colours are lost, so
    // any special tint has to come after this.
    mesh.colors.clear();
    for (const Vec3& normal : mesh.normals) {
        const float up = Clamp01(normal.y);
        mesh.colors.push_back(Lerp(side, top, up));
    }
}

Surface Plain(std::shared_ptr<const Texture> texture = {}) {
    return {.color = kWhite, .gloss = 0.05f, .outlined = false, .texture = std::move(texture)};
}

/// A box that tilts about x from `a` to `b` (the middle of its top face at each end).
PropSolid SlopeSolid(Vec3 a, Vec3 b, float width, float thickness) {
    // Only y and z set the angle, so `a` and `b` must share their x. With a rise of 3 over a run
    // of 4 the length is 5 and the angle about 37 degrees.
    const Vec3 along = b - a;
    const float length = glm::length(along);
    const float angle = std::atan2(along.y, along.z);
    const Vec3 normal(0, std::cos(angle), -std::sin(angle));
    // Sinks the box by half its thickness along the slope's normal, so that its top face, not its
    // middle, passes through `a` and `b`.
    const Vec3 centre = (a + b) * 0.5f - normal * (thickness / 2);
    // The angle is negated because a positive turn about x tips +z downward.
    const Mat4 transform = glm::rotate(glm::translate(Mat4(1), centre), -angle, Vec3(1, 0, 0));
    return {transform, {width / 2, thickness / 2, length / 2}};
}

}  // namespace

void Stairs(SceneObject& parent, const char* name, Vec3 bottom, Vec3 top, float width, int banisterSide) {
    const float rise = top.y - bottom.y;
    // A rise of 3 gives 8 steps, of which the loop below builds 7. A rise too small for two steps
    // leaves only the ramp.
    const int steps = std::max(1, static_cast<int>(std::round(rise / kStepRise)));
    const float run = top.z - bottom.z;
    // `top` must lie farther along +z than `bottom`, or the blocks get negative half sizes.
    const float depth = run / static_cast<float>(steps);
    MeshData treads;
    std::vector<PropSolid> solids;
    // The nose of step i lies on the slope from `bottom` to `top`; its tread runs back to the next nose. The last
    // step is the upper floor itself.
    for (int i = 1; i < steps; ++i) {
        // For a rise of 3 over a run of 4, step 1 is 0.375 high and starts 0.5 along, which is
        // just on the slope.
        const float height = rise * static_cast<float>(i) / static_cast<float>(steps);
        const float z0 = bottom.z + depth * static_cast<float>(i);
        const Vec3 centre(bottom.x, bottom.y + height / 2, z0 + depth / 2);
        const Vec3 half(width / 2, height / 2, depth / 2);
        MeshData block = Panels::Box(centre, half, 3);
        MeshEdit::Append(treads, block);
        solids.push_back({glm::translate(Mat4(1), centre), half});
    }
    ShadeBySide(treads, kTread, kRiserShade * Color{0.92f, 0.88f, 0.96f, 1});
    // The flight's sides are panelled, a warmer cream than the risers.
    for (size_t v = 0; v < treads.normals.size(); ++v) {
        // Comes after the shading, which would otherwise overwrite it. Normals mostly along x
        // belong to the flight's two sides.
        if (std::abs(treads.normals[v].x) > 0.5f) treads.colors[v] = kStairPanel;
    }
    solids.push_back(SlopeSolid(bottom, top, width, kSlopeThickness));

    Model model;
    model.parts.push_back({"steps", Plain(), std::move(treads)});
    if (banisterSide != 0) {
        // A stringer along the open side, its top edge a little over the steps' noses: only for the eye.
        const float side = static_cast<float>(banisterSide);
        const Vec3 along = top - bottom;
        const float angle = std::atan2(along.y, along.z);
        const Vec3 normal(0, std::cos(angle), -std::sin(angle));
        // Shifts the middle by 0.3 - 0.75 = -0.45 along the normal, which puts the top edge 0.3
        // over the slope and the bottom edge 1.2 under it. Sideways it sits just outside the
        // flight's width.
        const Vec3 centre = (bottom + top) * 0.5f + normal * (kStringerOver - kStringerDepth / 2) +
                            Vec3(side * (width / 2 + kStringerThickness / 2), 0, 0);
        MeshData stringer = Shapes::RoundedBox(
            {}, {kStringerThickness / 2, kStringerDepth / 2, glm::length(along) / 2 - 0.2f}, 0.06f, 1);
        MeshEdit::Transform(stringer, glm::rotate(glm::translate(Mat4(1), centre), -angle, Vec3(1, 0, 0)));
        ShadeBySide(stringer, kTread, kTread * Color{0.86f, 0.8f, 0.9f, 1});
        model.parts.push_back({"stringer", Plain(), std::move(stringer)});

        // The rail lies inside the width, its solid's outer face flush with the flight's side.
        // `banisterSide` is a factor here, so it must be -1 or 1.
        const float x = bottom.x + static_cast<float>(banisterSide) * (width / 2 - kRailThickness / 2);
        const Vec3 a(x, bottom.y + kBanisterHeight, bottom.z), b(x, top.y + kBanisterHeight, top.z);
        // Only the rail gets a solid; the posts below are mesh alone.
        const PropSolid rail = SlopeSolid(a, b, kRailThickness, kRailThickness * 1.5f);
        solids.push_back(rail);
        MeshData bar = Shapes::Tube([&](float t) { return Lerp(a, b, t); }, Shapes::Constant(0.16f), 8, 6);
        for (int post = 0; post <= 6; ++post) {
            const float t = static_cast<float>(post) / 6;
            // Posts stand on the treads, which lie up to a step below the slope.
            const float reach = kBanisterHeight + kStepRise;
            const Vec3 foot = Lerp(a, b, t) - Vec3(0, reach, 0);
            MeshEdit::Append(
                bar, Shapes::Tube([&](float s) { return foot + Vec3(0, s * reach, 0); }, Shapes::Constant(0.1f), 2, 5));
        }
        ShadeBySide(bar, kRail, kRail * Color{0.85f, 0.8f, 0.92f, 1});
        model.parts.push_back({"banister", Plain(), std::move(bar)});
    }
    Props::SpawnPiece(parent, name, model, solids);
}

void Deck(SceneObject& parent, const char* name, Vec2 min, Vec2 max, float height) {
    constexpr float kThickness = 0.4f;
    // `height` is the walking surface, so the slab hangs below it.
    const Vec3 centre((min.x + max.x) / 2, height - kThickness / 2, (min.y + max.y) / 2);
    const Vec3 half((max.x - min.x) / 2, kThickness / 2, (max.y - min.y) / 2);
    MeshData slab = Panels::Box(centre, half, 1.5f);
    const float tile = HouseTextures::TileSize(Flooring::Planks);
    // Texture points come from positions in the parent's space, so the planks run on unbroken
    // between decks under one parent.
    for (const Vec3& p : slab.positions) slab.uvs.push_back(Vec2(p.x, p.z) / tile);
    ShadeBySide(slab, kWhite, Color{0.8f, 0.76f, 0.86f, 1});
    Model model;
    model.parts.push_back({"planks", Plain(HouseTextures::Floor(Flooring::Planks)), std::move(slab)});
    Props::SpawnPiece(parent, name, model, {{glm::translate(Mat4(1), centre), half}});
}

void Railing(SceneObject& parent, const char* name, Vec3 from, Vec3 to) {
    const Vec3 up(0, kBanisterHeight, 0);
    MeshData rail = Shapes::Tube([&](float t) { return Lerp(from, to, t) + up; }, Shapes::Constant(0.16f), 8, 6);
    // Counts the gaps, with one post more than that. A length of 7 gives 3 gaps of about 2.33 and
    // 4 posts; anything under 4 gets a post at each end only.
    const int posts = std::max(1, static_cast<int>(glm::length(to - from) / 2));
    for (int post = 0; post <= posts; ++post) {
        const Vec3 foot = Lerp(from, to, static_cast<float>(post) / static_cast<float>(posts));
        MeshEdit::Append(rail, Shapes::Tube([&](float s) { return foot + up * s; }, Shapes::Constant(0.1f), 2, 5));
    }
    ShadeBySide(rail, kRail, kRail * Color{0.85f, 0.8f, 0.92f, 1});
    Model model;
    model.parts.push_back({"railing", Plain(), std::move(rail)});
    const Vec3 centre = (from + to) * 0.5f + up * 0.5f;
    const Vec3 along = to - from;
    // The solid turns about y alone and stays level, so both ends should be at the same height.
    const float yaw = std::atan2(along.x, along.z);
    const Mat4 transform = glm::rotate(glm::translate(Mat4(1), centre), yaw, Vec3(0, 1, 0));
    // The extra 0.1 makes the solid reach from 0.1 below the floor to 1.2 above it.
    Props::SpawnPiece(parent, name, model,
                      {{transform, {kRailThickness / 2, kBanisterHeight / 2 + 0.1f, glm::length(along) / 2}}});
}

void GardenWall(SceneObject& parent, const char* name, Vec2 from, Vec2 to, float height) {
    constexpr float kThickness = 0.9f;
    const Vec2 along = to - from;
    const float length = glm::length(along);
    const Vec2 middle = (from + to) * 0.5f;
    const float yaw = std::atan2(along.x, along.y);
    const Mat4 transform = glm::rotate(glm::translate(Mat4(1), Vec3(middle.x, height / 2, middle.y)), yaw, kUp);
    // Rounded stones laid in two courses along the wall.
    MeshData stones;
    // A length of 10 gives 5 stones a course, 2 apart and 1.8 long, with gaps of 0.2. A wall
    // shorter than 1.8 gets one stone cut to its length.
    const int count = std::max(1, static_cast<int>(length / 1.8f));
    for (int course = 0; course < 2; ++course) {
        const float y = height * (0.25f + 0.5f * static_cast<float>(course));
        // Half a stone's shift keeps the upper joints from standing over the lower ones.
        const float shift = course == 0 ? 0 : 0.5f;
        for (int i = 0; i < count; ++i) {
            const float t = (static_cast<float>(i) + 0.5f + shift) / static_cast<float>(count);
            if (t > 1) continue;
            const float z = (t - 0.5f) * length;
            const float size = std::min(length / static_cast<float>(count), 1.8f);
            // The extra 0.05 makes the two courses overlap by 0.1 at mid height, so no slit shows
            // between them.
            MeshData stone = Shapes::RoundedBox({0, y, z}, {kThickness / 2, height / 4 + 0.05f, size / 2}, 0.22f, 1);
            // `transform` already lifts by half the height, so that much comes off y first. The
            // solid below uses the same transform.
            for (Vec3& p : stone.positions) p = Vec3(transform * Vec4(p.x, p.y - height / 2, p.z, 1));
            // A w of 0 turns the normals without moving them.
            for (Vec3& n : stone.normals) n = Normalized(Vec3(transform * Vec4(n, 0)));
            MeshEdit::Append(stones, stone);
        }
    }
    ShadeBySide(stones, kStone, kStone * Color{0.8f, 0.76f, 0.9f, 1});
    Model model;
    model.parts.push_back({"stones", Plain(), std::move(stones)});
    Props::SpawnPiece(parent, name, model, {{transform, {kThickness / 2, height / 2, length / 2}}});
}

}  // namespace HouseParts
