#include "engine/ui/world/WorldLabel.h"

#include <cmath>

#include "engine/ui/Font.h"

namespace {

/// Texture pixels kept clear around the text beyond its outline, so that filtering never reaches the edge.
constexpr int kMargin = 2;

/// Lays `coverage` of `color` over what `image` holds at that pixel; the image keeps straight alpha.
void Blend(Image& image, int x, int y, Color color, float coverage) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
    const float alpha = color.a * coverage;
    if (alpha <= 0) return;
    uint8_t* pixel = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
    const float below = pixel[3] / 255.0f * (1 - alpha);
    const float total = alpha + below;
    const auto mix = [&](uint8_t under, float over) {
        const float value = (over * alpha + under / 255.0f * below) / total;
        return Rgba8::Channel(value);
    };
    pixel[0] = mix(pixel[0], color.r);
    pixel[1] = mix(pixel[1], color.g);
    pixel[2] = mix(pixel[2], color.b);
    pixel[3] = Rgba8::Channel(total);
}

/// Copies a glyph's coverage from its atlas, tinted, with its top left at `topLeft` in image rows from the top.
void Stamp(Image& image, const Font::GlyphImage& glyph, Vec2Int topLeft, Color color) {
    const Image& atlas = glyph.texture->Pixels();
    const int fromX = static_cast<int>(std::lround(glyph.uv.x * static_cast<float>(atlas.width)));
    const int fromY = static_cast<int>(std::lround(glyph.uv.y * static_cast<float>(atlas.height)));
    const int width = static_cast<int>(glyph.size.x);
    const int height = static_cast<int>(glyph.size.y);
    for (int y = 0; y < height; ++y) {
        if (fromY + y >= atlas.height) break;
        for (int x = 0; x < width; ++x) {
            if (fromX + x >= atlas.width) break;
            const uint8_t coverage = atlas.rgba[(static_cast<size_t>(fromY + y) * atlas.width + fromX + x) * 4 + 3];
            if (coverage) Blend(image, topLeft.x + x, topLeft.y + y, color, coverage / 255.0f);
        }
    }
}

}  // namespace

WorldLabel::WorldLabel() : texture_(std::make_shared<Texture>(Image(1, 1), Texture::Filter::Linear)) {}

void WorldLabel::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Refresh();
}

void WorldLabel::OnLateFrame() {
    Refresh();
}

WorldLabel::Style WorldLabel::Current() const {
    return {text_, fontSize, textColor, alignment, lineSpacing, richText, outlineColor, outlineWidth, pixelsPerEm};
}

void WorldLabel::Refresh() {
    Style style = Current();
    if (everLaidOut_ && style == laidOut_) return;
    everLaidOut_ = true;
    laidOut_ = std::move(style);
    ++layoutVersion_;

    const float em = fontSize > 0 ? fontSize : 1;
    const float perEm = pixelsPerEm > 0 ? pixelsPerEm : 48;
    // Laid out in texture pixels, so that glyphs are made at the size they are stamped at.
    std::vector<StyledChar> chars = RichText::Parse(text_, em, richText);
    float largest = 0;
    for (StyledChar& c : chars) {
        c.size *= perEm / em;
        largest = std::max(largest, c.size);
    }
    Font& font = Font::Default();
    const Vec2 used = TextLayout::Measure(chars, font, kInfinity, lineSpacing);
    if (chars.empty() || used.x <= 0 || used.y <= 0) {
        layout_ = {};
        pixels_ = {0, 0};
        sprite = {};
        return;
    }
    const int pad = (outlineWidth > 0 ? static_cast<int>(std::ceil(outlineWidth * largest)) : 0) + kMargin;
    pixels_ = {static_cast<int>(std::ceil(used.x)) + 2 * pad, static_cast<int>(std::ceil(used.y)) + 2 * pad};
    const Rect box{static_cast<float>(pad), static_cast<float>(pad), used.x, used.y};
    layout_ = TextLayout::Make(chars, font, kInfinity, lineSpacing, alignment, box);

    const Vec2 before = SpareBefore(alignment);
    sprite.texture = texture_;
    sprite.rect = {0, 0, static_cast<float>(pixels_.x), static_cast<float>(pixels_.y)};
    sprite.border = Vec4(0);
    sprite.pixelsPerUnit = perEm / em;
    // Upper alignments hang the text below the object, lower ones stand it above.
    sprite.pivot = {before.x, 1 - before.y};
}

void WorldLabel::Bake() const {
    Font& font = Font::Default();
    const bool outlined = laidOut_.outlineWidth > 0;
    struct Stamped {
        const Font::GlyphImage* stroke;
        const Font::GlyphImage* fill;
    };
    std::vector<Stamped> glyphs;
    glyphs.reserve(layout_.glyphs.size());
    for (const TextLayout::Placed& placed : layout_.glyphs) {
        const int size = static_cast<int>(std::lround(placed.size));
        const int stroke = std::max(1, static_cast<int>(std::lround(laidOut_.outlineWidth * placed.size)));
        glyphs.push_back({outlined ? font.Glyph(placed.code, size, stroke) : nullptr, font.Glyph(placed.code, size)});
    }
    // New glyphs reach their atlas textures only here, and their pixels are read from those.
    font.Flush();

    // The clear pixels take the outline's colour, so that filtering at the edges darkens toward it and not black.
    Rgba8 clear = Rgba8::From(outlined ? laidOut_.outlineColor : laidOut_.textColor);
    clear.a = 0;
    Image image(pixels_.x, pixels_.y, clear);
    const auto topLeftOf = [&](const TextLayout::Placed& placed, const Font::GlyphImage& glyph) {
        return Vec2Int{static_cast<int>(std::lround(placed.pen.x + glyph.offset.x)),
                       static_cast<int>(std::lround(static_cast<float>(pixels_.y) - placed.pen.y - glyph.offset.y))};
    };
    // Every outline first, so that a letter's stroke never covers its neighbour's fill.
    if (outlined) {
        for (size_t i = 0; i < glyphs.size(); ++i) {
            if (glyphs[i].stroke) {
                Stamp(image, *glyphs[i].stroke, topLeftOf(layout_.glyphs[i], *glyphs[i].stroke), laidOut_.outlineColor);
            }
        }
    }
    for (size_t i = 0; i < glyphs.size(); ++i) {
        if (!glyphs[i].fill) continue;
        const TextLayout::Placed& placed = layout_.glyphs[i];
        // Markup colours keep the text's opacity.
        const Color color =
            placed.color ? placed.color->WithAlpha(placed.color->a * laidOut_.textColor.a) : laidOut_.textColor;
        Stamp(image, *glyphs[i].fill, topLeftOf(placed, *glyphs[i].fill), color);
    }
    texture_->Replace(std::move(image));
    bakedVersion_ = layoutVersion_;
    ++bakes_;
}

RenderShape WorldLabel::Shape(const ViewPoint& view) const {
    if (sprite && bakedVersion_ != layoutVersion_) Bake();
    return SpriteRenderer::Shape(view);
}
