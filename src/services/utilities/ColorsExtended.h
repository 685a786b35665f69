/*
 * Declares a palette of compile-time colours together with the functions that look them up by
 * index, draw them at random or blend them. The constants can be used directly by name, while the
 * indexed functions go through a table whose order follows the declarations here. That makes the
 * order part of the interface: a number kept by a caller means another colour once an entry is
 * inserted before it. The class holds no instance data, as its members are all static.
 */
#pragma once

#include <map>

#include "engine/math/Color.h"

namespace Vorlen {

/// The named web colours, two of our own, random colours and a colour mixer.
class ColorsExtended {
public:
    // Says what the original is mixed towards. Tint keeps the target's hue and saturation and
    // scales its brightness by the original's; Multiply and Add combine the two colours with the
    // operators of Color; Replace takes the target whole, alpha included, and ReplaceKeepAlpha
    // takes the target but holds on to the original's alpha. The numbers are written out, so a new
    // mode should take a fresh one and needs its own case in Colorize, or it would mix towards
    // white.
    enum class ColoringMode { Tint = 0, Multiply = 1, Replace = 2, ReplaceKeepAlpha = 3, Add = 4 };

    // The web colours, in alphabetical order. The grey spellings of the greys are left out.
    static constexpr Color AliceBlue = Color::Hex(0xF0F8FF);
    // Two hexadecimal digits a channel, in the order red, green, blue: FA, EB and D7 are 250, 235
    // and 215 out of 255.
    static constexpr Color AntiqueWhite = Color::Hex(0xFAEBD7);
    // The same value as Cyan. Both names have their own index, 2 and 20, so the plain RandomColor
    // has two slots that lead to this colour.
    static constexpr Color Aqua = Color::Hex(0x00FFFF);
    static constexpr Color Aquamarine = Color::Hex(0x7FFFD4);
    static constexpr Color Azure = Color::Hex(0xF0FFFF);
    static constexpr Color Beige = Color::Hex(0xF5F5DC);
    static constexpr Color Bisque = Color::Hex(0xFFE4C4);
    // As a Tint target it gives black whatever the original, because its value of 0 is multiplied
    // in.
    static constexpr Color Black = Color::Hex(0x000000);
    static constexpr Color BlanchedAlmond = Color::Hex(0xFFEBCD);
    static constexpr Color Blue = Color::Hex(0x0000FF);
    static constexpr Color BlueViolet = Color::Hex(0x8A2BE2);
    static constexpr Color Brown = Color::Hex(0xA52A2A);
    static constexpr Color Burlywood = Color::Hex(0xDEB887);
    static constexpr Color CadetBlue = Color::Hex(0x5F9EA0);
    // An example of the green branch in ToHsv: 2 + (0 - 127) / 255 is about 1.50 sixths, a hue of
    // about 0.25.
    static constexpr Color Chartreuse = Color::Hex(0x7FFF00);
    static constexpr Color Chocolate = Color::Hex(0xD2691E);
    static constexpr Color Coral = Color::Hex(0xFF7F50);
    static constexpr Color CornflowerBlue = Color::Hex(0x6495ED);
    static constexpr Color Cornsilk = Color::Hex(0xFFF8DC);
    static constexpr Color Crimson = Color::Hex(0xDC143C);
    static constexpr Color Cyan = Color::Hex(0x00FFFF);
    static constexpr Color DarkBlue = Color::Hex(0x00008B);
    static constexpr Color DarkCyan = Color::Hex(0x008B8B);
    static constexpr Color DarkGoldenrod = Color::Hex(0xB8860B);
    // Lighter than Gray in spite of the name: 0xA9 is 169 a channel against Gray's 128.
    static constexpr Color DarkGray = Color::Hex(0xA9A9A9);
    static constexpr Color DarkGreen = Color::Hex(0x006400);
    static constexpr Color DarkKhaki = Color::Hex(0xBDB76B);
    static constexpr Color DarkMagenta = Color::Hex(0x8B008B);
    static constexpr Color DarkOliveGreen = Color::Hex(0x556B2F);
    static constexpr Color DarkOrange = Color::Hex(0xFF8C00);
    static constexpr Color DarkOrchid = Color::Hex(0x9932CC);
    static constexpr Color DarkRed = Color::Hex(0x8B0000);
    static constexpr Color DarkSalmon = Color::Hex(0xE9967A);
    static constexpr Color DarkSeaGreen = Color::Hex(0x8FBC8F);
    static constexpr Color DarkSlateBlue = Color::Hex(0x483D8B);
    static constexpr Color DarkSlateGray = Color::Hex(0x2F4F4F);
    static constexpr Color DarkTurquoise = Color::Hex(0x00CED1);
    static constexpr Color DarkViolet = Color::Hex(0x9400D3);
    // Its blue exceeds its green, so ToHsv first gets (20 - 147) / 235, about -0.54 sixths, and
    // adds 6 to reach a hue of about 0.91.
    static constexpr Color DeepPink = Color::Hex(0xFF1493);
    static constexpr Color DeepSkyBlue = Color::Hex(0x00BFFF);
    static constexpr Color DimGray = Color::Hex(0x696969);
    static constexpr Color DodgerBlue = Color::Hex(0x1E90FF);
    static constexpr Color FireBrick = Color::Hex(0xB22222);
    static constexpr Color FloralWhite = Color::Hex(0xFFFAF0);
    static constexpr Color ForestGreen = Color::Hex(0x228B22);
    // The same value as Magenta, under index 45 here and 79 there.
    static constexpr Color Fuchsia = Color::Hex(0xFF00FF);
    static constexpr Color Gainsboro = Color::Hex(0xDCDCDC);
    static constexpr Color GhostWhite = Color::Hex(0xF8F8FF);
    static constexpr Color Gold = Color::Hex(0xFFD700);
    static constexpr Color Goldenrod = Color::Hex(0xDAA520);
    // Equal channels mean a saturation of 0, so as a Tint target it drains the original's colour
    // and roughly halves its brightness, 128 / 255 being about 0.502.
    static constexpr Color Gray = Color::Hex(0x808080);
    // Only about half of full green, as the web standard has it; the full-strength green is Lime.
    static constexpr Color Green = Color::Hex(0x008000);
    static constexpr Color GreenYellow = Color::Hex(0xADFF2F);
    static constexpr Color Honeydew = Color::Hex(0xF0FFF0);
    static constexpr Color HotPink = Color::Hex(0xFF69B4);
    static constexpr Color IndianRed = Color::Hex(0xCD5C5C);
    static constexpr Color Indigo = Color::Hex(0x4B0082);
    static constexpr Color Ivory = Color::Hex(0xFFFFF0);
    static constexpr Color Khaki = Color::Hex(0xF0E68C);
    static constexpr Color Lavender = Color::Hex(0xE6E6FA);
    static constexpr Color Lavenderblush = Color::Hex(0xFFF0F5);
    static constexpr Color LawnGreen = Color::Hex(0x7CFC00);
    static constexpr Color LemonChiffon = Color::Hex(0xFFFACD);
    static constexpr Color LightBlue = Color::Hex(0xADD8E6);
    static constexpr Color LightCoral = Color::Hex(0xF08080);
    static constexpr Color LightCyan = Color::Hex(0xE0FFFF);
    static constexpr Color LightGoldenodYellow = Color::Hex(0xFAFAD2);
    static constexpr Color LightGray = Color::Hex(0xD3D3D3);
    static constexpr Color LightGreen = Color::Hex(0x90EE90);
    static constexpr Color LightPink = Color::Hex(0xFFB6C1);
    static constexpr Color LightSalmon = Color::Hex(0xFFA07A);
    static constexpr Color LightSeaGreen = Color::Hex(0x20B2AA);
    static constexpr Color LightSkyBlue = Color::Hex(0x87CEFA);
    static constexpr Color LightSlateGray = Color::Hex(0x778899);
    static constexpr Color LightSteelBlue = Color::Hex(0xB0C4DE);
    static constexpr Color LightYellow = Color::Hex(0xFFFFE0);
    // Full green, 255 in the middle channel. Use this one where (0, 1, 0) is meant.
    static constexpr Color Lime = Color::Hex(0x00FF00);
    static constexpr Color LimeGreen = Color::Hex(0x32CD32);
    static constexpr Color Linen = Color::Hex(0xFAF0E6);
    static constexpr Color Magenta = Color::Hex(0xFF00FF);
    static constexpr Color Maroon = Color::Hex(0x800000);
    static constexpr Color MediumAquamarine = Color::Hex(0x66CDAA);
    static constexpr Color MediumBlue = Color::Hex(0x0000CD);
    static constexpr Color MediumOrchid = Color::Hex(0xBA55D3);
    static constexpr Color MediumPurple = Color::Hex(0x9370DB);
    static constexpr Color MediumSeaGreen = Color::Hex(0x3CB371);
    static constexpr Color MediumSlateBlue = Color::Hex(0x7B68EE);
    static constexpr Color MediumSpringGreen = Color::Hex(0x00FA9A);
    static constexpr Color MediumTurquoise = Color::Hex(0x48D1CC);
    static constexpr Color MediumVioletRed = Color::Hex(0xC71585);
    static constexpr Color MidnightBlue = Color::Hex(0x191970);
    static constexpr Color Mintcream = Color::Hex(0xF5FFFA);
    static constexpr Color MistyRose = Color::Hex(0xFFE4E1);
    static constexpr Color Moccasin = Color::Hex(0xFFE4B5);
    static constexpr Color NavajoWhite = Color::Hex(0xFFDEAD);
    // The hue of Blue at about half its value, 128 instead of 255.
    static constexpr Color Navy = Color::Hex(0x000080);
    static constexpr Color OldLace = Color::Hex(0xFDF5E6);
    static constexpr Color Olive = Color::Hex(0x808000);
    static constexpr Color Olivedrab = Color::Hex(0x6B8E23);
    static constexpr Color Orange = Color::Hex(0xFFA500);
    static constexpr Color Orangered = Color::Hex(0xFF4500);
    static constexpr Color Orchid = Color::Hex(0xDA70D6);
    static constexpr Color PaleGoldenrod = Color::Hex(0xEEE8AA);
    static constexpr Color PaleGreen = Color::Hex(0x98FB98);
    static constexpr Color PaleTurquoise = Color::Hex(0xAFEEEE);
    static constexpr Color PaleVioletred = Color::Hex(0xDB7093);
    static constexpr Color PapayaWhip = Color::Hex(0xFFEFD5);
    static constexpr Color PeachPuff = Color::Hex(0xFFDAB9);
    static constexpr Color Peru = Color::Hex(0xCD853F);
    static constexpr Color Pink = Color::Hex(0xFFC0CB);
    static constexpr Color Plum = Color::Hex(0xDDA0DD);
    static constexpr Color PowderBlue = Color::Hex(0xB0E0E6);
    // The hue of Magenta at about half its value, so tinting with either differs only in
    // brightness.
    static constexpr Color Purple = Color::Hex(0x800080);
    // Its hue is 0, the same number ToHsv gives a grey; only the saturation, 1 here and 0 there,
    // tells them apart.
    static constexpr Color Red = Color::Hex(0xFF0000);
    static constexpr Color RosyBrown = Color::Hex(0xBC8F8F);
    static constexpr Color RoyalBlue = Color::Hex(0x4169E1);
    static constexpr Color SaddleBrown = Color::Hex(0x8B4513);
    static constexpr Color Salmon = Color::Hex(0xFA8072);
    static constexpr Color SandyBrown = Color::Hex(0xF4A460);
    static constexpr Color SeaGreen = Color::Hex(0x2E8B57);
    static constexpr Color SeaShell = Color::Hex(0xFFF5EE);
    static constexpr Color Sienna = Color::Hex(0xA0522D);
    static constexpr Color Silver = Color::Hex(0xC0C0C0);
    static constexpr Color SkyBlue = Color::Hex(0x87CEEB);
    static constexpr Color SlateBlue = Color::Hex(0x6A5ACD);
    static constexpr Color SlateGray = Color::Hex(0x708090);
    static constexpr Color Snow = Color::Hex(0xFFFAFA);
    static constexpr Color SpringGreen = Color::Hex(0x00FF7F);
    static constexpr Color SteelBlue = Color::Hex(0x4682B4);
    static constexpr Color Tan = Color::Hex(0xD2B48C);
    static constexpr Color Teal = Color::Hex(0x008080);
    static constexpr Color Thistle = Color::Hex(0xD8BFD8);
    static constexpr Color Tomato = Color::Hex(0xFF6347);
    static constexpr Color Turquoise = Color::Hex(0x40E0D0);
    static constexpr Color Violet = Color::Hex(0xEE82EE);
    static constexpr Color Wheat = Color::Hex(0xF5DEB3);
    // As a Tint target it has saturation 0 and value 1, so the original turns into a grey as
    // bright as its largest channel: pure red becomes white.
    static constexpr Color White = Color::Hex(0xFFFFFF);
    static constexpr Color WhiteSmoke = Color::Hex(0xF5F5F5);
    static constexpr Color Yellow = Color::Hex(0xFFFF00);
    // Index 139, the last of the web colours. Adding another means adding it to the array in the
    // source file and raising the count there, which also moves the two custom colours up by one.
    static constexpr Color YellowGreen = Color::Hex(0x9ACD32);

    // Kept out of the web colour array and added to the table after it, so the plain RandomColor
    // does not draw it.
    static constexpr Color CustomYellow = Color::Hex(0xFFC400);
    // The last key of the table; the index after it, 142, already falls back to white.
    static constexpr Color BestRed = Color::Hex(0xFF1800);

    /// 0 to 139 the web colours in the order above, 140 `CustomYellow`, 141 `BestRed`.
    static const std::map<int, Color>& ColorDictionary();

    /// White past the table's end. A negative index throws.
    static Color GetColorAt(int index);
    /// One of the web colours, never one of our own.
    static Color RandomColor();
    /// Each channel drawn between the two colours' channels. The first colour is not read.
    static Color RandomColor(Color color, Color min, Color max);
    /// Mixes `targetColor` into `originalColor` as the mode says, by `lerpAmount` (clamped to [0, 1]).
    static Color Colorize(Color originalColor, Color targetColor, ColoringMode coloringMode, float lerpAmount);
};

}  // namespace Vorlen
