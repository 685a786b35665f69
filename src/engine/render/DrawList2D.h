#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

class Texture;

/// Flat, textured and coloured quads drawn over the 3D picture, in pixels from the top left of the screen. Filled
/// anew each frame by the screens; later quads draw on top. Quads in a row that share a texture and a clip rectangle
/// share a batch, and so one draw.
struct DrawList2D {
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Rgba8 color;
    };

    struct Batch {
        /// None draws the colour alone.
        std::shared_ptr<const Texture> texture;
        /// Pixels outside it are not drawn.
        Rect clip;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    /// Clips nothing.
    static constexpr Rect kNoClip{-1e7f, -1e7f, 2e7f, 2e7f};

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;

    bool IsEmpty() const { return indices.empty(); }
    void Clear();
    /// The batch from which on the list hides whatever is under it on a screen of `size` pixels: the one with the
    /// last plain, opaque quad over the whole screen. Nothing before it shows; `batches.size()` when none covers.
    size_t CoveredFrom(Vec2 size) const;

    /// Corners clockwise from the top left, with their texture coordinates (0 to 1, from the texture's top left).
    void AddQuad(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs, Color color,
                 std::shared_ptr<const Texture> texture = nullptr, Rect clip = kNoClip);
    /// A rectangle along the axes; `uv` picks the part of the texture, in fractions from its top left.
    void AddRect(Rect rect, Color color, std::shared_ptr<const Texture> texture = nullptr, Rect uv = {0, 0, 1, 1},
                 Rect clip = kNoClip);
};
