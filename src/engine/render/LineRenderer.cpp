/*
 * Builds a ribbon that faces the viewer, two vertices for each point, from positions taken to
 * world space. Shape refills the strip on each call and returns a pointer to it, so a result holds
 * only until the next call on the same object.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/SpriteRenderer.h"

LineRenderer::LineRenderer() {
    SetSharedMaterial(DefaultSpriteMaterial());
    castShadows = false;
    receiveShadows = false;
}

Vec3 LineRenderer::WorldPoint(size_t index) const {
    return useWorldSpace ? positions[index] : Object().PointToWorld(positions[index]);
}

::Bounds LineRenderer::Bounds() const {
    ::Bounds bounds = ::Bounds::Empty();
    for (size_t i = 0; i < positions.size(); ++i) bounds.Include(WorldPoint(i));
    // With no points there is nothing to enclose, so the box shrinks to the object's position.
    if (positions.empty()) return ::Bounds::Around(Object().Position(), Vec3(0));
    // Grown by half the greater width on every axis, since the ribbon can turn any way.
    const float half = std::max(startWidth, endWidth) * 0.5f;
    return {bounds.min - half, bounds.max + half};
}

RenderShape LineRenderer::Shape(const ViewPoint& view) const {
    strip_ = {};
    const size_t count = positions.size();
    // Fewer than two points give an empty strip, which also keeps the division below from being by
    // zero.
    for (size_t i = 0; count >= 2 && i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        const Vec3 p = WorldPoint(i);
        // Runs from the previous point to the next, so a bend gets an averaged direction; the ends
        // use their single neighbour.
        const Vec3 along = Normalized(WorldPoint(std::min(i + 1, count - 1)) - WorldPoint(i > 0 ? i - 1 : 0));
        Vec3 side = Normalized(glm::cross(along, view.position - p));
        // No side can be found where the line runs straight at the viewer.
        if (SqrLength(side) == 0) side = kRight;
        const float half = Lerp(startWidth, endWidth, t) * 0.5f;
        const Color color = Lerp(startColor, endColor, t);
        for (float s : {-1.0f, 1.0f}) {
            strip_.positions.push_back(p + side * half * s);
            strip_.normals.push_back(Normalized(view.position - p));
            strip_.colors.push_back(color);
            strip_.uvs.emplace_back(t, s > 0 ? 1.0f : 0.0f);
        }
        if (i > 0) {
            const auto k = static_cast<uint32_t>(2 * i);
            // For the second point k is 2, giving triangles 0, 1, 2 and 1, 3, 2.
            strip_.indices.insert(strip_.indices.end(), {k - 2, k - 1, k, k - 1, k + 1, k});
        }
    }
    return {nullptr, &strip_, Mat4(1)};
}
