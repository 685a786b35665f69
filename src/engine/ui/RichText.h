#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

/// One character of a label's text with the style its markup gives it.
struct StyledChar {
    /// '\n' breaks the line.
    char32_t code = 0;
    /// None takes the label's colour.
    std::optional<Color> color;
    /// In canvas units.
    float size = 0;
};

/// The labels' markup: `<color=#RRGGBB>` (or `#RRGGBBAA`, or a name such as `red`) ... `</color>`,
/// `<size=N>` ... `</size>`, and `<br>`. Anything else between angle brackets is text.
namespace RichText {

std::vector<StyledChar> Parse(std::string_view markup, float baseSize, bool markupOn = true);
/// The text without its markup.
std::string Plain(std::string_view markup);
/// "#FF8577", "#FF857780", or one of the names the screens use.
std::optional<Color> ParseColor(std::string_view text);

/// The code points of UTF-8 text; a broken sequence reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t code);

}  // namespace RichText
