/*
 * Measures glyphs in ems and, on demand, renders them with FreeType into shared atlas pages. Glyph
 * looks in its cache first; on a miss it emboldens the outline, strokes it if asked, renders it
 * and has Pack copy the coverage into the last page. Pack only notes which rows changed, so Flush
 * has to run before new glyphs are drawn. Advance works in unscaled font units and does not depend
 * on the pixel size that Glyph last set.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include "engine/base/Log.h"

namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
/// Extra weight, in ems, on top of the bold face: it reads better small and under an outline.
constexpr float kEmbolden = 0.045f;
constexpr int kPageSize = 1024;
/// Free pixels around each bitmap, so that filtering does not bleed between neighbours.
constexpr int kGap = 1;

// The code takes the low 32 bits, the pixel size the next 12 and the outline the 12 above. Glyph
// clamps the size to 1024, which fits; outlines differing by a multiple of 4096 would share a key.
uint64_t KeyOf(char32_t code, int pixelSize, int outlinePixels) {
    return static_cast<uint64_t>(code) | static_cast<uint64_t>(pixelSize & 0xFFF) << 32 |
           static_cast<uint64_t>(outlinePixels & 0xFFF) << 44;
}

}  // namespace

struct Font::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    // The size last set on the face, so that Glyph sets it again only on a change; 0 matches no
    // clamped size.
    int pixelSize = 0;
};

/// Glyphs are drawn straight into the page's texture; the rows drawn into since the last flush are then all that the
/// renderer uploads again.
struct Font::Page {
    std::shared_ptr<Texture> texture =
        std::make_shared<Texture>(Image(kPageSize, kPageSize, {255, 255, 255, 0}), Texture::Filter::Linear);
    // Glyphs stand side by side on shelves: `shelfY` is the current shelf's top row, `shelfHeight`
    // its tallest glyph so far and `x` the next free column.
    int shelfY = 0;
    int shelfHeight = 0;
    int x = 0;
    /// Rows from the top not flushed yet; none while `dirtyEnd` is not past `dirtyFirst`.
    int dirtyFirst = kPageSize;
    int dirtyEnd = 0;
};

Font& Font::Default() {
    static Font font(kFontFile);
    return font;
}

Font::Font(const std::string& file) : face_(std::make_unique<Face>()) {
    if (FT_Init_FreeType(&face_->library) != 0 || FT_New_Face(face_->library, file.c_str(), 0, &face_->face) != 0) {
        Log::Error("Cannot load the font {}: text will be blank", file);
        // The null face is what the other methods test. The ascender, descender and line height
        // keep their defaults from the header.
        face_->face = nullptr;
        return;
    }
    FT_Stroker_New(face_->library, &face_->stroker);
    const FT_Face face = face_->face;
    const float em = static_cast<float>(face->units_per_EM);
    ascender_ = static_cast<float>(face->ascender) / em;
    descender_ = static_cast<float>(face->descender) / em;
    lineHeight_ = static_cast<float>(face->height) / em;
}

Font::~Font() {
    // The stroker and the face were made from the library, so they go before it.
    if (face_->stroker) FT_Stroker_Done(face_->stroker);
    if (face_->face) FT_Done_Face(face_->face);
    if (face_->library) FT_Done_FreeType(face_->library);
}

bool Font::Has(char32_t code) const {
    return face_->face && FT_Get_Char_Index(face_->face, code) != 0;
}

float Font::Advance(char32_t code) {
    if (const auto known = advances_.find(code); known != advances_.end()) return known->second;
    float advance = 0.5f;
    if (const FT_Face face = face_->face) {
        const FT_UInt index = FT_Get_Char_Index(face, code);
        if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) == 0) {
            // Font units over units per em give ems: 600 of 1000 is 0.6, or 0.645 with the
            // emboldening.
            advance = static_cast<float>(face->glyph->metrics.horiAdvance) / static_cast<float>(face->units_per_EM) +
                      kEmbolden;
        }
    }
    advances_[code] = advance;
    return advance;
}

const Font::GlyphImage* Font::Glyph(char32_t code, int pixelSize, int outlinePixels) {
    pixelSize = std::clamp(pixelSize, 1, 1024);
    // Map entries do not move when the table grows, so the pointers returned into them stay good
    // while the font lives.
    std::optional<GlyphImage>& slot = glyphs_[KeyOf(code, pixelSize, outlinePixels)];
    if (slot) return slot->texture ? &*slot : nullptr;
    // Stored before anything can fail, so a glyph that cannot be made, or has no ink, is
    // remembered without a texture and not tried again.
    slot = GlyphImage{};
    const FT_Face face = face_->face;
    if (!face) return nullptr;

    if (face_->pixelSize != pixelSize) {
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
        face_->pixelSize = pixelSize;
    }
    const FT_UInt index = FT_Get_Char_Index(face, code);
    // Unhinted, so that bitmaps keep the proportions that layout measured in ems.
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return nullptr;
    if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return nullptr;
    // FreeType outlines are in 64ths of a pixel: at 40 pixels this is 115, about 1.8 pixels.
    const auto strength = static_cast<FT_Pos>(kEmbolden * static_cast<float>(pixelSize) * 64);
    FT_Outline_Embolden(&face->glyph->outline, strength);
    // Emboldening grows the shape by half the strength on each side; keep the left edge where it was.
    FT_Outline_Translate(&face->glyph->outline, strength / 2, 0);

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) return nullptr;
    if (outlinePixels > 0) {
        FT_Stroker_Set(face_->stroker, static_cast<FT_Fixed>(outlinePixels) * 64, FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // Takes the outer border only and replaces `glyph` with it, freeing the unstroked one.
        FT_Glyph_StrokeBorder(&glyph, face_->stroker, false, true);
    }
    // Success replaces the outline glyph with a bitmap glyph; on failure the old one is still ours
    // to free.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) != 0) {
        FT_Done_Glyph(glyph);
        return nullptr;
    }
    const auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(glyph);
    const int width = static_cast<int>(bitmap->bitmap.width);
    const int height = static_cast<int>(bitmap->bitmap.rows);
    // A blank has no size and stays without a texture. With the gaps, a bitmap may be at most 1021
    // pixels each way to be packed.
    if (width > 0 && height > 0 && width + 2 * kGap < kPageSize && height + 2 * kGap < kPageSize) {
        GlyphImage image;
        image.offset = {static_cast<float>(bitmap->left), static_cast<float>(bitmap->top)};
        image.size = {static_cast<float>(width), static_cast<float>(height)};
        // Copies the coverage, which belongs to `glyph` and is gone after FT_Done_Glyph below.
        Pack(image, width, height, bitmap->bitmap.buffer, bitmap->bitmap.pitch);
        slot = image;
    }
    FT_Done_Glyph(glyph);
    return slot->texture ? &*slot : nullptr;
}

// Places a bitmap on the last page's current shelf, then fills in the glyph's texture and uv. The
// caller makes sure that it fits an empty page with its gaps: a 30 x 40 bitmap takes up 32 x 42.
void Font::Pack(GlyphImage& glyph, int width, int height, const uint8_t* coverage, int pitch) {
    const int w = width + 2 * kGap;
    const int h = height + 2 * kGap;
    Page* page = pages_.empty() ? nullptr : pages_.back().get();
    // The shelf is full: the next starts below its tallest glyph.
    if (page && page->x + w > kPageSize) {
        page->shelfY += page->shelfHeight;
        page->shelfHeight = 0;
        page->x = 0;
    }
    // Earlier pages are not searched for room again.
    if (!page || page->shelfY + h > kPageSize) {
        pages_.push_back(std::make_unique<Page>());
        page = pages_.back().get();
    }
    const int left = page->x + kGap;
    const int top = page->shelfY + kGap;
    Image& pixels = page->texture->EditPixels();
    for (int y = 0; y < height; ++y) {
        // White with the coverage as alpha, so that the draw colour alone decides the tint. Source
        // rows are `pitch` bytes apart, which may be more than `width`.
        for (int x = 0; x < width; ++x) pixels.Set(left + x, top + y, {255, 255, 255, coverage[y * pitch + x]});
    }
    page->x += w;
    page->shelfHeight = std::max(page->shelfHeight, h);
    page->dirtyFirst = std::min(page->dirtyFirst, top);
    page->dirtyEnd = std::max(page->dirtyEnd, top + height);
    constexpr auto kSize = static_cast<float>(kPageSize);
    glyph.texture = page->texture;
    glyph.uv = {static_cast<float>(left) / kSize, static_cast<float>(top) / kSize, static_cast<float>(width) / kSize,
                static_cast<float>(height) / kSize};
}

void Font::Flush() {
    for (const std::unique_ptr<Page>& page : pages_) {
        if (page->dirtyEnd <= page->dirtyFirst) continue;
        page->texture->Changed({page->dirtyFirst, page->dirtyEnd - page->dirtyFirst});
        // An empty range again, so that the next glyph's min and max take just its own rows.
        page->dirtyFirst = kPageSize;
        page->dirtyEnd = 0;
    }
}
