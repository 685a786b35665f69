#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Texture.h"

/// The screens' typeface, Quicksand Bold, emboldened by a further 0.045 em. Measures in ems without drawing, and
/// makes glyph bitmaps, filled or as an outline stroke, into atlas textures when they are first drawn.
class Font {
public:
    /// A glyph's bitmap in an atlas.
    struct GlyphImage {
        std::shared_ptr<const Texture> texture;
        /// In fractions of the atlas, from its top left.
        Rect uv;
        /// From the pen on the baseline to the bitmap's top left, in pixels, y up.
        Vec2 offset;
        /// In pixels.
        Vec2 size;
    };

    /// Loaded once for the whole process. Without the font file every glyph is blank and half an em wide.
    static Font& Default();

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    /// Per em, emboldening included.
    float Advance(char32_t code);
    float Ascender() const { return ascender_; }
    float Descender() const { return descender_; }
    /// From one baseline to the next.
    float LineHeight() const { return lineHeight_; }
    bool Has(char32_t code) const;

    /// Null for a glyph with no ink, such as a blank. `outlinePixels` 0 gives the fill, more the stroke around it.
    const GlyphImage* Glyph(char32_t code, int pixelSize, int outlinePixels = 0);
    /// Hands glyphs made since the last call to their textures.
    void Flush();

private:
    struct Face;
    struct Page;

    explicit Font(const std::string& file);
    void Pack(GlyphImage& glyph, int width, int height, const uint8_t* coverage, int pitch);

    std::unique_ptr<Face> face_;
    float ascender_ = 0.8f;
    float descender_ = -0.2f;
    float lineHeight_ = 1.25f;
    std::unordered_map<char32_t, float> advances_;
    std::unordered_map<uint64_t, std::optional<GlyphImage>> glyphs_;
    std::vector<std::unique_ptr<Page>> pages_;
};
