/*
 * Gathers pieces into named parts and turns them into one rigged model. Shape and Mesh both hand
 * their triangles to Add, which paints, maps and places them by the current settings, joins them
 * to the current part and registers their occluder. A setting stays in force, across parts too,
 * until it is replaced, so it has to come before the pieces it is meant for. Shading waits for
 * Finish, when every piece that may cast on another is known.
 */
#include "engine/modelling/ModelBuilder.h"

#include <stdexcept>

#include "engine/modelling/BlendShapes.h"
#include "engine/modelling/MeshEdit.h"
#include "engine/modelling/Simplify.h"
#include "engine/modelling/SkinWeights.h"
#include "engine/modelling/SurfaceNets.h"

ModelBuilder& ModelBuilder::Part(std::string name, Surface surface, std::vector<std::string> bones) {
    for (size_t i = 0; i < parts_.size(); ++i) {
        // A name that exists already only makes that part current again: the surface and bones of
        // its first call stay, and those given now are dropped.
        if (parts_[i].part.name == name) {
            current_ = static_cast<int>(i);
            return *this;
        }
    }
    parts_.push_back({{std::move(name), std::move(surface), {}}, std::move(bones)});
    current_ = static_cast<int>(parts_.size()) - 1;
    return *this;
}

ModelBuilder& ModelBuilder::Place(const Mat4& placement) {
    placement_ = placement;
    return *this;
}

ModelBuilder& ModelBuilder::Paint(std::function<Color(Vec3 position, Color current)> paint) {
    paint_ = std::move(paint);
    return *this;
}

ModelBuilder& ModelBuilder::MapUv(std::function<Vec2(Vec3 position)> uv) {
    uv_ = std::move(uv);
    return *this;
}

namespace {

/// How far simplifying may move a mesh made otherwise, as a share of its size at the fine level; the square of the
/// cell scale multiplies it, as coarser levels are seen from farther off.
constexpr float kMeshTolerance = 0.003f;

}  // namespace

ModelBuilder& ModelBuilder::Shape(const Field& field, const Bounds& bounds, float cellSize) {
    Add(SurfaceNets::MeshThinned(field, bounds, cellSize * cellScale_), field, bounds);
    return *this;
}

ModelBuilder& ModelBuilder::Mesh(MeshData piece, const Field& occluder, const Bounds& reach) {
    // Lathes and tubes have rows where they are flat or straight, and every row at the coarse level.
    const float size = glm::length(piece.ComputeBounds().Size());
    // A piece 2 units across gets a tolerance of 0.003 * 2 = 0.006 at cell scale 1, and four times
    // that, 0.024, at cell scale 2.
    MeshEdit::Simplify(piece, kMeshTolerance * size * cellScale_ * cellScale_, size);
    Add(std::move(piece), occluder, reach);
    return *this;
}

void ModelBuilder::Add(MeshData piece, const Field& occluder, const Bounds& reach) {
    // Colours and texture coordinates are worked out before the transform, because both functions
    // expect points in the piece's own space.
    if (paint_) MeshEdit::Paint(piece, paint_);
    if (uv_) {
        piece.uvs.clear();
        for (const Vec3& p : piece.positions) piece.uvs.push_back(uv_(p));
    }
    MeshEdit::Transform(piece, placement_);
    MeshEdit::Append(Current().part.mesh, piece);

    if (occluder) {
        // Occlusion asks in model space but the field answers in the piece's, so the point goes
        // back through the inverse and the distance is scaled up again. With a placement that
        // doubles sizes, a local 0.5 becomes 1. One column gives the scale, which takes the
        // placement to scale all axes alike.
        const Mat4 toLocal = glm::inverse(placement_);
        const float scale = glm::length(Vec3(placement_[0]));
        occlusion_.AddOccluder(
            [occluder, toLocal, scale](Vec3 p) { return occluder(Vec3(toLocal * Vec4(p, 1))) * scale; },
            reach.Transformed(placement_));
    }
}

ModelBuilder::Building& ModelBuilder::Current() {
    if (current_ < 0) throw std::logic_error("A model's pieces are added to a part: name one first");
    return parts_[current_];
}

Model ModelBuilder::Finish(Rig rig, Squash squash, float occlusionScale) {
    occlusion_.AddFloor(squash.floor);
    Model model;
    for (Building& building : parts_) {
        MeshData& mesh = building.part.mesh;
        // Parts drawn mostly unlit keep their colours, though their pieces still cast on other
        // parts.
        if (building.part.surface.emission < 0.5f) occlusion_.Bake(mesh, occlusionScale);
        std::vector<int> bones;
        for (const std::string& name : building.bones) {
            // Names are looked up only now, so parts can be described before there is a rig.
            const int bone = rig.Find(name);
            if (bone < 0) throw std::invalid_argument("The part " + building.part.name + " follows no bone " + name);
            bones.push_back(bone);
        }
        SkinWeights::Assign(mesh, rig, bones);
        BlendShapes::AddSquash(mesh, "Sleep", squash.floor, squash.flatten, squash.spread);
        model.parts.push_back(std::move(building.part));
    }
    // The rig is moved last, as the loop above still reads it for every part.
    model.rig = std::move(rig);
    parts_.clear();
    // Makes a piece added before the next Part call throw instead of indexing the emptied list.
    current_ = -1;
    return model;
}
