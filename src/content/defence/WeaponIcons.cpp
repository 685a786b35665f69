/*
 * Paints cartoon pictures of weapons, traps and towers with cairo and registers them as sprites by
 * name. One table maps each name to a function that draws on a square of 100 units, mostly from
 * shared helpers for guns, badges and stands. Shapes drawn later cover earlier ones, so the order
 * of calls inside a painter sets what lies in front. A painter's result becomes a texture wrapped
 * in a sprite. Listing the names, drawing one picture and registering them all read the same
 * table, so a new entry there reaches all three.
 */
#include "content/defence/WeaponIcons.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>

#include "combat/ui/WeaponSprites.h"
#include "content/models/Palette.h"
#include "content/textures/CairoPaint.h"
#include "engine/render/Image.h"

namespace WeaponIcons {
namespace {

/// Pictures are drawn on a square of this many pixels, in units of a 100 square.
constexpr int kPixels = 160;
// Pixels to a unit, 1.6 here, so a rim of 4 units comes to 6.4 pixels. The 100.0 matters: an
// integer division would give 1.
constexpr double kUnit = kPixels / 100.0;

constexpr Color kSky = Color::Hex(0x7CC4F0);
constexpr Color kPink = Color::Hex(0xFF9DB5);
constexpr Color kLilac = Color::Hex(0xB79CEB);
constexpr Color kWood = Color::Hex(0xD9945A);
constexpr Color kLeaf = Color::Hex(0x62CB6E);

using Painter = std::function<void(cairo_t*)>;
using CairoPaint::Circle;
using CairoPaint::RoundRect;
using CairoPaint::Source;

/// Fills the path in `color` with the ink rim of the screens' icons.
void Finish(cairo_t* cr, Color color, double outline = 4) {
    CairoPaint::FillAndRim(cr, color, Palette::kInk, outline);
}

// A half-transparent white bar, its corner radius half its height so that the ends are round. It
// gets no rim and has to follow the Finish of the shape it lies on, which would cover it.
void Shine(cairo_t* cr, double x, double y, double w) {
    Source(cr, kWhite.WithAlpha(0.5f));
    RoundRect(cr, x, y, w, 4, 2);
    cairo_fill(cr);
}

/// A toy gun seen from the side, pointing right: a body, `barrels` stacked barrels, a grip and maybe a scope.
struct GunShape {
    Color body;
    Color barrel;
    // Counted from x = 20, though the barrels are drawn from 50 on: a length of 70 ends them at 90
    // and leaves 40 to draw.
    double length;
    int barrels;
    bool scope;
    bool round;
};

/// Where a barrel may end at most: its muzzle then ends 4 short of the edge, clear of the rim's stroke.
constexpr double kLastMuzzle = 90;

// Draws from back to front: barrels, muzzle, grip, body, shine, scope. The body has to follow the
// barrels and the grip, as it hides the barrels' left ends at 50 and the grip's top at 52.
void Gun(cairo_t* cr, const GunShape& gun) {
    const double right = 20 + gun.length;
    // A long gun slides back so that its muzzle, 6 past the barrel's end, stays inside the picture's rim.
    cairo_save(cr);
    // A length of 78 puts the barrel's end at 98, so the whole gun moves 8 to the left and its
    // muzzle ends at 96. A length of 70 gives 90 and no shift, and the min with 0 keeps shorter
    // guns from sliding right.
    cairo_translate(cr, std::min(0.0, kLastMuzzle - right), 0);
    for (int k = 0; k < gun.barrels; ++k) {
        // Keeps the stack centred on y = 44 for any count: one barrel starts at 40, three start at
        // 31, 40 and 49. Steps of 9 leave a gap of 1 between barrels 8 high.
        const double y = 40 + k * 9 - (gun.barrels - 1) * 4.5;
        RoundRect(cr, 50, y, right - 50, 8, 4);
        Finish(cr, gun.barrel, 3);
    }
    // The muzzle grows with the stack and overlaps it by 4 above and below: 36 to 52 for one
    // barrel, 27 to 61 for three.
    RoundRect(cr, right - 4, 36 - (gun.barrels - 1) * 4.5, 10, 16 + (gun.barrels - 1) * 9, 4);
    Finish(cr, Palette::kYellow, 3);
    cairo_new_path(cr);
    cairo_move_to(cr, 30, 52);
    cairo_line_to(cr, 44, 52);
    cairo_line_to(cr, 38, 80);
    cairo_line_to(cr, 22, 80);
    cairo_close_path(cr);
    Finish(cr, gun.barrel);
    if (gun.round) {
        Circle(cr, 38, 44, 18);
    } else {
        RoundRect(cr, 14, 30, 48, 24, 10);
    }
    Finish(cr, gun.body);
    Shine(cr, 22, 34, 24);
    if (gun.scope) {
        RoundRect(cr, 30, 18, 34, 10, 5);
        Finish(cr, Palette::kMint, 3);
    }
    cairo_restore(cr);
}

/// A round badge of `color` with a picture of the trap or tower on it.
void Badge(cairo_t* cr, Color color) {
    Circle(cr, 50, 50, 44);
    Finish(cr, color, 5);
    Source(cr, kWhite.WithAlpha(0.35f));
    // This highlight stays within the disc: its middle is about 23.3 from the disc's, and with its
    // own radius it reaches 37.3 of the 44.
    Circle(cr, 38, 30, 14);
    cairo_fill(cr);
}

// The post ends at 68 and the foot starts at 66, so they overlap and show no gap. Towers call this
// before drawing their gun or arm, which then lies in front.
void Stand(cairo_t* cr, Color top) {
    RoundRect(cr, 24, 66, 52, 14, 6);
    Finish(cr, kSky);
    RoundRect(cr, 36, 52, 28, 16, 5);
    Finish(cr, top);
}

// Built on the first call and kept for the process, so references into it stay valid. The map is
// sorted by name, so loops over it do not follow the order written here.
const std::map<std::string, Painter>& Painters() {
    static const std::map<std::string, Painter> painters = {
        {"gun-pop-rifle",
         [](cairo_t* cr) {
             Gun(cr, {Palette::kCoral, Palette::kCream, 70, 1, false, false});
         }},
        {"gun-squirt-sniper",
         [](cairo_t* cr) {
             Gun(cr, {kLilac, Palette::kCream, 78, 1, true, false});
         }},
        {"gun-jelly-blaster",
         [](cairo_t* cr) {
             Gun(cr, {kPink, Palette::kMint, 62, 1, false, true});
         }},
        {"gun-bubble-wand",
         [](cairo_t* cr) {
             cairo_set_line_width(cr, 8);
             cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
             Source(cr, Palette::kInk);
             cairo_move_to(cr, 22, 84);
             // The stick ends about 15.6 from the middle of the ring, inside its radius of 18, and
             // shows through the ring's translucent fill, which is drawn after it.
             cairo_line_to(cr, 56, 46);
             cairo_stroke(cr);
             Circle(cr, 66, 34, 18);
             Finish(cr, Palette::kMint.WithAlpha(0.6f), 6);
             // The first element has to name its type: the list's element type is deduced from it,
             // and the bare braces after it are converted to that.
             for (const auto& [x, y, r] : {std::tuple{28.0, 24.0, 8.0}, {86.0, 64.0, 7.0}, {84.0, 20.0, 5.0}}) {
                 Circle(cr, x, y, r);
                 Finish(cr, kSky.WithAlpha(0.5f), 3);
             }
         }},
        {"gun-brick-blaster",
         [](cairo_t* cr) {
             Gun(cr, {Palette::kYellow, Palette::kCoral, 66, 2, false, false});
         }},
        {"gun-gumball-gatling",
         [](cairo_t* cr) {
             Gun(cr, {kSky, Palette::kCream, 72, 3, false, true});
         }},
        {"trap-thumbtacks",
         [](cairo_t* cr) {
             Badge(cr, Palette::kCream);
             for (const auto& [x, y, c] :
                  {std::tuple{36.0, 58.0, Palette::kCoral}, {60.0, 62.0, kSky}, {50.0, 40.0, Palette::kYellow}}) {
                 Circle(cr, x, y, 11);
                 Finish(cr, c, 3);
             }
         }},
        {"trap-jelly-puddle",
         [](cairo_t* cr) {
             Badge(cr, Palette::kCream);
             cairo_save(cr);
             cairo_translate(cr, 50, 58);
             cairo_scale(cr, 1.6, 0.8);
             Circle(cr, 0, 0, 20);
             // Cairo keeps the path when the state is restored. Restoring before Finish leaves the
             // ellipse its radii of 32 and 16 but gives it an even rim; under the scale, the
             // stroke would be stretched as well.
             cairo_restore(cr);
             Finish(cr, kLilac);
         }},
        {"trap-banana-peel",
         [](cairo_t* cr) {
             Badge(cr, kSky);
             // Three strips hang from one pivot at (50, 52), one straight down and the others
             // turned about 52 degrees to either side. The circle drawn last reaches from 36 to 56
             // and covers the joint.
             for (double a : {-0.9, 0.0, 0.9}) {
                 cairo_save(cr);
                 cairo_translate(cr, 50, 52);
                 cairo_rotate(cr, a);
                 RoundRect(cr, -7, 0, 14, 30, 7);
                 cairo_restore(cr);
                 Finish(cr, Palette::kYellow, 3);
             }
             Circle(cr, 50, 46, 10);
             Finish(cr, Palette::kYellow, 3);
         }},
        {"trap-marble-slide",
         [](cairo_t* cr) {
             Badge(cr, Palette::kCream);
             const Color colours[] = {kSky, Palette::kCoral, Palette::kMint, Palette::kYellow};
             for (int k = 0; k < 4; ++k) {
                 Circle(cr, 30 + k * 13, 66 - k * 10, 9);
                 Finish(cr, colours[k], 3);
             }
         }},
        {"trap-toy-jaw",
         [](cairo_t* cr) {
             Badge(cr, Palette::kMint);
             RoundRect(cr, 22, 58, 56, 14, 6);
             Finish(cr, kPink);
             cairo_new_path(cr);
             // All five teeth go into one path and are finished together. Each is left open along
             // its base at 58, the gum's top edge: cairo closes open shapes when filling but not
             // when stroking.
             for (int k = 0; k < 5; ++k) {
                 cairo_move_to(cr, 26 + k * 10, 58);
                 cairo_line_to(cr, 31 + k * 10, 44);
                 cairo_line_to(cr, 36 + k * 10, 58);
             }
             Finish(cr, kWhite, 2);
         }},
        {"trap-swinging-sock",
         [](cairo_t* cr) {
             Badge(cr, Palette::kCream);
             Source(cr, Palette::kInk);
             cairo_set_line_width(cr, 3);
             cairo_move_to(cr, 50, 8);
             cairo_line_to(cr, 50, 30);
             cairo_stroke(cr);
             cairo_new_path(cr);
             cairo_move_to(cr, 40, 30);
             cairo_line_to(cr, 60, 30);
             cairo_line_to(cr, 60, 62);
             cairo_curve_to(cr, 60, 80, 80, 70, 76, 84);
             cairo_line_to(cr, 50, 84);
             cairo_curve_to(cr, 38, 84, 40, 70, 40, 62);
             cairo_close_path(cr);
             Finish(cr, Palette::kMint);
         }},
        {"trap-glitter-bomb",
         [](cairo_t* cr) {
             Badge(cr, Palette::kYellow);
             Circle(cr, 50, 56, 22);
             Finish(cr, kLilac);
             Shine(cr, 40, 42, 14);
             RoundRect(cr, 44, 30, 12, 8, 3);
             Finish(cr, Palette::kCream, 3);
         }},
        {"trap-bouncy-castle",
         [](cairo_t* cr) {
             Badge(cr, kSky);
             RoundRect(cr, 26, 50, 48, 28, 8);
             Finish(cr, Palette::kYellow);
             for (double x : {22.0, 66.0}) {
                 RoundRect(cr, x, 30, 12, 48, 6);
                 Finish(cr, Palette::kCoral, 3);
             }
         }},
        {"tower-rifle-turret",
         [](cairo_t* cr) {
             Stand(cr, Palette::kCream);
             Gun(cr, {Palette::kCoral, Palette::kCream, 56, 1, false, false});
         }},
        {"tower-gatling-turret",
         [](cairo_t* cr) {
             Stand(cr, Palette::kCream);
             Gun(cr, {Palette::kYellow, kSky, 60, 3, false, true});
         }},
        {"tower-sniper-turret",
         [](cairo_t* cr) {
             Stand(cr, Palette::kCream);
             Gun(cr, {kLilac, Palette::kCream, 70, 1, true, false});
         }},
        {"tower-robo-buddy",
         [](cairo_t* cr) {
             RoundRect(cr, 28, 40, 44, 40, 12);
             Finish(cr, Palette::kMint);
             RoundRect(cr, 34, 14, 32, 26, 10);
             Finish(cr, Palette::kCream);
             for (double x : {43.0, 57.0}) {
                 Circle(cr, x, 27, 4);
                 Finish(cr, kSky, 2);
             }
             for (double x : {14.0, 74.0}) {
                 RoundRect(cr, x, 46, 12, 26, 5);
                 Finish(cr, Palette::kYellow, 3);
             }
         }},
        {"tower-pie-catapult",
         [](cairo_t* cr) {
             Stand(cr, kWood);
             cairo_set_line_width(cr, 7);
             Source(cr, Palette::kInk);
             cairo_move_to(cr, 56, 56);
             cairo_line_to(cr, 30, 24);
             cairo_stroke(cr);
             cairo_save(cr);
             cairo_translate(cr, 30, 22);
             cairo_scale(cr, 1.4, 0.7);
             Circle(cr, 0, 0, 12);
             cairo_restore(cr);
             Finish(cr, Palette::kHoney, 3);
         }},
        {"tower-bubble-beam",
         [](cairo_t* cr) {
             Stand(cr, Palette::kCream);
             Circle(cr, 40, 42, 14);
             Finish(cr, Palette::kMint);
             for (int k = 0; k < 3; ++k) {
                 // The bubbles grow and rise to the right: radii 5, 7 and 9 at x = 62, 74 and 86,
                 // so the last ends at 95, still inside the square.
                 Circle(cr, 62 + k * 12, 40 - k * 4, 5 + k * 2);
                 Finish(cr, kSky.WithAlpha(0.6f), 2);
             }
         }},
        {"tower-cheer-drum",
         [](cairo_t* cr) {
             RoundRect(cr, 24, 40, 52, 40, 8);
             Finish(cr, Palette::kCoral);
             cairo_save(cr);
             cairo_translate(cr, 50, 40);
             cairo_scale(cr, 1, 0.3);
             Circle(cr, 0, 0, 26);
             cairo_restore(cr);
             Finish(cr, Palette::kCream, 3);
             cairo_set_line_width(cr, 5);
             Source(cr, kLeaf);
             cairo_move_to(cr, 36, 34);
             cairo_line_to(cr, 24, 14);
             cairo_move_to(cr, 64, 34);
             cairo_line_to(cr, 76, 14);
             cairo_stroke(cr);
         }},
    };
    return painters;
}

// Paints anew and makes a new texture on each call; keeping the result is up to the caller, as
// DefineAll does.
Sprite Render(const std::string& name, const Painter& paint) {
    return Sprite::Of(
        std::make_shared<Texture>(CairoPaint::Paint(kPixels, kPixels, paint, kUnit), Texture::Filter::Mipmapped,
                                  Texture::Wrap::Clamp, Texture::Keep::DrawnOnly),
        name);
}

}  // namespace

const std::vector<std::string>& Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const auto& [name, paint] : Painters()) all.push_back(name);
        return all;
    }();
    return names;
}

Sprite Draw(const std::string& name) {
    const auto found = Painters().find(name);
    // An unknown name gives a default Sprite rather than an error. A known one is painted again,
    // apart from the sprites DefineAll keeps.
    return found == Painters().end() ? Sprite{} : Render(name, found->second);
}

void DefineAll() {
    // Drawn once: every later run of the content shares the textures.
    static const std::map<std::string, Sprite> drawn = [] {
        std::map<std::string, Sprite> all;
        for (const auto& [name, paint] : Painters()) all.emplace(name, Render(name, paint));
        return all;
    }();
    // Runs on every call, unlike the painting, so a later call registers the same sprites under
    // the same names again.
    for (const auto& [name, sprite] : drawn) WeaponSprites::Define(name, sprite);
}

}  // namespace WeaponIcons
