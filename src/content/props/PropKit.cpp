#include "content/props/PropKit.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "engine/modelling/MeshEdit.h"
#include "engine/modelling/Shapes.h"
#include "engine/modelling/Simplify.h"
#include "engine/modelling/SurfaceNets.h"

namespace {

/// How far simplifying may move a piece, as a share of its size at the fine detail.
constexpr float kMeshTolerance = 0.003f;
/// The longest edge of a blob, in cells.
constexpr float kBlobLongestEdge = 2;
/// How far apart, in each channel, the shades round a vertex of a box may be for it to be thinned away; the coarse
/// detail, seen from farther off, may smooth the shade over a little more.
constexpr float kShadeTolerance = 0.02f;
constexpr float kCoarseShadeTolerance = 0.05f;

/// A box with sharp edges, each face apart so that it is lit flat.
MeshData SharpBox(Vec3 centre, Vec3 halfSize) {
    MeshData box;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            Vec3 normal{0};
            normal[axis] = side;
            MeshEdit::Append(box, MeshEdit::Grid(1, 1, [&](float u, float v, Vec3& p, Vec3& n) {
                                 Vec3 q;
                                 q[axis] = side;
                                 q[(axis + 1) % 3] = u * 2 - 1;
                                 q[(axis + 2) % 3] = v * 2 - 1;
                                 p = centre + q * halfSize;
                                 n = normal;
                             }));
        }
    }
    MeshEdit::OrientByNormals(box);
    return box;
}

}  // namespace

PropKit& PropKit::Part(const std::string& name, Surface surface) {
    for (size_t i = 0; i < parts_.size(); ++i) {
        if (parts_[i].name == name) {
            current_ = static_cast<int>(i);
            return *this;
        }
    }
    parts_.push_back({name, std::move(surface), {}});
    shadedPieces_.emplace_back();
    current_ = static_cast<int>(parts_.size()) - 1;
    return *this;
}

PropKit& PropKit::SheetPart(const std::string& name, Surface surface) {
    sheets_.insert(name);
    return Part(name, std::move(surface));
}

PropKit& PropKit::FacePart(const std::string& name, Surface surface) {
    faces_.insert(name);
    return SheetPart(name, std::move(surface));
}

std::set<std::string> PropKit::TwoSidedParts() const {
    std::set<std::string> twoSided;
    std::ranges::set_difference(sheets_, faces_, std::inserter(twoSided, twoSided.end()));
    return twoSided;
}

PropKit& PropKit::At(const Mat4& placement) {
    placement_ = placement;
    return *this;
}

PropKit& PropKit::At(Vec3 position, Vec3 degrees) {
    return At(ComposeMatrix(position, FromEuler(degrees), Vec3(1)));
}

PropKit& PropKit::Paint(std::function<Color(Vec3 position, Color current)> paint) {
    paint_ = std::move(paint);
    return *this;
}

PropKit& PropKit::Box(Vec3 centre, Vec3 halfSize, float radius) {
    // Small roundings read as well with one row as with two. The rows across flat faces carry the baked shade, so
    // they are thinned only where the shading has left them even.
    Add(
        Shapes::RoundedBox(centre, halfSize, radius, IsFine() && radius >= 0.25f ? 2 : 1),
        [=](Vec3 p) { return Sdf::RoundedBox(p, centre, halfSize, radius); }, true);
    return *this;
}

PropKit& PropKit::Slab(Vec3 centre, Vec3 halfSize, float radius) {
    if (IsFine()) return Box(centre, halfSize, radius);
    Add(SharpBox(centre, halfSize), [=](Vec3 p) { return Sdf::RoundedBox(p, centre, halfSize, radius); });
    return *this;
}

PropKit& PropKit::Ball(Vec3 centre, Vec3 radii) {
    Add(Shapes::Ellipsoid(centre, radii, IsFine() ? 8 : 5), [=](Vec3 p) { return Sdf::Ellipsoid(p, centre, radii); });
    return *this;
}

PropKit& PropKit::Turned(Vec3 base, std::vector<Vec2> profile, bool smooth) {
    const int smoothing = smooth ? (IsFine() ? 2 : 1) : 0;
    // Lathes have rows where their profile runs flat.
    Add(Thinned(Shapes::Lathe(base, std::move(profile), IsFine() ? 22 : 11, smoothing)), {});
    return *this;
}

PropKit& PropKit::Rod(Vec3 from, Vec3 to, float radius) {
    Add(Shapes::Tube([=](float t) { return glm::mix(from, to, t); }, Shapes::Constant(radius), 1, IsFine() ? 8 : 5),
        [=](Vec3 p) { return Sdf::Capsule(p, from, to, radius); });
    return *this;
}

PropKit& PropKit::Tube(const std::function<Vec3(float)>& curve, float radius, int lengthSegments) {
    const int rows = IsFine() ? lengthSegments : std::max(lengthSegments / 2, 2);
    Add(Shapes::Tube(curve, Shapes::Constant(radius), rows, IsFine() ? 8 : 5), {});
    return *this;
}

PropKit& PropKit::Blob(const Field& field, const Bounds& bounds, float cellSize) {
    // Blobs are lumpy, and the occlusion between their lumps is baked at their corners: keep them close.
    Add(SurfaceNets::MeshThinned(field, bounds, cellSize * CellScaleOf(detail_), kBlobLongestEdge), field);
    return *this;
}

PropKit& PropKit::Piece(MeshData mesh, const Field& occluder) {
    Add(std::move(mesh), occluder);
    return *this;
}

PropKit& PropKit::Solid(Vec3 centre, Vec3 halfSize) {
    solids_.push_back({placement_ * glm::translate(Mat4(1), centre), halfSize});
    return *this;
}

PropKit& PropKit::Foliage(Vec3 centre, Vec3 halfSize) {
    Solid(centre, halfSize);
    solids_.back().foliage = true;
    return *this;
}

PropKit& PropKit::CameraStop(Vec3 centre, Vec3 halfSize) {
    Solid(centre, halfSize);
    solids_.back().cameraOnly = true;
    return *this;
}

ModelPart& PropKit::Current() {
    if (current_ < 0) throw std::logic_error("A prop's pieces are added to a part: name one first");
    return parts_[static_cast<size_t>(current_)];
}

MeshData PropKit::Thinned(MeshData piece) const {
    // The coarse detail is seen from farther off.
    const float size = glm::length(piece.ComputeBounds().Size());
    const float scale = CellScaleOf(detail_);
    MeshEdit::Simplify(piece, kMeshTolerance * size * scale * scale, size);
    return piece;
}

void PropKit::Add(MeshData piece, const Field& occluder, bool thinnedAfterShading) {
    ModelPart& part = Current();
    if (paint_) MeshEdit::Paint(piece, paint_);
    const Bounds local = piece.ComputeBounds();
    MeshEdit::Transform(piece, placement_);
    const float scale = glm::length(Vec3(placement_[0]));
    if (occluder) {
        const Mat4 toLocal = glm::inverse(placement_);
        // Occluders reach a little past their own box, as far as the probes look.
        const Bounds reach{local.min - 0.3f, local.max + 0.3f};
        occlusion_.AddOccluder(
            [occluder, toLocal, scale](Vec3 p) { return occluder(Vec3(toLocal * Vec4(p, 1))) * scale; },
            reach.Transformed(placement_));
    }
    if (thinnedAfterShading) {
        // The coarse detail is seen from farther off, as in `Thinned`.
        const float size = glm::length(local.Size()) * scale;
        const float cellScale = CellScaleOf(detail_);
        shadedPieces_[static_cast<size_t>(current_)].push_back(
            {std::move(piece), kMeshTolerance * size * cellScale * cellScale, size});
        return;
    }
    MeshEdit::Append(part.mesh, piece);
}

Model PropKit::Finish() {
    occlusion_.AddFloor(0);
    Model model;
    for (size_t i = 0; i < parts_.size(); ++i) {
        ModelPart& part = parts_[i];
        // Lit faces of pictures and lamp shades take no shade.
        const bool shaded = part.surface.emission < 0.5f;
        const auto shade = [&](MeshData& mesh) {
            if (shaded) {
                occlusion_.Bake(mesh);
            } else if (mesh.colors.empty()) {
                mesh.colors.assign(mesh.positions.size(), kWhite);
            }
        };
        shade(part.mesh);
        for (ShadedPiece& piece : shadedPieces_[i]) {
            shade(piece.mesh);
            MeshEdit::SimplifyShaded(piece.mesh, piece.tolerance, piece.longestEdge,
                                     IsFine() ? kShadeTolerance : kCoarseShadeTolerance);
            MeshEdit::Append(part.mesh, piece.mesh);
        }
        model.parts.push_back(std::move(part));
    }
    parts_.clear();
    shadedPieces_.clear();
    current_ = -1;
    occlusion_ = {};
    placement_ = Mat4(1);
    paint_ = {};
    return model;
}
