#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/modelling/Field.h"
#include "engine/render/MeshData.h"

/// Darkens creases and the undersides near other shapes, once, into vertex colours: the shade that a phone without
/// a shadow map still shows. The dark end is tinted violet, never grey.
class Occlusion {
public:
    /// What the darkest corner is multiplied by.
    static constexpr Color kShade{0.62f, 0.5f, 0.66f, 1};

    /// A shape that casts occlusion; `reach` (units) bounds it, to skip it far off.
    void AddOccluder(Field field, Bounds reach);
    /// A floor at that height, under everything.
    void AddFloor(float height);

    /// How open a point with that normal is, from 0 (shut in) to 1. `scale` is the size of the gaps it sees.
    float Openness(Vec3 point, Vec3 normal, float scale = 1) const;

    /// Multiplies the colours of the mesh by the shade, so far as each vertex is shut in.
    void Bake(MeshData& mesh, float scale = 1) const;

private:
    struct Occluder {
        Field field;
        Bounds reach;
    };

    std::vector<Occluder> occluders_;
    /// The occluders near the point being shaded, kept from point to point so that a bake allocates once.
    mutable std::vector<const Occluder*> near_;
    std::optional<float> floor_;
};
