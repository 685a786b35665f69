/*
 * Measures how shut in a point is by stepping out along its normal and asking distance fields how
 * near other surfaces are, then multiplies that shade into vertex colours. Occluders and the floor
 * have to be added before Bake. Openness fills a list shared by all calls on the object, so calls
 * must not overlap.
 */
#include "engine/modelling/Occlusion.h"

void Occlusion::AddOccluder(Field field, Bounds reach) {
    occluders_.push_back({std::move(field), reach});
}

void Occlusion::AddFloor(float height) {
    floor_ = height;
}

float Occlusion::Openness(Vec3 point, Vec3 normal, float scale) const {
    // Four probes along the normal: each finds how much nearer the closest surface is than it would be in the open.
    constexpr float kProbes[] = {0.15f, 0.35f, 0.7f, 1.2f};
    constexpr float kFarthest = 1.2f;
    std::vector<const Occluder*>& near = near_;
    near.clear();
    for (const Occluder& o : occluders_) {
        const Vec3 closest = o.reach.ClosestPoint(point);
        if (glm::distance(closest, point) < kFarthest * scale) near.push_back(&o);
    }
    float shut = 0;
    for (float probe : kProbes) {
        const float h = probe * scale;
        const Vec3 p = point + normal * h;
        // Starting at the probe's own height means that a farther surface counts as open space.
        float d = h;
        if (floor_) d = std::min(d, p.y - *floor_);
        for (const Occluder* o : near) d = std::min(d, o->field(p));
        // A probe that touches a surface adds 0.25, and one inside it up to 0.325. Two touching
        // probes give 1 - 0.5 * 0.8 = 0.6.
        shut += std::clamp((h - d) / h, 0.0f, 1.3f) * 0.25f;
    }
    return std::clamp(1 - shut * 0.8f, 0.35f, 1.0f);
}

void Occlusion::Bake(MeshData& mesh, float scale) const {
    // Vertices without a colour start white, so they end up with the plain shade.
    mesh.colors.resize(mesh.positions.size(), kWhite);
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vec3 normal = mesh.normals.empty() ? kUp : mesh.normals[i];
        const float open = Openness(mesh.positions[i], normal, scale);
        const Color shade = kShade + (kWhite - kShade) * open;
        mesh.colors[i] = mesh.colors[i] * Color{shade.r, shade.g, shade.b, 1};
    }
}
