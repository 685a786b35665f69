#include "engine/render/DrawList2D.h"

void DrawList2D::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

void DrawList2D::AddQuad(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs, Color color,
                         std::shared_ptr<const Texture> texture, Rect clip) {
    const auto first = static_cast<uint32_t>(vertices.size());
    const Rgba8 stored = Rgba8::From(color);
    for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], uvs[i], stored});
    const auto start = static_cast<uint32_t>(indices.size());
    for (uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(first + corner);

    if (!batches.empty() && batches.back().texture == texture && batches.back().clip == clip) {
        batches.back().indexCount += 6;
    } else {
        batches.push_back({std::move(texture), clip, start, 6});
    }
}

void DrawList2D::AddRect(Rect rect, Color color, std::shared_ptr<const Texture> texture, Rect uv, Rect clip) {
    const Vec2 a = rect.Min();
    const Vec2 b = rect.Max();
    const Vec2 ua = uv.Min();
    const Vec2 ub = uv.Max();
    AddQuad({a, Vec2(b.x, a.y), b, Vec2(a.x, b.y)}, {ua, Vec2(ub.x, ua.y), ub, Vec2(ua.x, ub.y)}, color,
            std::move(texture), clip);
}
