#pragma once

#include <memory>
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/TextLayout.h"

/// Text that stands in the world: name tags, damage numbers, emotes. Styled by the labels' markup (see `RichText`),
/// with an outline stroke. The text is laid out when it or its style changes, and drawn into a texture of its own
/// only when it is next drawn; from then on it is one quad like any sprite, so a run without drawing pays for the
/// layout alone.
///
/// `color` (of the sprite) tints the whole picture and is free to change every frame, as fades do; `textColor` and
/// the rest are part of the picture and make it again.
class WorldLabel : public SpriteRenderer {
public:
    /// In world units: the height of an em. Markup sizes are in world units too.
    float fontSize = 0.6f;
    /// Text without a colour from its markup.
    Color textColor = kWhite;
    /// Both where the text hangs from its object and how its lines line up.
    Alignment alignment = Alignment::MiddleCenter;
    /// Times the font's own line height.
    float lineSpacing = 1;
    bool richText = true;
    Color outlineColor = Color::Hex(0x3A2238);
    /// In ems; 0 draws no outline.
    float outlineWidth = 0.12f;
    /// Texture pixels for an em: how sharp the text stays up close.
    float pixelsPerEm = 48;

    WorldLabel();

    const std::string& Text() const { return text_; }
    /// With markup. The same text again changes nothing.
    void SetText(std::string text);

    /// Lays the text out again if it or its style changed since the last time. Runs late in each frame; call it
    /// after changing the style to read the new size at once.
    void Refresh();
    /// As last laid out, in texture pixels from the picture's bottom left, y up.
    const TextLayout& Layout() const { return layout_; }
    /// How many times the picture has been drawn into its texture.
    int Bakes() const { return bakes_; }

    RenderShape Shape(const ViewPoint& view) const override;

protected:
    void OnLateFrame() override;

private:
    /// What the picture was made from, to tell when it must be made again.
    struct Style {
        std::string text;
        float fontSize = 0;
        Color textColor;
        Alignment alignment = Alignment::MiddleCenter;
        float lineSpacing = 0;
        bool richText = true;
        Color outlineColor;
        float outlineWidth = 0;
        float pixelsPerEm = 0;
        bool operator==(const Style&) const = default;
    };

    Style Current() const;
    void Bake() const;

    std::string text_;
    Style laidOut_;
    bool everLaidOut_ = false;
    TextLayout layout_;
    Vec2Int pixels_{0, 0};
    std::shared_ptr<Texture> texture_;
    uint32_t layoutVersion_ = 0;
    mutable uint32_t bakedVersion_ = 0;
    mutable int bakes_ = 0;
};
