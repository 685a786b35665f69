#pragma once

#include <string>

#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"

struct TextLayout;

/// Text in bold rounded letters with an outline stroke, styled by markup (see `RichText`), placed in its rectangle.
class Label : public Graphic {
public:
    /// With markup.
    std::string text;
    /// In canvas units: the height of an em.
    float fontSize = 36;
    Alignment alignment = Alignment::MiddleCenter;
    /// Breaks lines to fit the rectangle's width.
    bool wrap = true;
    /// Shrinks or grows the text, markup sizes too, to the largest size from `minSize` to `maxSize` that fits.
    bool bestFit = false;
    float minSize = 10;
    float maxSize = 72;
    /// Times the font's own line height.
    float lineSpacing = 1;
    bool richText = true;
    Color outlineColor = Color::Hex(0x3A2238);
    /// In ems; 0 draws no outline.
    float outlineWidth = 0.1f;

    Label() { raycastTarget = false; }

    void Draw(UiPainter& painter) const override;
    std::optional<Vec2> PreferredSize(float width) const override;

    /// The size the text is drawn at, after best fit.
    float FittedSize() const;
    /// Laid out in its rectangle as it will be drawn.
    TextLayout Layout() const;
};
