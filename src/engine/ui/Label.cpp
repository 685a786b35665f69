/*
 * Fits, lays out and draws markup text in the component's rectangle. Draw asks Layout for placed
 * glyphs, and Layout takes its size from FittedSize, so the fit and the drawn text come from the
 * same parsing and scaling. PreferredSize stands apart: it measures at the plain font size,
 * whatever best fit would choose.
 */
#include "engine/ui/Label.h"

#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiPainter.h"

float Label::FittedSize() const {
    const Ref<RectTransform> rect = Rect();
    if (!bestFit || !rect) return fontSize;
    const Vec2 box = rect->Size();
    Font& font = Font::Default();
    // Sizes in the markup scale with the base size, so that a fitted line keeps its proportions.
    const auto scaled = [&](float size) {
        std::vector<StyledChar> chars = RichText::Parse(text, fontSize, richText);
        for (StyledChar& c : chars) c.size *= size / fontSize;
        const Vec2 used = TextLayout::Measure(chars, font, wrap ? box.x : kInfinity, lineSpacing);
        // Half a unit of slack: in a box 100 wide, a line of 100.4 still counts as fitting.
        return used.x <= box.x + 0.5f && used.y <= box.y + 0.5f;
    };
    int low = static_cast<int>(std::ceil(minSize));
    int high = static_cast<int>(std::floor(maxSize));
    // The search below needs a low end that fits. When even the smallest size overflows, that size
    // is used anyway, though never less than 1.
    if (high <= low || !scaled(static_cast<float>(low))) return static_cast<float>(std::max(low, 1));
    while (low < high) {
        // Rounding up keeps the loop moving: with low 40 and high 41 it tries 41, where rounding
        // down could try 40 forever.
        const int middle = (low + high + 1) / 2;
        if (scaled(static_cast<float>(middle))) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return static_cast<float>(low);
}

TextLayout Label::Layout() const {
    const Ref<RectTransform> rect = Rect();
    const ::Rect box = rect ? rect->LocalRect() : ::Rect{};
    const float size = FittedSize();
    std::vector<StyledChar> chars = RichText::Parse(text, fontSize, richText);
    for (StyledChar& c : chars) c.size *= size / fontSize;
    return TextLayout::Make(chars, Font::Default(), wrap ? box.width : kInfinity, lineSpacing, alignment, box);
}

void Label::Draw(UiPainter& painter) const {
    if (text.empty()) return;
    const TextLayout layout = Layout();
    Font& font = Font::Default();
    const Color base = DrawColor();
    const auto pass = [&](bool outline) {
        for (const TextLayout::Placed& glyph : layout.glyphs) {
            const float pixels = glyph.size * painter.Scale();
            const int pixelSize = static_cast<int>(std::lround(pixels));
            // With an em of 36 pixels and a width of 0.1 the stroke is 3.6, rounded to 4; a thin
            // outline keeps at least one pixel.
            const int stroke = outline ? std::max(1, static_cast<int>(std::lround(outlineWidth * pixels))) : 0;
            const Font::GlyphImage* image = font.Glyph(glyph.code, pixelSize, stroke);
            if (!image) continue;
            const Vec2 topLeft = glyph.pen + image->offset / painter.Scale();
            // Markup colours keep the label's opacity, so that fading a label fades all of it.
            Color color = glyph.color ? glyph.color->WithAlpha(glyph.color->a * base.a) : base;
            if (outline) color = outlineColor.WithAlpha(outlineColor.a * base.a);
            painter.Glyph(topLeft, image->size, image->uv, color, image->texture);
        }
    };
    // All the outlines go down before the first letter, so that no stroke covers a neighbouring
    // letter's face.
    if (outlineWidth > 0) pass(true);
    pass(false);
}

std::optional<Vec2> Label::PreferredSize(float width) const {
    const std::vector<StyledChar> chars = RichText::Parse(text, fontSize, richText);
    const Vec2 size = TextLayout::Measure(chars, Font::Default(), wrap ? width : kInfinity, lineSpacing);
    // Room for the outline on every side.
    return size + Vec2(2 * outlineWidth * fontSize);
}
