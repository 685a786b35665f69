/*
 * Breaks styled characters into lines, then gives each a pen position in a box. BreakLines decides
 * the ranges, widths and tallest sizes first, because alignment needs the whole text's height and
 * each line's width before a glyph can be placed. Font metrics are multiplied by character size
 * throughout, so one line may mix sizes.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/Font.h"

namespace {

// The characters from begin up to but not including end. A '\n' or the blank a line was broken at
// falls between two lines and belongs to neither.
struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
    float size = 0;
};

bool IsBlank(char32_t code) {
    return code == U' ' || code == U'\t';
}

std::vector<Line> BreakLines(const std::vector<StyledChar>& text, Font& font, float wrapWidth) {
    std::vector<Line> lines;
    Line line;
    float baseSize = text.empty() ? 0 : text.front().size;
    const auto finish = [&](size_t end, size_t next) {
        line.end = end;
        // Blanks at the end of a wrapped line take no room.
        line.width = 0;
        line.size = 0;
        size_t last = end;
        while (last > line.begin && IsBlank(text[last - 1].code)) --last;
        for (size_t i = line.begin; i < end; ++i) {
            if (i < last) line.width += font.Advance(text[i].code) * text[i].size;
            line.size = std::max(line.size, text[i].size);
        }
        // A line without characters, as between two '\n', takes the size of the last character
        // read and so keeps its height.
        if (line.size == 0) line.size = baseSize;
        lines.push_back(line);
        line = Line{next};
    };

    float width = 0;
    std::optional<size_t> lastBlank;
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t code = text[i].code;
        baseSize = text[i].size;
        if (code == U'\n') {
            finish(i, i + 1);
            width = 0;
            lastBlank.reset();
            continue;
        }
        const float advance = font.Advance(code) * text[i].size;
        // Blanks may hang past the edge without causing a break. The small tolerance absorbs
        // rounding, and i > line.begin leaves at least one character on a line, however narrow the
        // wrap. With characters 10 wide and a wrap of 40, "ab cd" overflows at 'd' and goes back
        // to the blank.
        if (!IsBlank(code) && width + advance > wrapWidth + 1e-3f && i > line.begin) {
            // A blank that opens the line is no place to break, as it would leave an empty line;
            // the word is split instead.
            if (lastBlank && *lastBlank > line.begin) {
                finish(*lastBlank, *lastBlank + 1);
            } else {
                finish(i, i);
            }
            width = 0;
            // What stood between the blank and this character has moved to the new line, so its
            // width is counted again there.
            for (size_t k = line.begin; k < i; ++k) width += font.Advance(text[k].code) * text[k].size;
            lastBlank.reset();
        }
        if (IsBlank(code)) lastBlank = i;
        width += advance;
    }
    // Closes the last line even when nothing is on it, so empty text still yields one line, of
    // height 0.
    finish(text.size(), text.size());
    return lines;
}

}  // namespace

TextLayout TextLayout::Make(const std::vector<StyledChar>& text, Font& font, float wrapWidth, float lineSpacing,
                            Alignment alignment, Rect box) {
    TextLayout layout;
    const std::vector<Line> lines = BreakLines(text, font, wrapWidth);
    std::vector<float> heights;
    for (const Line& line : lines) {
        const float height = line.size * font.LineHeight() * lineSpacing;
        heights.push_back(height);
        layout.size.x = std::max(layout.size.x, line.width);
        layout.size.y += height;
    }
    layout.lines = static_cast<int>(lines.size());

    const Vec2 before = SpareBefore(alignment);
    // before.y is the share of the spare height that goes above the text: 40 of text in a box of
    // 100 at 0.5 starts at 70. Text taller than its box has negative spare, and sticks out by the
    // same shares.
    float top = box.y + box.height - (box.height - layout.size.y) * before.y;
    for (size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        // The baseline sits below the top by the ascent, with the line gap shared above and below.
        const float gap = heights[l] - line.size * (font.Ascender() - font.Descender());
        // For size 20, line height 1.2, ascender 0.9 and descender -0.2, the gap is 24 - 22 = 2
        // and the baseline lies 1 + 18 = 19 below the top.
        const float baseline = top - gap * 0.5f - line.size * font.Ascender();
        float x = box.x + (box.width - line.width) * before.x;
        for (size_t i = line.begin; i < line.end; ++i) {
            layout.glyphs.push_back({text[i].code, {x, baseline}, text[i].size, text[i].color});
            x += font.Advance(text[i].code) * text[i].size;
        }
        top -= heights[l];
    }
    return layout;
}

// Neither alignment nor box affects the size, so placeholders do; the glyphs are placed all the
// same and then dropped.
Vec2 TextLayout::Measure(const std::vector<StyledChar>& text, Font& font, float wrapWidth, float lineSpacing) {
    return Make(text, font, wrapWidth, lineSpacing, Alignment::UpperLeft, {}).size;
}
