/*
 * Draws the interface's small pictures with cairo and hands them out as sprites. A painter works
 * in a square of 100 by 100 units, whatever the pixel size; Draw runs it and wraps the result in a
 * texture, and Cached keeps the sprite for the rest of the process. Get, Skin and Toy therefore
 * paint on the first request for a key and look it up after that, while SkinPicture paints on
 * every call. DefineAll registers sprites under the names by which they can be looked up, and
 * FillTextures puts them into the texture tables.
 */
#include "content/screens/ScreenIcons.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "content/models/Baby.h"
#include "content/textures/CairoPaint.h"
#include "core/cosmetics/DataTextureSkin.h"
#include "engine/math/Color.h"
#include "screens/base/ScreenSprites.h"

namespace ScreenIcons {
namespace {

/// Every icon is drawn on a square of this many pixels, in units of a 100 square.
constexpr int kPixels = 160;
// Scale from the 100 square to pixels, 1.6: a centre at 50 lands on pixel 80, and a rim of 5
// becomes 8 pixels wide. kPixels can change without touching a painter.
constexpr float kUnit = kPixels / 100.0f;

constexpr Color kInk = Color::Hex(0x3A2238);
constexpr Color kCream = Color::Hex(0xFFF6E8);
constexpr Color kHoney = Color::Hex(0xE3A566);
constexpr Color kYellow = Color::Hex(0xFFD45E);
constexpr Color kCoral = Color::Hex(0xFF8577);
constexpr Color kMint = Color::Hex(0x8FD8D0);
constexpr Color kSky = Color::Hex(0x8CC8F5);
constexpr Color kLilac = Color::Hex(0xC3A6F0);
constexpr Color kSkinTone = Color::Hex(0xFFD9BF);

using Painter = std::function<void(cairo_t*)>;
using CairoPaint::Circle;
using CairoPaint::RoundRect;
using CairoPaint::Source;

/// A filled shape with the screens' ink rim.
void Finish(cairo_t* cr, Color color, float outline = 5) {
    CairoPaint::FillAndRim(cr, color, kInk, outline);
}

/// Strokes the path as the screens draw their line icons: in ink `outline` wide, then in `color` `width` wide over
/// it; the path is used up.
void InkedStroke(cairo_t* cr, double outline, double width, Color color) {
    // Half the difference shows as ink on either side: 22 under 12 leaves 5. The first stroke has
    // to preserve the path, since cairo_stroke clears it and the second would have nothing to
    // draw.
    cairo_set_line_width(cr, outline);
    Source(cr, kInk);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, width);
    Source(cr, color);
    cairo_stroke(cr);
}

/// A highlight in the top left of a round thing.
void Sheen(cairo_t* cr, double x, double y, double r) {
    Source(cr, kWhite.WithAlpha(0.55f));
    // The squash to 0.6 of the height applies while the path is built and is undone before the
    // fill; the path keeps its shape because cairo's save and restore do not cover it. The same
    // steps make the ellipses further down and keep their rims evenly wide, which stroking under
    // the scale would not.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, 0.6);
    Circle(cr, 0, 0, r);
    cairo_restore(cr);
    cairo_fill(cr);
}

// Paints at once, not on first use: the painter has run by the time this returns and may be
// dropped. The texture has mipmaps because icons are also shown well below their full size, for
// instance the cross at 54 in the kill tally.
Sprite Draw(const std::string& name, const Painter& paint) {
    return Sprite::Of(
        std::make_shared<Texture>(CairoPaint::Paint(kPixels, kPixels, paint, kUnit), Texture::Filter::Mipmapped,
                                  Texture::Wrap::Clamp, Texture::Keep::DrawnOnly),
        name);
}

void PaintKey(cairo_t* cr, Color color) {
    Circle(cr, 32, 42, 20);
    Circle(cr, 32, 42, 8);
    // Even-odd leaves the inner circle of 8 open inside the outer one of 20, which makes the hole
    // in the key's bow. The rule stays in force on the context, so it has to be set back.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    Finish(cr, color);
    RoundRect(cr, 48, 36, 42, 12, 4);
    RoundRect(cr, 72, 46, 10, 18, 3);
    RoundRect(cr, 58, 46, 9, 13, 3);
    // The teeth start at 46 and the shaft ends at 48, so they overlap by 2. Winding fills them as
    // one shape; under even-odd these strips would be punched out as holes.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    Finish(cr, color);
}

void PaintBabyFace(cairo_t* cr, Color cap, Color capTrim) {
    Circle(cr, 50, 56, 34);
    Finish(cr, kSkinTone);
    // A bonnet in the skin's colours.
    cairo_new_path(cr);
    // Angles grow clockwise here, as y points down, so 1.05 to 1.95 of pi runs over the top of the
    // head. Closing the path cuts it along a straight brim at about y 46, above the eyes at 58.
    cairo_arc(cr, 50, 52, 38, M_PI * 1.05, M_PI * 1.95);
    cairo_close_path(cr);
    Finish(cr, cap);
    Circle(cr, 50, 14, 7);
    Finish(cr, capTrim);
    Source(cr, kInk);
    Circle(cr, 38, 58, 5);
    Circle(cr, 62, 58, 5);
    cairo_fill(cr);
    Source(cr, kWhite);
    Circle(cr, 39.5, 56.5, 1.8);
    Circle(cr, 63.5, 56.5, 1.8);
    cairo_fill(cr);
    Source(cr, kCoral.WithAlpha(0.6f));
    Circle(cr, 28, 68, 6);
    Circle(cr, 72, 68, 6);
    cairo_fill(cr);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Source(cr, kInk);
    cairo_arc(cr, 50, 70, 8, M_PI * 0.15, M_PI * 0.85);
    cairo_stroke(cr);
}

/// A skin's baby from the chest up, in the colours its model wears: suit and star, skin, the curl, eye colour. The
/// costume adds its hood and spikes round the face.
void PaintSkinPortrait(cairo_t* cr, const BabyLook& look, bool costume) {
    constexpr Color kCostumeGreen = Color::Hex(0x7ED45F);
    // The romper's shoulders, with the star on the chest. They end on a round inside the picture, inked like every
    // other edge, rather than cut flat by its bottom: in a round frame the bust sits like a locket.
    constexpr double kRound = 47;
    constexpr double kInkWidth = 5;
    constexpr double kShouldersY = 90;
    // Called twice, for the fill and for the clip. It is an ellipse reaching 40.6 to either side
    // of 50 and 28 up from 90, so the top of the shoulders is at 62.
    const auto shoulders = [cr] {
        cairo_save(cr);
        cairo_translate(cr, 50, kShouldersY);
        cairo_scale(cr, 1.45, 1);
        Circle(cr, 0, 0, 28);
        cairo_restore(cr);
    };
    cairo_save(cr);
    // Keeps the suit within 47 + 2.5 = 49.5 of the centre, the outer edge of the ink line drawn
    // below, and so half a unit inside the picture.
    Circle(cr, 50, 50, kRound + kInkWidth / 2);
    cairo_clip(cr);
    shoulders();
    Finish(cr, look.suit, kInkWidth);
    shoulders();
    // A second clip narrows the first: the ring at 47 is drawn only where the suit is, so the bust
    // gets a rounded foot and the empty picture beside it no circle. The restore below lifts both
    // clips before the star and the head.
    cairo_clip(cr);
    Circle(cr, 50, 50, kRound);
    cairo_set_line_width(cr, kInkWidth);
    Source(cr, kInk);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
        // Starts at the top and steps by 36 degrees, alternating the long and the short radius:
        // ten points give a five-pointed star with its tip at y 74. The Star icon is made the same
        // way.
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 ? 4.5 : 10;
        cairo_line_to(cr, 50 + r * std::cos(a), 84 + r * std::sin(a));
    }
    cairo_close_path(cr);
    Finish(cr, Color::Hex(0xFFF3B0), 2.5f);

    // The head a little smaller, shrunk toward a point above its middle, so that the shoulders show under it within
    // the round and the costume's spikes keep their tips inside the picture.
    constexpr double kCrown = 22;
    constexpr double kHeadScale = 0.84;
    cairo_save(cr);
    // Moves the fixed point to the origin, scales and moves back, so y becomes 22 + 0.84 x (y -
    // 22). A costume spike with its tip at -2.4 lands at about 1.5, inside the picture, and the
    // ink lines thin by the same factor.
    cairo_translate(cr, 50, kCrown);
    cairo_scale(cr, kHeadScale, kHeadScale);
    cairo_translate(cr, -50, -kCrown);
    if (costume) {
        for (int i = 0; i < 4; ++i) {
            // Four spikes between 1.15 and about 1.85 of pi, an arc over the head. Their base
            // corners lie 8 to either side at radius 40, some 40.8 from the centre, so the hood of
            // 41 drawn next covers them and only the tips stand out.
            const double a = M_PI * (1.15 + 0.233 * i);
            const double bx = 50 + 40 * std::cos(a), by = 48 + 40 * std::sin(a);
            cairo_move_to(cr, bx + 8 * std::sin(a), by - 8 * std::cos(a));
            cairo_line_to(cr, 50 + 54 * std::cos(a), 48 + 54 * std::sin(a));
            cairo_line_to(cr, bx - 8 * std::sin(a), by + 8 * std::cos(a));
            cairo_close_path(cr);
            Finish(cr, kYellow, 3.5f);
        }
        Circle(cr, 50, 48, 41);
        Finish(cr, kCostumeGreen);
    }
    // Ears, then the head.
    Circle(cr, 17, 52, 8);
    Circle(cr, 83, 52, 8);
    if (!costume) Finish(cr, look.skin, 4);
    // With the costume on, the ears have been added to the path but not drawn; clearing it drops
    // them, and without this they would be filled along with the head.
    cairo_new_path(cr);
    Circle(cr, 50, 50, costume ? 31 : 33);
    Finish(cr, look.skin);
    if (!costume) {
        // The curl on the crown.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, 6);
        Source(cr, look.hair);
        cairo_arc(cr, 50, 14, 7, M_PI * 0.9, M_PI * 2.6);
        cairo_stroke(cr);
    }
    for (const double side : {-1.0, 1.0}) {
        const double x = 50 + side * 12;
        cairo_save(cr);
        cairo_translate(cr, x, 52);
        cairo_scale(cr, 0.85, 1);
        Circle(cr, 0, 0, 8.5);
        cairo_restore(cr);
        Source(cr, kInk);
        cairo_fill(cr);
        Circle(cr, x, 54.5, 5);
        Source(cr, look.eyes);
        cairo_fill(cr);
        Circle(cr, x, 54.5, 2.6);
        Source(cr, kInk);
        cairo_fill(cr);
        Circle(cr, x + 2.4, 48.5, 2.6);
        Circle(cr, x - 2.4, 57, 1.2);
        Source(cr, kWhite);
        cairo_fill(cr);
        // Brows in the hair's colour.
        cairo_set_line_width(cr, 2.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        Source(cr, look.hair);
        cairo_arc(cr, x, 44, 7, M_PI * 1.25, M_PI * 1.75);
        cairo_stroke(cr);
    }
    Source(cr, kCoral.WithAlpha(0.55f));
    Circle(cr, 29, 64, 6);
    Circle(cr, 71, 64, 6);
    cairo_fill(cr);
    // An open smile with a tongue.
    cairo_move_to(cr, 42, 66);
    cairo_curve_to(cr, 44, 77, 56, 77, 58, 66);
    cairo_close_path(cr);
    Source(cr, Color::Hex(0x8A2442));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2);
    Source(cr, kInk);
    cairo_stroke(cr);
    Circle(cr, 50, 72.5, 3.2);
    Source(cr, Color::Hex(0xFF7D8C));
    cairo_fill(cr);
}

/// A fat arrow springing up off two dashes of the ground.
void PaintJump(cairo_t* cr) {
    cairo_move_to(cr, 50, 6);
    cairo_line_to(cr, 88, 46);
    cairo_line_to(cr, 65, 46);
    cairo_line_to(cr, 65, 70);
    cairo_line_to(cr, 35, 70);
    cairo_line_to(cr, 35, 46);
    cairo_line_to(cr, 12, 46);
    cairo_close_path(cr);
    Finish(cr, kCream);
    RoundRect(cr, 30, 79, 40, 8, 4);
    Finish(cr, kCream, 4);
    RoundRect(cr, 40, 91, 20, 7, 3.5);
    Finish(cr, kCream, 4);
}

/// A ball going round its own arrow: the tumble that dodges.
void PaintRoll(cairo_t* cr) {
    constexpr double kCentre = 52;
    constexpr double kOuter = 40;
    constexpr double kInner = 25;
    constexpr double kFrom = -0.2 * M_PI;
    constexpr double kTo = 1.3 * M_PI;
    const auto at = [](double radius, double angle, double& x, double& y) {
        x = kCentre + radius * std::cos(angle);
        y = kCentre + radius * std::sin(angle);
    };
    double x = 0;
    double y = 0;
    cairo_new_path(cr);
    // The arrow is one closed outline: along the ring at 40 for one and a half pi, out to 49 for
    // the head's corner, on to the tip 0.55 radians further at the middle radius of 32.5, in to
    // 16, and back along 25. The path is cleared first, as cairo_arc would otherwise draw a line
    // from a point left over.
    cairo_arc(cr, kCentre, kCentre, kOuter, kFrom, kTo);
    at(kOuter + 9, kTo, x, y);
    cairo_line_to(cr, x, y);
    at((kOuter + kInner) / 2, kTo + 0.55, x, y);
    cairo_line_to(cr, x, y);
    at(kInner - 9, kTo, x, y);
    cairo_line_to(cr, x, y);
    // Has to run backwards: a plain cairo_arc would go on clockwise from 1.3 to 1.8 of pi, through
    // the gap, instead of back along the ring.
    cairo_arc_negative(cr, kCentre, kCentre, kInner, kTo, kFrom);
    cairo_close_path(cr);
    Finish(cr, kCream);
    Circle(cr, kCentre, kCentre, 12);
    Finish(cr, kYellow, 4);
    Sheen(cr, kCentre - 4, kCentre - 4, 3.5);
}

/// A pellet standing in two arrows that chase each other round it: the magazine filled again. Two heads, where the
/// roll's ring has one, so the two buttons do not read alike.
void PaintReload(cairo_t* cr) {
    constexpr double kCentre = 50;
    constexpr double kOuter = 44;
    constexpr double kInner = 31;
    constexpr double kHead = 9;
    constexpr double kSweep = 0.72 * M_PI;
    // The two start half a turn apart. Each arc covers 0.72 of pi, which leaves 0.88 radians
    // before the other begins; the tip takes 0.5 of them and 0.38 stay as a gap.
    for (const double from : {-0.95 * M_PI, 0.05 * M_PI}) {
        const double to = from + kSweep;
        const double mid = (kOuter + kInner) / 2;
        cairo_new_path(cr);
        cairo_arc(cr, kCentre, kCentre, kOuter, from, to);
        cairo_line_to(cr, kCentre + (kOuter + kHead) * std::cos(to), kCentre + (kOuter + kHead) * std::sin(to));
        cairo_line_to(cr, kCentre + mid * std::cos(to + 0.5), kCentre + mid * std::sin(to + 0.5));
        cairo_line_to(cr, kCentre + (kInner - kHead) * std::cos(to), kCentre + (kInner - kHead) * std::sin(to));
        cairo_arc_negative(cr, kCentre, kCentre, kInner, to, from);
        cairo_close_path(cr);
        Finish(cr, kCream);
    }
    cairo_new_path(cr);
    cairo_arc(cr, kCentre, 38, 10, M_PI, 2 * M_PI);
    cairo_line_to(cr, kCentre + 10, 66);
    cairo_line_to(cr, kCentre - 10, 66);
    cairo_close_path(cr);
    Finish(cr, kYellow, 4);
    Sheen(cr, kCentre - 4, 36, 3);
}

/// A fat arrow up or down beside the box, in the corner the lid leaves free.
void PaintBoxArrow(cairo_t* cr, bool up) {
    constexpr double kX = 20;
    // The two arrows are mirror images about y 25: tip and base swap 6 and 44, and the shoulder
    // goes from 22 to 28. The half widths, 15 at the head and 6 at the shaft, stay the same.
    const double tip = up ? 6 : 44;
    const double base = up ? 44 : 6;
    const double shoulder = up ? 22 : 28;
    cairo_new_path(cr);
    cairo_move_to(cr, kX, tip);
    cairo_line_to(cr, kX + 15, shoulder);
    cairo_line_to(cr, kX + 6, shoulder);
    cairo_line_to(cr, kX + 6, base);
    cairo_line_to(cr, kX - 6, base);
    cairo_line_to(cr, kX - 6, shoulder);
    cairo_line_to(cr, kX - 15, shoulder);
    cairo_close_path(cr);
    Finish(cr, kMint, 4);
}

/// The toy chest a baby hides in: its lid up or down, a baby's head going in or popping out, and an arrow that
/// says which way the tap goes.
void PaintHideBox(cairo_t* cr, Icon state) {
    // BoxOpen shows an empty chest with the lid up and BoxClose one with the lid down; BoxHideIn
    // and BoxPushOut have the lid up and a head. The arrow points up for BoxOpen and BoxPushOut
    // and down for the other two.
    const bool lidUp = state != Icon::BoxClose;
    if (state == Icon::BoxHideIn || state == Icon::BoxPushOut) {
        // The head is drawn before the chest, so the chest covers what lies below 54. Going in,
        // the head spans 33 to 67 and its lower part is hidden; popping out, it spans 13 to 47 and
        // is seen whole.
        const double y = state == Icon::BoxHideIn ? 50 : 30;
        Circle(cr, 52, y, 17);
        Finish(cr, kSkinTone, 4);
        Source(cr, kInk);
        Circle(cr, 46, y - 1, 2.8);
        Circle(cr, 58, y - 1, 2.8);
        cairo_fill(cr);
    }
    RoundRect(cr, 24, 54, 68, 40, 8);
    Finish(cr, kHoney);
    RoundRect(cr, 24, 66, 68, 9, 3);
    Finish(cr, kYellow, 3);
    if (lidUp) {
        // Hinged at the back right and thrown up, leaning over the open chest.
        cairo_save(cr);
        cairo_translate(cr, 88, 54);
        // The origin is the hinge, near the lid's back right corner, so a turn of 1.2 radians,
        // about 69 degrees, swings the far end from 46 left of it up to about (71, 11).
        cairo_rotate(cr, 1.2);
        RoundRect(cr, -46, -12, 46, 13, 5);
        cairo_restore(cr);
        Finish(cr, kCoral, 4);
    } else {
        RoundRect(cr, 20, 44, 76, 14, 6);
        Finish(cr, kCoral, 4);
    }
    PaintBoxArrow(cr, state == Icon::BoxOpen || state == Icon::BoxPushOut);
}

/// A toy block with a baby's eyes peeking out of it, and the sparkle of the change.
void PaintDisguise(cairo_t* cr) {
    RoundRect(cr, 14, 30, 62, 62, 12);
    Finish(cr, kYellow);
    RoundRect(cr, 24, 40, 42, 42, 8);
    Finish(cr, kHoney, 3);
    for (const double x : {36.0, 55.0}) {
        cairo_save(cr);
        cairo_translate(cr, x, 60);
        cairo_scale(cr, 0.8, 1);
        Circle(cr, 0, 0, 9);
        cairo_restore(cr);
        Finish(cr, kWhite, 3);
        Source(cr, kInk);
        Circle(cr, x + 2, 62, 4.5);
        cairo_fill(cr);
    }
    // A four-pointed twinkle off the block's corner.
    cairo_new_path(cr);
    for (int i = 0; i < 8; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 4;
        const double r = i % 2 ? 5 : 18;
        cairo_line_to(cr, 78 + r * std::cos(a), 22 + r * std::sin(a));
    }
    cairo_close_path(cr);
    Finish(cr, kCream, 4);
}

/// A hand with its finger down on the glass, and the ring of the touch round the tip.
void PaintFinger(cairo_t* cr) {
    cairo_set_line_width(cr, 4);
    Source(cr, kCream);
    cairo_arc(cr, 38, 14, 12, M_PI * 0.9, M_PI * 2.1);
    cairo_stroke(cr);
    Source(cr, kCream.WithAlpha(0.6f));
    cairo_arc(cr, 38, 14, 20, M_PI * 0.95, M_PI * 2.05);
    cairo_stroke(cr);
    RoundRect(cr, 22, 48, 62, 46, 16);
    Finish(cr, kSkinTone);
    // The thumb tucked in low on the pointing side, the index finger up beside it.
    RoundRect(cr, 10, 60, 22, 26, 11);
    Finish(cr, kSkinTone);
    RoundRect(cr, 29, 12, 19, 56, 9.5);
    Finish(cr, kSkinTone);
    // The three folded fingers' knuckles.
    cairo_set_line_width(cr, 3.5);
    Source(cr, kInk);
    for (const double x : {58.0, 68.0, 77.0}) {
        cairo_move_to(cr, x, 52);
        cairo_line_to(cr, x, 62);
    }
    cairo_stroke(cr);
}

/// A ladder up and the chute curling down from it.
void PaintSlide(cairo_t* cr) {
    for (const double x : {14.0, 30.0}) {
        RoundRect(cr, x, 16, 7, 78, 3.5);
        Finish(cr, kCoral, 4);
    }
    for (const double y : {32.0, 52.0, 72.0}) {
        RoundRect(cr, 16, y, 18, 6, 3);
        Finish(cr, kCoral, 3);
    }
    cairo_move_to(cr, 30, 14);
    cairo_curve_to(cr, 62, 14, 60, 74, 94, 76);
    cairo_line_to(cr, 94, 92);
    cairo_curve_to(cr, 50, 92, 50, 32, 30, 30);
    cairo_close_path(cr);
    Finish(cr, kYellow);
}

/// A toy engine with its cab, chimney and two wheels.
void PaintTrain(cairo_t* cr) {
    RoundRect(cr, 20, 22, 14, 22, 4);
    Finish(cr, kInk.WithAlpha(0.8f), 4);
    RoundRect(cr, 52, 18, 34, 40, 6);
    Finish(cr, kSky);
    RoundRect(cr, 60, 26, 18, 16, 3);
    Finish(cr, kCream, 3);
    RoundRect(cr, 10, 40, 78, 34, 8);
    Finish(cr, kCoral);
    for (const double x : {28.0, 68.0}) {
        Circle(cr, x, 80, 12);
        Finish(cr, kYellow);
        Circle(cr, x, 80, 4);
        Finish(cr, kInk, 2);
    }
}

/// The big wheel on its stand, gondolas round the rim.
void PaintBigWheel(cairo_t* cr) {
    constexpr double kX = 50;
    constexpr double kY = 44;
    constexpr double kRim = 34;
    // The stand is stroked twice along the same lines, ink 8 wide and then cream 4 wide, which
    // leaves an ink edge of 2. cairo_stroke clears the path, hence the repeated moves.
    cairo_set_line_width(cr, 8);
    Source(cr, kInk);
    cairo_move_to(cr, 24, 94);
    cairo_line_to(cr, kX, kY);
    cairo_line_to(cr, 76, 94);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 4);
    Source(cr, kCream);
    cairo_move_to(cr, 24, 94);
    cairo_line_to(cr, kX, kY);
    cairo_line_to(cr, 76, 94);
    cairo_stroke(cr);
    Circle(cr, kX, kY, kRim);
    Circle(cr, kX, kY, kRim - 7);
    // Even-odd turns the two circles, 34 and 27, into a ring 7 wide with the stand showing through
    // the middle. The rule is set back before the gondolas are drawn.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    Finish(cr, kCream, 4);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    const Color cars[] = {kCoral, kMint, kYellow};
    for (int i = 0; i < 6; ++i) {
        // Six gondolas 60 degrees apart; starting at 30 puts one at the very top and one at the
        // foot. With three colours used twice, opposite gondolas match.
        const double a = i * M_PI / 3 + M_PI / 6;
        const double x = kX + kRim * std::cos(a);
        const double y = kY + kRim * std::sin(a);
        RoundRect(cr, x - 8, y - 5, 16, 14, 4);
        Finish(cr, cars[i % 3], 3);
    }
    Circle(cr, kX, kY, 7);
    Finish(cr, kHoney, 3);
}

/// A ball springing off a trampoline's bed.
void PaintBounce(cairo_t* cr) {
    cairo_set_line_width(cr, 7);
    Source(cr, kInk);
    for (const double x : {22.0, 78.0}) {
        cairo_move_to(cr, x, 70);
        cairo_line_to(cr, x + (x < 50 ? -6 : 6), 94);
    }
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, 50, 68);
    cairo_scale(cr, 1, 0.3);
    Circle(cr, 0, 0, 42);
    cairo_restore(cr);
    Finish(cr, kSky);
    Circle(cr, 50, 28, 14);
    Finish(cr, kYellow);
    Sheen(cr, 45, 23, 4);
    cairo_set_line_width(cr, 4);
    Source(cr, kCream);
    for (const double side : {-1.0, 1.0}) {
        cairo_move_to(cr, 50 + side * 22, 22);
        cairo_line_to(cr, 50 + side * 30, 16);
        cairo_move_to(cr, 50 + side * 24, 34);
        cairo_line_to(cr, 50 + side * 33, 34);
    }
    cairo_stroke(cr);
}

/// A closed chest in coral, so that it stands out on a honey button: a domed lid over a box, yellow bands round
/// both and a lock with a keyhole where they meet.
void PaintChest(cairo_t* cr) {
    RoundRect(cr, 12, 46, 76, 44, 8);
    Finish(cr, kCoral);
    cairo_move_to(cr, 12, 50);
    cairo_line_to(cr, 12, 36);
    cairo_curve_to(cr, 12, 10, 88, 10, 88, 36);
    cairo_line_to(cr, 88, 50);
    cairo_close_path(cr);
    Finish(cr, kCoral);
    for (const double x : {22.0, 70.0}) {
        RoundRect(cr, x, 18, 8, 72, 3);
        Finish(cr, kYellow, 3);
    }
    RoundRect(cr, 38, 38, 24, 26, 6);
    Finish(cr, kYellow, 4);
    Source(cr, kInk);
    Circle(cr, 50, 48, 4);
    cairo_fill(cr);
    cairo_move_to(cr, 50, 48);
    cairo_line_to(cr, 50, 57);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    Sheen(cr, 32, 26, 7);
}

void PaintIcon(cairo_t* cr, Icon icon) {
    // Set for the whole icon, since cairo starts with cut-off ends; it shows where a case strokes
    // an open line, as with the clock's hands.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The switch has no default, so an Icon without a case would pass it and draw nothing.
    switch (icon) {
        case Icon::KeyLit: PaintKey(cr, kYellow); break;
        case Icon::KeyUnlit: PaintKey(cr, kInk.WithAlpha(0.35f)); break;
        case Icon::Baby: PaintBabyFace(cr, kMint, kCream); break;
        case Icon::Sprint:
            cairo_move_to(cr, 58, 6);
            cairo_line_to(cr, 24, 56);
            cairo_line_to(cr, 48, 56);
            cairo_line_to(cr, 40, 94);
            cairo_line_to(cr, 78, 40);
            cairo_line_to(cr, 54, 40);
            cairo_close_path(cr);
            Finish(cr, kYellow);
            break;
        case Icon::Eye:
            cairo_move_to(cr, 6, 50);
            cairo_curve_to(cr, 30, 14, 70, 14, 94, 50);
            cairo_curve_to(cr, 70, 86, 30, 86, 6, 50);
            cairo_close_path(cr);
            Finish(cr, kCream);
            Circle(cr, 50, 50, 18);
            Finish(cr, kSky);
            Source(cr, kInk);
            Circle(cr, 50, 50, 8);
            cairo_fill(cr);
            Sheen(cr, 44, 44, 4);
            break;
        case Icon::Invisible:
            cairo_move_to(cr, 18, 90);
            cairo_line_to(cr, 18, 46);
            cairo_arc(cr, 50, 46, 32, M_PI, 2 * M_PI);
            cairo_line_to(cr, 82, 90);
            // The hem runs back from right to left in four teeth: the first goes up to (74, 80)
            // and down to (66, 90), and the last ends on (18, 90), where the outline began.
            for (int i = 0; i < 4; ++i) {
                cairo_line_to(cr, 74 - 16 * i, 80);
                cairo_line_to(cr, 66 - 16 * i, 90);
            }
            cairo_close_path(cr);
            Finish(cr, kLilac.WithAlpha(0.9f));
            Source(cr, kInk);
            Circle(cr, 40, 46, 5);
            Circle(cr, 60, 46, 5);
            cairo_fill(cr);
            break;
        case Icon::Gear:
            // The eight teeth gather in one path with the disc: turned by 45 degrees each, they
            // reach from 26 to 46 out, and the disc of 32 overlaps their feet, so no gap is left
            // between them.
            for (int i = 0; i < 8; ++i) {
                const double a = i * M_PI / 4;
                cairo_save(cr);
                cairo_translate(cr, 50, 50);
                cairo_rotate(cr, a);
                RoundRect(cr, -9, -46, 18, 20, 4);
                cairo_restore(cr);
            }
            Circle(cr, 50, 50, 32);
            Finish(cr, kCream);
            Circle(cr, 50, 50, 12);
            Finish(cr, kMint);
            break;
        case Icon::Home:
            cairo_move_to(cr, 50, 10);
            cairo_line_to(cr, 92, 48);
            cairo_line_to(cr, 80, 48);
            cairo_line_to(cr, 80, 90);
            cairo_line_to(cr, 20, 90);
            cairo_line_to(cr, 20, 48);
            cairo_line_to(cr, 8, 48);
            cairo_close_path(cr);
            Finish(cr, kCream);
            RoundRect(cr, 40, 60, 20, 30, 4);
            Finish(cr, kHoney);
            break;
        case Icon::Play:
            cairo_move_to(cr, 28, 14);
            cairo_line_to(cr, 84, 50);
            cairo_line_to(cr, 28, 86);
            cairo_close_path(cr);
            Finish(cr, kCream);
            break;
        case Icon::Pause:
            RoundRect(cr, 22, 14, 20, 72, 6);
            RoundRect(cr, 58, 14, 20, 72, 6);
            Finish(cr, kCream);
            break;
        case Icon::Star:
            for (int i = 0; i < 10; ++i) {
                // No move comes first: in an empty path cairo_line_to starts one at its point. The
                // centre is at 54, not 50, because a star's lower tips reach less far than its top
                // one: it spans 8 to about 91.
                const double a = -M_PI / 2 + i * M_PI / 5;
                const double r = i % 2 ? 20 : 46;
                cairo_line_to(cr, 50 + r * std::cos(a), 54 + r * std::sin(a));
            }
            cairo_close_path(cr);
            Finish(cr, kYellow, 6);
            Sheen(cr, 40, 40, 8);
            break;
        case Icon::Shirt:
            cairo_move_to(cr, 34, 12);
            cairo_curve_to(cr, 40, 24, 60, 24, 66, 12);
            cairo_line_to(cr, 94, 30);
            cairo_line_to(cr, 82, 48);
            cairo_line_to(cr, 74, 42);
            cairo_line_to(cr, 74, 90);
            cairo_line_to(cr, 26, 90);
            cairo_line_to(cr, 26, 42);
            cairo_line_to(cr, 18, 48);
            cairo_line_to(cr, 6, 30);
            cairo_close_path(cr);
            Finish(cr, kCoral);
            break;
        case Icon::Wheel: {
            const Color slices[] = {kCoral, kYellow, kMint, kSky};
            // Eight slices of 45 degrees in four colours, so opposite slices match and neighbours
            // differ, also where the last meets the first. The ring drawn after them covers their
            // thinner rims at the edge.
            for (int i = 0; i < 8; ++i) {
                cairo_move_to(cr, 50, 50);
                cairo_arc(cr, 50, 50, 42, i * M_PI / 4, (i + 1) * M_PI / 4);
                cairo_close_path(cr);
                Finish(cr, slices[i % 4], 3);
            }
            Circle(cr, 50, 50, 42);
            cairo_set_line_width(cr, 6);
            Source(cr, kInk);
            cairo_stroke(cr);
            Circle(cr, 50, 50, 9);
            Finish(cr, kCream);
            break;
        }
        case Icon::Clock:
            Circle(cr, 50, 52, 40);
            Finish(cr, kCream, 6);
            cairo_set_line_width(cr, 7);
            Source(cr, kInk);
            cairo_move_to(cr, 50, 52);
            cairo_line_to(cr, 50, 26);
            cairo_move_to(cr, 50, 52);
            cairo_line_to(cr, 68, 60);
            cairo_stroke(cr);
            break;
        case Icon::Cross:
            cairo_move_to(cr, 20, 20);
            cairo_line_to(cr, 80, 80);
            cairo_move_to(cr, 80, 20);
            cairo_line_to(cr, 20, 80);
            InkedStroke(cr, 22, 12, kCoral);
            break;
        case Icon::NoSignal: {
            // Three waves over a dot, as a phone shows its signal, and a coral stroke through them.
            constexpr double kMiddle = 50, kFoot = 80;
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            for (const double radius : {20.0, 38.0, 56.0}) {
                // Starts each wave afresh; without it cairo would join the end of one arc to the
                // start of the next with a line, and the stroke would show it.
                cairo_new_sub_path(cr);
                cairo_arc(cr, kMiddle, kFoot, radius, -2.4, -0.74);
            }
            InkedStroke(cr, 16, 8, kSky);
            Circle(cr, kMiddle, kFoot, 8);
            Finish(cr, kSky, 4);
            cairo_move_to(cr, 18, 20);
            cairo_line_to(cr, 82, 88);
            InkedStroke(cr, 20, 10, kCoral);
            break;
        }
        case Icon::Glow: {
            // Fades from nearly opaque in the middle to nothing at 50, where the circle ends, so
            // no edge shows and no rim is drawn. cairo_set_source takes its own reference, so the
            // one held here is released once the circle is filled.
            cairo_pattern_t* glow = cairo_pattern_create_radial(50, 50, 0, 50, 50, 50);
            cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.7, 0.95);
            cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.85, 0.4, 0);
            cairo_set_source(cr, glow);
            Circle(cr, 50, 50, 50);
            cairo_fill(cr);
            cairo_pattern_destroy(glow);
            break;
        }
        case Icon::Coin:
            Circle(cr, 50, 50, 42);
            Finish(cr, kYellow, 6);
            Circle(cr, 50, 50, 28);
            cairo_set_line_width(cr, 5);
            Source(cr, kHoney);
            cairo_stroke(cr);
            Sheen(cr, 36, 34, 9);
            break;
        case Icon::Damage:
            // A burst.
            for (int i = 0; i < 16; ++i) {
                const double a = -M_PI / 2 + i * M_PI / 8;
                const double r = i % 2 ? 26 : 46;
                cairo_line_to(cr, 50 + r * std::cos(a), 52 + r * std::sin(a));
            }
            cairo_close_path(cr);
            Finish(cr, kCoral, 6);
            Circle(cr, 50, 52, 14);
            Finish(cr, kYellow, 4);
            break;
        case Icon::Mag:
            // Three pellets side by side.
            for (int i = 0; i < 3; ++i) {
                const double x = 20 + i * 24;
                cairo_new_sub_path(cr);
                cairo_arc(cr, x + 10, 30, 10, M_PI, 2 * M_PI);
                cairo_line_to(cr, x + 20, 86);
                cairo_line_to(cr, x, 86);
                cairo_close_path(cr);
                Finish(cr, kYellow, 4);
            }
            break;
        case Icon::Count:
            // A stack of two boxes.
            RoundRect(cr, 14, 52, 72, 38, 6);
            Finish(cr, kHoney);
            RoundRect(cr, 26, 14, 48, 38, 6);
            Finish(cr, kMint);
            break;
        case Icon::Level:
            // An arrow up.
            cairo_move_to(cr, 50, 8);
            cairo_line_to(cr, 90, 50);
            cairo_line_to(cr, 66, 50);
            cairo_line_to(cr, 66, 92);
            cairo_line_to(cr, 34, 92);
            cairo_line_to(cr, 34, 50);
            cairo_line_to(cr, 10, 50);
            cairo_close_path(cr);
            Finish(cr, kMint, 6);
            break;
        case Icon::Bag:
            // A backpack with a flap.
            RoundRect(cr, 36, 8, 28, 22, 10);
            cairo_set_line_width(cr, 7);
            Source(cr, kInk);
            cairo_stroke(cr);
            RoundRect(cr, 18, 22, 64, 72, 18);
            Finish(cr, kHoney);
            RoundRect(cr, 18, 22, 64, 32, 16);
            Finish(cr, kCoral);
            RoundRect(cr, 32, 62, 36, 22, 6);
            Finish(cr, kYellow, 4);
            break;
        case Icon::Cart: {
            // A shop: a striped awning with a scalloped edge over a counter that shows a coin. The stripes stay
            // clear of coral, the colour of the button it sits on, or the awning reads as a house's roof.
            RoundRect(cr, 16, 44, 68, 48, 6);
            Finish(cr, kCream);
            Circle(cr, 50, 72, 13);
            Finish(cr, kYellow, 4);
            constexpr int kStripes = 4;
            for (int i = 0; i < kStripes; ++i) {
                // The awning flares: the stripes are 16 wide along the top, from 18 to 82, and 21
                // along the edge, from 8 to 92. The second stripe, for example, runs from 34 to 50
                // above and from 29 to 50 below.
                const double top = 18 + i * 16.0;
                const double bottom = 8 + i * 21.0;
                cairo_move_to(cr, top, 12);
                cairo_line_to(cr, top + 16, 12);
                cairo_line_to(cr, bottom + 21, 44);
                // From 0 to pi is the lower half of the circle, right to left, and 10.5 is half a
                // stripe, so the scallop ends where the closing line starts.
                cairo_arc(cr, bottom + 10.5, 44, 10.5, 0, M_PI);
                cairo_close_path(cr);
                Finish(cr, i % 2 == 0 ? kYellow : kCream, 4);
            }
            break;
        }
        case Icon::Music:
            // Two quavers joined by a beam.
            cairo_move_to(cr, 34, 74);
            cairo_line_to(cr, 34, 20);
            cairo_line_to(cr, 80, 10);
            cairo_line_to(cr, 80, 64);
            cairo_set_line_width(cr, 8);
            Source(cr, kInk);
            cairo_stroke(cr);
            // The heads reach 37 and 83 across and so cover the feet of the stems at 34 and 80.
            Circle(cr, 24, 76, 13);
            Circle(cr, 70, 66, 13);
            Finish(cr, kYellow);
            break;
        case Icon::Sound:
            // A speaker with two waves.
            cairo_move_to(cr, 12, 38);
            cairo_line_to(cr, 30, 38);
            cairo_line_to(cr, 52, 18);
            cairo_line_to(cr, 52, 82);
            cairo_line_to(cr, 30, 62);
            cairo_line_to(cr, 12, 62);
            cairo_close_path(cr);
            Finish(cr, kCream);
            cairo_set_line_width(cr, 7);
            Source(cr, kInk);
            // Each wave is stroked on its own, so that no line joins the first arc's end to the
            // second one's start.
            cairo_arc(cr, 54, 50, 16, -M_PI / 4, M_PI / 4);
            cairo_stroke(cr);
            cairo_arc(cr, 54, 50, 32, -M_PI / 4, M_PI / 4);
            cairo_stroke(cr);
            break;
        case Icon::Shake:
            // A phone between buzz marks.
            RoundRect(cr, 32, 10, 36, 80, 8);
            Finish(cr, kCream);
            RoundRect(cr, 38, 20, 24, 52, 3);
            Finish(cr, kMint, 3);
            cairo_set_line_width(cr, 6);
            Source(cr, kInk);
            for (const double side : {-1.0, 1.0}) {
                const double x = 50 + side * 30;
                cairo_move_to(cr, x, 30);
                cairo_line_to(cr, x + side * 6, 40);
                cairo_line_to(cr, x, 50);
                cairo_line_to(cr, x + side * 6, 60);
                cairo_line_to(cr, x, 70);
                cairo_stroke(cr);
            }
            break;
        case Icon::Jump: PaintJump(cr); break;
        case Icon::Roll: PaintRoll(cr); break;
        case Icon::Reload: PaintReload(cr); break;
        case Icon::Disguise: PaintDisguise(cr); break;
        case Icon::Finger: PaintFinger(cr); break;
        case Icon::Slide: PaintSlide(cr); break;
        case Icon::Train: PaintTrain(cr); break;
        case Icon::BigWheel: PaintBigWheel(cr); break;
        case Icon::Bounce: PaintBounce(cr); break;
        case Icon::Chest: PaintChest(cr); break;
        case Icon::BoxOpen:
        case Icon::BoxClose:
        case Icon::BoxHideIn:
        case Icon::BoxPushOut: PaintHideBox(cr, icon); break;
        case Icon::Tick:
            // A check mark: an ink stroke under a mint one, with round ends.
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_move_to(cr, 20, 54);
            cairo_line_to(cr, 42, 76);
            cairo_line_to(cr, 82, 28);
            InkedStroke(cr, 22, 12, kMint);
            break;
        case Icon::Danger:
            cairo_move_to(cr, 50, 8);
            cairo_line_to(cr, 94, 88);
            cairo_line_to(cr, 6, 88);
            cairo_close_path(cr);
            // Rounds the triangle's corners. The join matters only when the rim is stroked, so it
            // can be set after the path is built.
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            Finish(cr, kCoral, 7);
            RoundRect(cr, 44, 32, 12, 32, 6);
            Source(cr, kCream);
            cairo_fill(cr);
            Circle(cr, 50, 76, 6.5);
            cairo_fill(cr);
            break;
        case Icon::Plus:
            // A plus in the check mark's strokes: cream over ink, with round ends.
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_move_to(cr, 50, 20);
            cairo_line_to(cr, 50, 80);
            cairo_move_to(cr, 20, 50);
            cairo_line_to(cr, 80, 50);
            InkedStroke(cr, 26, 14, kCream);
            break;
        case Icon::TargetClose:
            Circle(cr, 50, 50, 42);
            Finish(cr, kYellow);
            Circle(cr, 50, 50, 27);
            Finish(cr, kCoral);
            Circle(cr, 50, 50, 12);
            Finish(cr, kCream);
            break;
    }
}

// Picks the drawing by name. Any name but the first three gets the teddy, a misspelt one included,
// so a new toy needs its own branch before the last.
void PaintToy(cairo_t* cr, const std::string& name) {
    if (name == "toy-ball") {
        Circle(cr, 50, 52, 40);
        Finish(cr, kCoral);
        cairo_set_line_width(cr, 10);
        Source(cr, kYellow);
        cairo_arc(cr, 50, 52, 24, M_PI * 0.9, M_PI * 2.1);
        cairo_stroke(cr);
        Sheen(cr, 36, 32, 10);
    } else if (name == "toy-duck") {
        cairo_save(cr);
        cairo_translate(cr, 46, 66);
        cairo_scale(cr, 1.4, 1);
        Circle(cr, 0, 0, 26);
        cairo_restore(cr);
        Finish(cr, kYellow);
        Circle(cr, 62, 32, 18);
        Finish(cr, kYellow);
        cairo_move_to(cr, 76, 30);
        cairo_line_to(cr, 96, 36);
        cairo_line_to(cr, 76, 42);
        cairo_close_path(cr);
        Finish(cr, kHoney, 4);
        Source(cr, kInk);
        Circle(cr, 64, 28, 4);
        cairo_fill(cr);
    } else if (name == "toy-rocket") {
        cairo_move_to(cr, 50, 6);
        cairo_curve_to(cr, 72, 24, 70, 60, 64, 78);
        cairo_line_to(cr, 36, 78);
        cairo_curve_to(cr, 30, 60, 28, 24, 50, 6);
        cairo_close_path(cr);
        Finish(cr, kCream);
        cairo_move_to(cr, 36, 60);
        cairo_line_to(cr, 18, 86);
        cairo_line_to(cr, 38, 78);
        cairo_move_to(cr, 64, 60);
        cairo_line_to(cr, 82, 86);
        cairo_line_to(cr, 62, 78);
        Finish(cr, kCoral);
        Circle(cr, 50, 38, 10);
        Finish(cr, kSky);
        cairo_move_to(cr, 42, 80);
        cairo_line_to(cr, 50, 98);
        cairo_line_to(cr, 58, 80);
        cairo_close_path(cr);
        Finish(cr, kYellow, 3);
    } else {
        Circle(cr, 28, 24, 13);
        Circle(cr, 72, 24, 13);
        Finish(cr, kHoney);
        Circle(cr, 50, 44, 30);
        Finish(cr, kHoney);
        cairo_save(cr);
        cairo_translate(cr, 50, 82);
        cairo_scale(cr, 1.2, 0.7);
        Circle(cr, 0, 0, 22);
        cairo_restore(cr);
        Finish(cr, kHoney);
        Circle(cr, 50, 54, 11);
        Finish(cr, kCream, 3);
        Source(cr, kInk);
        Circle(cr, 39, 40, 4);
        Circle(cr, 61, 40, 4);
        Circle(cr, 50, 51, 4);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

Painter SkinPainter(int id) {
    // Ids start at 1 and table indexes at 0. Clamping first means that 0 or a negative id gives
    // the first skin and one past kSkinCount the last, so the variant stays between 0 and
    // kSkinCount - 1.
    const int variant = std::clamp(id, 1, Baby::kSkinCount) - 1;
    // The costume is worn over the first skin's body, as in play.
    const bool costume = variant == Baby::kCostumeVariant;
    const BabyLook look = Baby::Looks()[costume ? 0 : variant];
    return [look, costume](cairo_t* cr) { PaintSkinPortrait(cr, look, costume); };
}

// One lookup for the maps that Get, Skin and Toy each keep as a static. The painter is passed in
// ready but runs only when the key is missing, and a found sprite is returned whatever the name
// and painter say, so one key must stand for one picture.
template <class Key>
Sprite Cached(std::map<Key, Sprite>& cache, const Key& key, const std::string& name, const Painter& paint) {
    const auto found = cache.find(key);
    if (found != cache.end()) return found->second;
    return cache[key] = Draw(name, paint);
}

}  // namespace

Sprite Get(Icon icon) {
    static std::map<Icon, Sprite> cache;
    // Only the two keys get names of their own; the other icons share one. The cache goes by the
    // enum, so pictures are not mixed up, but a sprite's name tells lit from unlit and nothing
    // more.
    const std::string name = icon == Icon::KeyLit ? "key-lit" : icon == Icon::KeyUnlit ? "key-unlit" : "icon";
    return Cached(cache, icon, name, [icon](cairo_t* cr) { PaintIcon(cr, icon); });
}

Sprite Skin(int id) {
    static std::map<int, Sprite> cache;
    // The cache goes by the id as given, before clamping, so 0 and 1 are two entries with two
    // names and the same portrait.
    return Cached(cache, id, "skin-" + std::to_string(id), SkinPainter(id));
}

Image SkinPicture(int id) {
    // No cache here: each call paints anew and gives the caller an Image rather than a sprite. The
    // painter is the one Skin uses, so both show the same portrait.
    return CairoPaint::Paint(kPixels, kPixels, SkinPainter(id), kUnit);
}

Sprite ShadeFromBelow() {
    static const Sprite shade = Draw("shade", [](cairo_t* cr) {
        // The gradient runs from the foot, y 100, to the top, so the stop at 0.35 lies at y 65:
        // solid ink at the foot, 0.45 there and clear at the top. Halfway up it is down to about
        // 0.35.
        cairo_pattern_t* fade = cairo_pattern_create_linear(0, 100, 0, 0);
        cairo_pattern_add_color_stop_rgba(fade, 0, kInk.r, kInk.g, kInk.b, 1);
        cairo_pattern_add_color_stop_rgba(fade, 0.35, kInk.r, kInk.g, kInk.b, 0.45);
        cairo_pattern_add_color_stop_rgba(fade, 1, kInk.r, kInk.g, kInk.b, 0);
        cairo_rectangle(cr, 0, 0, 100, 100);
        cairo_set_source(cr, fade);
        cairo_fill(cr);
        cairo_pattern_destroy(fade);
    });
    return shade;
}

Sprite Toy(const char* name) {
    static std::map<std::string, Sprite> cache;
    // Builds a string from the pointer, so name must not be null. The lambda holds a copy of that
    // string rather than the caller's pointer.
    const std::string key = name;
    return Cached(cache, key, key, [key](cairo_t* cr) { PaintToy(cr, key); });
}

void DefineAll() {
    for (const char* toy : {"toy-ball", "toy-duck", "toy-rocket", "toy-teddy"}) ScreenSprites::Define(toy, Toy(toy));
    // Each portrait goes in under two names, the second call finding it in the cache. The count of
    // 8 is written here and again in FillTextures, apart from Baby::kSkinCount; ids above that
    // constant would repeat the last skin.
    for (int id = 1; id <= 8; ++id) {
        ScreenSprites::Define("skin-" + std::to_string(id), Skin(id));
        ScreenSprites::Define("skin-icon-" + std::to_string(id), Skin(id));
    }
    ScreenSprites::Define("icon_damage", Get(Icon::Damage));
    ScreenSprites::Define("icon_mag", Get(Icon::Mag));
    ScreenSprites::Define("icon_count", Get(Icon::Count));
    ScreenSprites::Define("icon_level", Get(Icon::Level));
}

void FillTextures(DataTexture& textures, DataTextureSkin* skins) {
    // The position carries the meaning here: unlit at 0, lit at 1.
    textures.ListIconSprKey = {Get(Icon::KeyUnlit), Get(Icon::KeyLit)};
    textures.IconCoin = Get(Icon::Coin);
    textures.IconCoinLuckyWheel = Get(Icon::Coin);
    if (!skins) return;
    // Cleared first, so that a second run does not append to the first. The list ends with eight
    // entries, a skin's picture standing at its id minus 1.
    skins->iconSkins.clear();
    for (int id = 1; id <= 8; ++id) skins->iconSkins.push_back(Skin(id));
}

}  // namespace ScreenIcons
