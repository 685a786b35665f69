#include "engine/ui/world/WorldFilledImage.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RadialFill.h"

namespace {

/// The sprite's rectangle in its plane and the texture coordinates at its corners.
struct Frame {
    Vec2 low;
    Vec2 size;
    Vec2 uvLow;
    Vec2 uvHigh;

    Vec2 UvAt(Vec2 point) const { return glm::mix(uvLow, uvHigh, (point - low) / glm::max(size, Vec2(1e-6f))); }
};

void AddPoint(MeshData& mesh, const Frame& frame, Vec2 point, Color color) {
    mesh.positions.emplace_back(point, 0);
    mesh.normals.push_back(-kForward);
    mesh.colors.push_back(color);
    mesh.uvs.push_back(frame.UvAt(point));
}

/// The rectangle from `low` to `high` as two triangles facing -Z.
void AddRect(MeshData& mesh, const Frame& frame, Vec2 low, Vec2 high, Color color) {
    const auto first = static_cast<uint32_t>(mesh.positions.size());
    for (int corner = 0; corner < 4; ++corner) {
        AddPoint(mesh, frame, {corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y}, color);
    }
    for (const uint32_t index : {0u, 2u, 1u, 1u, 2u, 3u}) mesh.indices.push_back(first + index);
}

/// A fan from the centre that sweeps `amount` of a turn, cut by the rectangle's edges.
void AddRadial(MeshData& mesh, const Frame& frame, int origin, float amount, bool clockwise, Color color) {
    const Vec2 half = frame.size * 0.5f;
    if (half.x <= 0 || half.y <= 0) return;
    const Vec2 center = frame.low + half;
    const auto middle = static_cast<uint32_t>(mesh.positions.size());
    AddPoint(mesh, frame, center, color);
    for (const auto& [a, b] : RadialFillSlices(center, half, origin, amount, clockwise)) {
        const auto first = static_cast<uint32_t>(mesh.positions.size());
        AddPoint(mesh, frame, a, color);
        AddPoint(mesh, frame, b, color);
        // Wound to face -Z, as the whole sprite does, whichever way the fill turns.
        if (clockwise) {
            mesh.indices.insert(mesh.indices.end(), {middle, first, first + 1});
        } else {
            mesh.indices.insert(mesh.indices.end(), {middle, first + 1, first});
        }
    }
}

}  // namespace

MeshData WorldFilledImage::Filled() const {
    MeshData mesh;
    const float amount = Clamp01(fillAmount);
    if (!sprite || amount <= 0) return mesh;
    Frame frame;
    frame.size = Size();
    frame.low = -sprite.pivot * frame.size;
    const float width = static_cast<float>(sprite.texture->Width());
    const float height = static_cast<float>(sprite.texture->Height());
    // Sprite rectangles count from the texture's top; texture coordinates from its bottom.
    frame.uvLow = {sprite.rect.x / width, 1 - (sprite.rect.y + sprite.rect.height) / height};
    frame.uvHigh = {(sprite.rect.x + sprite.rect.width) / width, 1 - sprite.rect.y / height};
    if (flipX) std::swap(frame.uvLow.x, frame.uvHigh.x);
    if (flipY) std::swap(frame.uvLow.y, frame.uvHigh.y);

    if (fillMethod == FillMethod::Radial360) {
        AddRadial(mesh, frame, fillOrigin, amount, fillClockwise, color);
        return mesh;
    }
    const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    Vec2 low = frame.low;
    Vec2 high = frame.low + frame.size;
    const float length = frame.size[axis] * amount;
    if (fillOrigin == 1) {
        low[axis] = high[axis] - length;
    } else {
        high[axis] = low[axis] + length;
    }
    AddRect(mesh, frame, low, high, color);
    return mesh;
}

RenderShape WorldFilledImage::Shape(const ViewPoint& view) const {
    // The sprite's own quad gives the placement; the fill replaces its corners.
    RenderShape shape = SpriteRenderer::Shape(view);
    fill_ = Filled();
    shape.transient = &fill_;
    shape.mesh = nullptr;
    return shape;
}
