#pragma once

#include <vector>

#include "engine/ui/Alignment.h"
#include "engine/ui/RichText.h"

class Font;

/// Styled text broken into lines and placed in a box.
struct TextLayout {
    struct Placed {
        char32_t code;
        /// On the baseline, in the box's units (y up).
        Vec2 pen;
        float size;
        std::optional<Color> color;
    };

    std::vector<Placed> glyphs;
    /// Of the text as laid out: the widest line, and the lines' heights.
    Vec2 size;
    int lines = 0;

    /// Breaks lines at '\n' and, where `wrapWidth` is finite, at the last blank that fits (or else inside a word too
    /// long for a line). The lines are placed in `box` by `alignment`.
    static TextLayout Make(const std::vector<StyledChar>& text, Font& font, float wrapWidth, float lineSpacing,
                           Alignment alignment, Rect box);
    /// The size alone.
    static Vec2 Measure(const std::vector<StyledChar>& text, Font& font, float wrapWidth, float lineSpacing);
};
