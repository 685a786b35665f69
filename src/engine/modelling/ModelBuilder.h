#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/modelling/Field.h"
#include "engine/modelling/Model.h"
#include "engine/modelling/Occlusion.h"

/// Puts a model together piece by piece, the way one would describe it: choose a part, place it, add shapes.
/// Pieces of one part become one mesh. `Finish` binds every part to the rig, adds the squash shape and bakes the
/// occlusion that the pieces cast on one another.
class ModelBuilder {
public:
    /// Multiplies every field's cell size: 1 is the fine level, 2 the coarse one for far off.
    explicit ModelBuilder(float cellScale = 1) : cellScale_(cellScale) {}

    float CellScale() const { return cellScale_; }

    /// Following pieces join the part of that name, which is made with `surface` when it is new. They follow the
    /// bones named (all deforming bones when none are).
    ModelBuilder& Part(std::string name, Surface surface, std::vector<std::string> bones = {});
    /// From the space the following pieces are described in to the model's.
    ModelBuilder& Place(const Mat4& placement);
    /// Vertex colours of the following pieces, from their point in the space they are described in.
    ModelBuilder& Paint(std::function<Color(Vec3 position, Color current)> paint);
    /// Texture coordinates of the following pieces, likewise.
    ModelBuilder& MapUv(std::function<Vec2(Vec3 position)> uv);

    /// A shape meshed by surface nets at `cellSize` (times the cell scale), within `bounds`, thinned where it is
    /// flat. It casts occlusion.
    ModelBuilder& Shape(const Field& field, const Bounds& bounds, float cellSize);
    /// A mesh made otherwise, simplified where it is flat (more so at coarser levels); `occluder`, when given, casts
    /// occlusion within `reach`.
    ModelBuilder& Mesh(MeshData piece, const Field& occluder = {}, const Bounds& reach = {});

    /// The squash of the sleep shape, added to every part as blend shape 0.
    struct Squash {
        float floor = 0;
        float flatten = 0.55f;
        float spread = 0.25f;
    };

    /// `occlusionScale` is the size of the gaps the occlusion sees, in units.
    Model Finish(Rig rig, Squash squash, float occlusionScale = 1);

private:
    struct Building {
        ModelPart part;
        std::vector<std::string> bones;
    };

    Building& Current();
    void Add(MeshData piece, const Field& occluder, const Bounds& reach);

    float cellScale_;
    std::vector<Building> parts_;
    int current_ = -1;
    Mat4 placement_{1};
    std::function<Color(Vec3, Color)> paint_;
    std::function<Vec2(Vec3)> uv_;
    Occlusion occlusion_;
};
