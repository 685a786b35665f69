/*
 * Serves colours by index from one lazily built table, draws random ones and mixes two colours in
 * one of several modes. The table is filled from a constant array of the web colours, with two
 * custom colours after them, and both GetColorAt and the plain RandomColor read through it. The
 * tint mode takes its two colours apart into hue, saturation and value and puts a new one
 * together; the other modes work on the channels directly. Apart from the table, nothing is kept
 * between calls.
 */
#include "services/utilities/ColorsExtended.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/math/Math.h"
#include "engine/math/Random.h"

namespace Vorlen {
namespace {

// Also the key of the first custom colour and the upper bound of the random draw, so it must match
// the number of entries below.
constexpr int kWebColorCount = 140;

// An entry's position is its public index, so inserting or moving one renumbers those after it.
// Too many entries fail to compile, while too few leave default colours at the end.
constexpr std::array<Color, kWebColorCount> kWebColors{
    ColorsExtended::AliceBlue,
    ColorsExtended::AntiqueWhite,
    ColorsExtended::Aqua,
    ColorsExtended::Aquamarine,
    ColorsExtended::Azure,
    ColorsExtended::Beige,
    ColorsExtended::Bisque,
    ColorsExtended::Black,
    ColorsExtended::BlanchedAlmond,
    ColorsExtended::Blue,
    ColorsExtended::BlueViolet,
    ColorsExtended::Brown,
    ColorsExtended::Burlywood,
    ColorsExtended::CadetBlue,
    ColorsExtended::Chartreuse,
    ColorsExtended::Chocolate,
    ColorsExtended::Coral,
    ColorsExtended::CornflowerBlue,
    ColorsExtended::Cornsilk,
    ColorsExtended::Crimson,
    ColorsExtended::Cyan,
    ColorsExtended::DarkBlue,
    ColorsExtended::DarkCyan,
    ColorsExtended::DarkGoldenrod,
    ColorsExtended::DarkGray,
    ColorsExtended::DarkGreen,
    ColorsExtended::DarkKhaki,
    ColorsExtended::DarkMagenta,
    ColorsExtended::DarkOliveGreen,
    ColorsExtended::DarkOrange,
    ColorsExtended::DarkOrchid,
    ColorsExtended::DarkRed,
    ColorsExtended::DarkSalmon,
    ColorsExtended::DarkSeaGreen,
    ColorsExtended::DarkSlateBlue,
    ColorsExtended::DarkSlateGray,
    ColorsExtended::DarkTurquoise,
    ColorsExtended::DarkViolet,
    ColorsExtended::DeepPink,
    ColorsExtended::DeepSkyBlue,
    ColorsExtended::DimGray,
    ColorsExtended::DodgerBlue,
    ColorsExtended::FireBrick,
    ColorsExtended::FloralWhite,
    ColorsExtended::ForestGreen,
    ColorsExtended::Fuchsia,
    ColorsExtended::Gainsboro,
    ColorsExtended::GhostWhite,
    ColorsExtended::Gold,
    ColorsExtended::Goldenrod,
    ColorsExtended::Gray,
    ColorsExtended::Green,
    ColorsExtended::GreenYellow,
    ColorsExtended::Honeydew,
    ColorsExtended::HotPink,
    ColorsExtended::IndianRed,
    ColorsExtended::Indigo,
    ColorsExtended::Ivory,
    ColorsExtended::Khaki,
    ColorsExtended::Lavender,
    ColorsExtended::Lavenderblush,
    ColorsExtended::LawnGreen,
    ColorsExtended::LemonChiffon,
    ColorsExtended::LightBlue,
    ColorsExtended::LightCoral,
    ColorsExtended::LightCyan,
    ColorsExtended::LightGoldenodYellow,
    ColorsExtended::LightGray,
    ColorsExtended::LightGreen,
    ColorsExtended::LightPink,
    ColorsExtended::LightSalmon,
    ColorsExtended::LightSeaGreen,
    ColorsExtended::LightSkyBlue,
    ColorsExtended::LightSlateGray,
    ColorsExtended::LightSteelBlue,
    ColorsExtended::LightYellow,
    ColorsExtended::Lime,
    ColorsExtended::LimeGreen,
    ColorsExtended::Linen,
    ColorsExtended::Magenta,
    ColorsExtended::Maroon,
    ColorsExtended::MediumAquamarine,
    ColorsExtended::MediumBlue,
    ColorsExtended::MediumOrchid,
    ColorsExtended::MediumPurple,
    ColorsExtended::MediumSeaGreen,
    ColorsExtended::MediumSlateBlue,
    ColorsExtended::MediumSpringGreen,
    ColorsExtended::MediumTurquoise,
    ColorsExtended::MediumVioletRed,
    ColorsExtended::MidnightBlue,
    ColorsExtended::Mintcream,
    ColorsExtended::MistyRose,
    ColorsExtended::Moccasin,
    ColorsExtended::NavajoWhite,
    ColorsExtended::Navy,
    ColorsExtended::OldLace,
    ColorsExtended::Olive,
    ColorsExtended::Olivedrab,
    ColorsExtended::Orange,
    ColorsExtended::Orangered,
    ColorsExtended::Orchid,
    ColorsExtended::PaleGoldenrod,
    ColorsExtended::PaleGreen,
    ColorsExtended::PaleTurquoise,
    ColorsExtended::PaleVioletred,
    ColorsExtended::PapayaWhip,
    ColorsExtended::PeachPuff,
    ColorsExtended::Peru,
    ColorsExtended::Pink,
    ColorsExtended::Plum,
    ColorsExtended::PowderBlue,
    ColorsExtended::Purple,
    ColorsExtended::Red,
    ColorsExtended::RosyBrown,
    ColorsExtended::RoyalBlue,
    ColorsExtended::SaddleBrown,
    ColorsExtended::Salmon,
    ColorsExtended::SandyBrown,
    ColorsExtended::SeaGreen,
    ColorsExtended::SeaShell,
    ColorsExtended::Sienna,
    ColorsExtended::Silver,
    ColorsExtended::SkyBlue,
    ColorsExtended::SlateBlue,
    ColorsExtended::SlateGray,
    ColorsExtended::Snow,
    ColorsExtended::SpringGreen,
    ColorsExtended::SteelBlue,
    ColorsExtended::Tan,
    ColorsExtended::Teal,
    ColorsExtended::Thistle,
    ColorsExtended::Tomato,
    ColorsExtended::Turquoise,
    ColorsExtended::Violet,
    ColorsExtended::Wheat,
    ColorsExtended::White,
    ColorsExtended::WhiteSmoke,
    ColorsExtended::Yellow,
    ColorsExtended::YellowGreen,
};

// Hue runs from 0 up to 1 for the full circle rather than in degrees; v is the largest channel and
// so may pass 1.
struct Hsv {
    float h = 0;
    float s = 0;
    float v = 0;
};

// Hue comes from which channel is largest and how far the other two differ, saturation from the
// spread of the channels relative to the largest. Alpha is dropped, so callers pass it to FromHsv
// themselves.
Hsv ToHsv(Color c) {
    const float max = std::max({c.r, c.g, c.b});
    const float delta = max - std::min({c.r, c.g, c.b});
    // Black has a maximum of 0, and the test keeps it from dividing by zero.
    Hsv hsv{0, max > 0 ? delta / max : 0, max};
    // A grey has no hue; it keeps 0, and leaving here avoids dividing by a zero delta.
    if (delta <= 0) return hsv;
    // Position on the colour circle in sixths: red sits at 0, green at 2, blue at 4, and the
    // fraction leans towards a neighbour. For (0, 1, 0.5) green is largest, giving 2 + 0.5 = 2.5
    // and a hue of about 0.417.
    float sixths = max == c.r ? (c.g - c.b) / delta : max == c.g ? 2 + (c.b - c.r) / delta : 4 + (c.r - c.g) / delta;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.5, which becomes 5.5.
    if (sixths < 0) sixths += 6;
    hsv.h = sixths / 6;
    return hsv;
}

/// The value is not clamped, so a bright one gives channels above 1.
Color FromHsv(Hsv hsv, float alpha) {
    if (hsv.s <= 0) return {hsv.v, hsv.v, hsv.v, alpha};
    const float sixths = Wrap(hsv.h, 1) * 6;
    // The remainder folds a sixth sector, which a hue of exactly 1 would give, back to red's
    // sector 0.
    const int sector = static_cast<int>(std::floor(sixths)) % 6;
    const float f = sixths - std::floor(sixths);
    // p is the lowest channel, q one falling across the sector and t one rising. With hue 1/12, s
    // = 1 and v = 1, sixths is 0.5 in sector 0, so p = 0 and t = 0.5, giving the orange (1, 0.5,
    // 0).
    const float p = hsv.v * (1 - hsv.s);
    const float q = hsv.v * (1 - hsv.s * f);
    const float t = hsv.v * (1 - hsv.s * (1 - f));
    switch (sector) {
        case 0: return {hsv.v, t, p, alpha};
        case 1: return {q, hsv.v, p, alpha};
        case 2: return {p, hsv.v, t, alpha};
        case 3: return {p, q, hsv.v, alpha};
        case 4: return {t, p, hsv.v, alpha};
        default: return {hsv.v, p, q, alpha};
    }
}

}  // namespace

// Built once, on the first call; the reference stays good for later calls.
const std::map<int, Color>& ColorsExtended::ColorDictionary() {
    // Never changes, so it is not the run's to reset.
    static const std::map<int, Color> colors = [] {
        std::map<int, Color> table;
        for (int i = 0; i < kWebColorCount; ++i) table.emplace(i, kWebColors[i]);
        table.emplace(kWebColorCount, CustomYellow);
        table.emplace(kWebColorCount + 1, BestRed);
        return table;
    }();
    return colors;
}

// Only a negative index is an error: 141 finds the last entry, 142 gives white.
Color ColorsExtended::GetColorAt(int index) {
    if (index < 0) throw std::out_of_range("there is no colour " + std::to_string(index));
    const std::map<int, Color>& colors = ColorDictionary();
    const auto found = colors.find(index);
    return found == colors.end() ? kWhite : found->second;
}

Color ColorsExtended::RandomColor() {
    // Relies on the integer Range leaving out its upper end, since key 140 is already a custom
    // colour.
    return GetColorAt(Random::Range(0, kWebColorCount));
}

// The four draws are independent, so the result need not lie on a straight blend from min to max.
Color ColorsExtended::RandomColor(Color /*color*/, Color min, Color max) {
    const float r = Random::Range(min.r, max.r);
    const float g = Random::Range(min.g, max.g);
    const float b = Random::Range(min.b, max.b);
    const float a = Random::Range(min.a, max.a);
    return {r, g, b, a};
}

// Works out the fully mixed colour for the mode first, then moves the original towards it by the
// clamped amount.
Color ColorsExtended::Colorize(Color originalColor, Color targetColor, ColoringMode coloringMode, float lerpAmount) {
    const float alpha = originalColor.a * targetColor.a;
    Color mixed;
    switch (coloringMode) {
        // Takes hue and saturation from the target and multiplies the two values: a 0.5 grey
        // tinted with pure red becomes (0.5, 0, 0). The braces are needed because later cases may
        // not jump past the initialisation of target.
        case ColoringMode::Tint: {
            const Hsv target = ToHsv(targetColor);
            mixed = FromHsv({target.h, target.s, ToHsv(originalColor).v * target.v}, alpha);
            break;
        }
        case ColoringMode::Multiply: mixed = originalColor * targetColor; break;
        case ColoringMode::Replace: mixed = targetColor; break;
        case ColoringMode::ReplaceKeepAlpha: mixed = targetColor.WithAlpha(originalColor.a); break;
        case ColoringMode::Add: mixed = originalColor + targetColor; break;
        // A number cast to the enum that matches no mode mixes towards white.
        default: mixed = kWhite; break;
    }
    // With a channel at 0.2, a mixed one at 0.8 and an amount of 0.5, the result is 0.5; an amount
    // of 0 gives back the original.
    return originalColor + (mixed - originalColor) * Clamp01(lerpAmount);
}

}  // namespace Vorlen
