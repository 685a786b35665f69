/*
 * Collects quads into shared vertex and index arrays, with batches naming runs of indices that
 * have one texture and one clip rectangle. AddRect goes through AddQuad, which fixes the layout of
 * four vertices and six indices. CoveredFrom reads that layout back, so the two must change
 * together.
 */
#include "engine/render/DrawList2D.h"

namespace {

/// Whether the rectangle from `low` to `high` holds the screen.
bool Holds(Vec2 low, Vec2 high, Vec2 size) {
    return low.x <= 0 && low.y <= 0 && high.x >= size.x && high.y >= size.y;
}

}  // namespace

void DrawList2D::Clear() {
    // Clearing a vector keeps its storage for the next fill; clearing the batches also lets go of
    // their textures.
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
    // Indices count from the start of the whole list, not of the batch: a second quad gets 4, 5,
    // 6, 4, 6, 7.
    for (uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(first + corner);

    // Only the last batch may grow. Joining an earlier one would draw this quad beneath those
    // added in between.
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

size_t DrawList2D::CoveredFrom(Vec2 size) const {
    // Searched from the end, so the first hit is the last cover.
    for (size_t b = batches.size(); b-- > 0;) {
        const Batch& batch = batches[b];
        // A texture may have see-through pixels, and a clip smaller than the screen would cut the
        // quad short.
        if (batch.texture || !Holds(batch.clip.Min(), batch.clip.Max(), size)) continue;
        // Each quad is four corners in turn and two triangles, as AddQuad puts them.
        for (uint32_t at = batch.firstIndex; at + 6 <= batch.firstIndex + batch.indexCount; at += 6) {
            const uint32_t first = indices[at];
            Vec2 low = vertices[first].position;
            Vec2 high = low;
            bool opaque = true;
            for (uint32_t i = 0; i < 4; ++i) {
                const Vertex& corner = vertices[first + i];
                opaque = opaque && corner.color.a == 255;
                low = glm::min(low, corner.position);
                high = glm::max(high, corner.position);
            }
            if (!opaque || !Holds(low, high, size)) continue;
            // Along the axes: each corner differs from the one before it in one coordinate only.
            bool square = true;
            for (uint32_t i = 0; i < 4; ++i) {
                const Vec2 a = vertices[first + i].position;
                const Vec2 c = vertices[first + (i + 1) % 4].position;
                // Each corner must sit on a corner of the bounding box. A diamond may have a box
                // that holds the screen and yet leave the screen's corners bare.
                const bool onX = (a.x == low.x || a.x == high.x) && (a.y == low.y || a.y == high.y);
                square = square && onX && ((a.x == c.x) != (a.y == c.y));
            }
            // The answer names a batch, so quads ahead of this one in the same batch remain
            // included.
            if (square) return b;
        }
    }
    return batches.size();
}
