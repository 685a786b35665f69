#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "content/models/ModelDetail.h"
#include "engine/modelling/Field.h"
#include "engine/modelling/Model.h"
#include "engine/modelling/Occlusion.h"

/// A box of a prop that bodies cannot pass: placed by `transform` in the prop's space, reaching `halfSize` along
/// each of its own axes.
struct PropSolid {
    Mat4 transform{1};
    Vec3 halfSize{0.5f};
    /// Put on the foliage layer: it stops bodies and the camera but not a seeker's sight.
    bool foliage = false;
    /// Put on the camera's own layer: it stops the camera alone.
    bool cameraOnly = false;
};

/// Puts a prop together from rounded boxes, balls, lathes, tubes and blobs, in the prop's own space: standing on
/// y = 0, its front toward +Z. Pieces of one part become one mesh of one colour; the occlusion that the pieces and
/// the floor cast on one another is baked into their vertex colours at the end. The same recipe runs once for each
/// detail, and the coarse run meshes with fewer rows round every curve.
class PropKit {
public:
    explicit PropKit(ModelDetail detail) : detail_(detail) {}

    ModelDetail Detail() const { return detail_; }
    bool IsFine() const { return detail_ == ModelDetail::Fine; }

    /// Following pieces join the part of that name, made with `surface` when it is new.
    PropKit& Part(const std::string& name, Surface surface);
    /// The same for a part of thin sheets with open edges (curtains, leaves of paper, a picture's print).
    PropKit& SheetPart(const std::string& name, Surface surface);
    /// A part of open sheets that show their fronts alone: a window's sky, which from outside would stand off the wall.
    PropKit& FacePart(const std::string& name, Surface surface);
    /// Where the following pieces and solids are described from, in the prop's space.
    PropKit& At(const Mat4& placement);
    PropKit& At(Vec3 position, Vec3 degrees = {});
    /// Vertex colours of the following pieces, from their point in the space they are described in; none stops.
    PropKit& Paint(std::function<Color(Vec3 position, Color current)> paint);

    /// A box of half extents `halfSize` rounded by `radius`.
    PropKit& Box(Vec3 centre, Vec3 halfSize, float radius);
    /// A thin box rounded by `radius` close by; at the coarse detail, where so small a rounding does not show, a
    /// plain box that casts the same shade.
    PropKit& Slab(Vec3 centre, Vec3 halfSize, float radius);
    PropKit& Ball(Vec3 centre, Vec3 radii);
    /// A profile of (radius, height) points turned round the upright axis through `base`; closed when it starts
    /// and ends on the axis.
    PropKit& Turned(Vec3 base, std::vector<Vec2> profile, bool smooth = true);
    /// A straight rod with rounded ends.
    PropKit& Rod(Vec3 from, Vec3 to, float radius);
    /// A bent tube along `curve` (t from 0 to 1), with rounded ends.
    PropKit& Tube(const std::function<Vec3(float)>& curve, float radius, int lengthSegments);
    /// A shape of a signed distance, meshed at `cellSize` units (doubled for the coarse detail) within `bounds` and
    /// thinned where it is flat.
    PropKit& Blob(const Field& field, const Bounds& bounds, float cellSize);
    /// A mesh made by hand.
    PropKit& Piece(MeshData mesh, const Field& occluder = {});

    /// A box that blocks bodies, in the space of the current placement.
    PropKit& Solid(Vec3 centre, Vec3 halfSize);
    /// A solid of leaves, which a seeker sees between.
    PropKit& Foliage(Vec3 centre, Vec3 halfSize);
    /// A box that stops the camera alone: bodies pass through it and the walkable mesh leaves it out.
    PropKit& CameraStop(Vec3 centre, Vec3 halfSize);

    /// Bakes the occlusion and gives the meshes; the kit is empty afterwards.
    Model Finish();

    const std::vector<PropSolid>& Solids() const { return solids_; }
    /// The parts made with `SheetPart` or `FacePart`: those with open edges.
    const std::set<std::string>& SheetParts() const { return sheets_; }
    /// The parts made with `SheetPart`, drawn from both sides.
    std::set<std::string> TwoSidedParts() const;

private:
    /// A piece that is thinned once its shading is baked, as placed in the prop.
    struct ShadedPiece {
        MeshData mesh;
        float tolerance = 0;
        float longestEdge = 0;
    };

    ModelPart& Current();
    /// Adds `piece` to the current part; one that is `thinnedAfterShading` is kept apart until `Finish`.
    void Add(MeshData piece, const Field& occluder, bool thinnedAfterShading = false);
    /// Simplified where it is flat.
    MeshData Thinned(MeshData piece) const;

    ModelDetail detail_;
    std::vector<ModelPart> parts_;
    /// The pieces of each part that wait for their shading before they are thinned.
    std::vector<std::vector<ShadedPiece>> shadedPieces_;
    int current_ = -1;
    Mat4 placement_{1};
    std::function<Color(Vec3, Color)> paint_;
    Occlusion occlusion_;
    std::vector<PropSolid> solids_;
    std::set<std::string> sheets_;
    std::set<std::string> faces_;
};
