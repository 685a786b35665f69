/*
 * Paints two pictures as vector shapes with cairo and wraps each in a sprite. Title and BarFill
 * pass a drawing function and a size to Render, and keep the result in a function-local static:
 * the first call pays for the painting, and later calls copy the kept sprite. The drawing works
 * back to front, so the order of the shapes decides what hides what. The small helpers share the
 * cairo context's colour, line width and current path, so each shape sets its colour before it is
 * painted.
 */
#include "content/boot/SplashArt.h"

#include <cairo.h>

#include <cmath>
#include <numbers>

#include "content/textures/CairoPaint.h"
#include "engine/ui/UiKit.h"

namespace SplashArt {

namespace {

constexpr double kTurn = 2 * std::numbers::pi;

// The colour's own alpha is not read; opacity comes from the last parameter alone.
void SetColor(cairo_t* cr, Color color, double alpha = 1) {
    cairo_set_source_rgba(cr, color.r, color.g, color.b, alpha);
}

/// Fills the path in `fill` and strokes it in the ink outline the screens share.
void FillAndOutline(cairo_t* cr, Color fill, double outline = 7) {
    SetColor(cr, fill);
    cairo_fill_preserve(cr);
    SetColor(cr, UiKit::kInk);
    cairo_set_line_width(cr, outline);
    cairo_stroke(cr);
}

// Only adds to the path; the caller fills or strokes it. The scale is undone before that, so an
// outline keeps an even width instead of being stretched by `rx` and `ry`. Neither radius may be
// zero, since cairo rejects a matrix that cannot be inverted.
void Ellipse(cairo_t* cr, double x, double y, double rx, double ry, double turnDegrees = 0) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turnDegrees * std::numbers::pi / 180);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, kTurn);
    cairo_restore(cr);
}

/// A sole and four toes, pointing along `degrees`.
void Footprint(cairo_t* cr, double x, double y, double degrees, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, degrees * std::numbers::pi / 180);
    SetColor(cr, UiKit::kInk, alpha);
    Ellipse(cr, 0, 0, 11, 17);
    cairo_fill(cr);
    for (int toe = 0; toe < 4; ++toe) {
        // The toes stand at x -8, -2.5, 3 and 8.5. The outer two are at y -20.25 and the inner two
        // at -22.75, which bends the row into an arc.
        Ellipse(cr, -8 + toe * 5.5, -24 + std::abs(toe - 1.5) * 2.5, 3.2, 3.6);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

/// Dark, with two highlights: the look of every face in the game.
void Eye(cairo_t* cr, double x, double y) {
    SetColor(cr, UiKit::kInk);
    Ellipse(cr, x, y, 17, 21);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    Ellipse(cr, x + 6, y - 8, 6.5, 6.5);
    cairo_fill(cr);
    Ellipse(cr, x - 6, y + 8, 3, 3);
    cairo_fill(cr);
}

void DrawScene(cairo_t* cr) {
    const Color skin = Color::Hex(0xFFD9B8);
    const Color blush = UiKit::kCoral;
    const double cx = kTitleWidth * 0.5;

    // Footprints tiptoeing off to the right, fading as they go.
    for (int step = 0; step < 4; ++step) {
        // Even steps are left feet and odd ones right, 20 units either way once scaled by 1.25.
        // The 0.4 in the translation lowers the right foot and raises the left by 6.4, tilting the
        // pair towards the way they walk.
        const double side = step % 2 == 0 ? -16 : 16;
        cairo_save(cr);
        cairo_translate(cr, 545 + step * 34, 440 - step * 52 + side * 0.4);
        cairo_scale(cr, 1.25, 1.25);
        // Opacity runs 0.7, 0.57, 0.44, 0.31; a seventh step would take it below zero.
        Footprint(cr, side, 0, 25, 0.7 - step * 0.13);
        cairo_restore(cr);
    }

    // The baby's head, behind the cushion.
    Ellipse(cr, cx - 112, 200, 34, 30);  // ears
    FillAndOutline(cr, skin);
    Ellipse(cr, cx + 112, 200, 34, 30);
    FillAndOutline(cr, skin);
    // Drawn after the ears, so the head covers their inner part and leaves about 22 units of each
    // showing.
    Ellipse(cr, cx, 215, 125, 118);
    FillAndOutline(cr, skin);
    // A curl of hair on top.
    cairo_move_to(cr, cx - 10, 104);
    cairo_curve_to(cr, cx - 30, 60, cx + 40, 50, cx + 30, 90);
    cairo_curve_to(cr, cx + 22, 110, cx + 2, 100, cx + 8, 88);
    SetColor(cr, UiKit::kHoney);
    cairo_set_line_width(cr, 14);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);

    Eye(cr, cx - 46, 200);
    Eye(cr, cx + 46, 200);
    SetColor(cr, blush, 0.55);
    Ellipse(cr, cx - 82, 242, 22, 13);
    cairo_fill(cr);
    Ellipse(cr, cx + 82, 242, 22, 13);
    cairo_fill(cr);
    // Lips pursed for "shh".
    SetColor(cr, UiKit::kCoral);
    // The finger drawn further down is 16 wide and crosses these 24-wide lips, so only a sliver
    // shows on each side.
    Ellipse(cr, cx, 270, 12, 9);
    cairo_fill(cr);

    // The cushion it hides behind, with its tufts.
    CairoPaint::RoundRect(cr, cx - 250, 300, 500, 150, 60);
    FillAndOutline(cr, UiKit::kCoral, 8);
    SetColor(cr, UiKit::kInk, 0.35);
    for (int tuft = -1; tuft <= 1; ++tuft) {
        Ellipse(cr, cx + tuft * 150, 375, 7, 7);
        cairo_fill(cr);
    }
    SetColor(cr, Color{1, 1, 1}, 0.45);
    CairoPaint::RoundRect(cr, cx - 215, 316, 430, 26, 13);
    cairo_fill(cr);

    // A hand over the cushion's edge, one finger up to the lips.
    CairoPaint::RoundRect(cr, cx - 8, 258, 16, 62, 8);
    FillAndOutline(cr, skin, 5);
    // The palm comes after the finger because it covers the outline at the finger's lower end.
    Ellipse(cr, cx, 318, 30, 22);
    FillAndOutline(cr, skin, 6);
}

void DrawBarFill(cairo_t* cr) {
    // The inset of 2 makes room for the outer half of the 4-wide stroke, which the image edge
    // would otherwise cut. The radius, 52 / 2 = 26, makes both ends half circles.
    CairoPaint::RoundRect(cr, 2, 2, kBarWidth - 4, kBarHeight - 4, (kBarHeight - 4) / 2.0);
    SetColor(cr, UiKit::kYellow);
    cairo_fill_preserve(cr);
    SetColor(cr, UiKit::kHoney);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // A shine along the top.
    CairoPaint::RoundRect(cr, 22, 9, kBarWidth - 44, 12, 6);
    SetColor(cr, Color{1, 1, 1}, 0.5);
    cairo_fill(cr);
}

Image Render(int width, int height, void (*draw)(cairo_t*)) {
    return CairoPaint::Paint(width, height, draw, 1, true);
}

}  // namespace

Sprite Title() {
    static const Sprite picture = Sprite::Of(
        std::make_shared<const Texture>(Render(kTitleWidth, kTitleHeight, DrawScene), Texture::Filter::Linear,
                                        Texture::Wrap::Clamp, Texture::Keep::DrawnOnly),
        "SplashTitle");
    return picture;
}

Sprite BarFill() {
    static const Sprite picture =
        Sprite::Of(std::make_shared<const Texture>(Render(kBarWidth, kBarHeight, DrawBarFill), Texture::Filter::Linear,
                                                   Texture::Wrap::Clamp, Texture::Keep::DrawnOnly),
                   "SplashBarFill");
    return picture;
}

}  // namespace SplashArt
