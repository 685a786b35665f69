/*
 * Turns a label's marked-up UTF-8 text into a flat run of styled characters, so that layout needs
 * no knowledge of tags. Parse decodes the bytes to code points, then walks them with a stack of
 * open colours and a stack of open sizes, copying the top of each into the characters it emits. A
 * tag that cannot be read is kept as text, angle bracket included. Plain runs the same pass and
 * encodes the result back, so the two agree on what counts as a tag.
 */
#include "engine/ui/RichText.h"

#include <strings.h>
#include <charconv>

namespace RichText {
namespace {

struct NamedColor {
    const char* name;
    uint32_t rgb;
};

// The screens' palette under its own names, and the plain names that texts are written with.
constexpr NamedColor kNames[] = {
    {"white", 0xFFFFFF},  {"black", 0x000000},  {"red", 0xFF3B30},    {"green", 0x4CD964}, {"blue", 0x3C8CFF},
    {"yellow", 0xFFD45E}, {"orange", 0xFF9F2E}, {"purple", 0x9B59D0}, {"cyan", 0x5CE1E6},  {"magenta", 0xFF4FD8},
    {"grey", 0x8A8494},   {"gray", 0x8A8494},   {"lime", 0x9BE564},   {"brown", 0x9A6234}, {"mint", 0x8FD8D0},
    {"honey", 0xE3A566},  {"coral", 0xFF8577},  {"cream", 0xFFF6E8},  {"ink", 0x3A2238},
};

// The whole string must be hex digits that fit 32 bits: empty text, a stray character or a ninth
// significant digit gives none. How many digits there are is left for ParseColor to judge.
std::optional<uint32_t> Hex(std::string_view digits) {
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::optional<float> Number(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text such as "12px". Writing the test as !(value > 0) also
    // turns away NaN, which a plain value <= 0 would let through.
    if (error != std::errc() || end != text.data() + text.size() || !(value > 0) || value > 1000) return std::nullopt;
    return value;
}

std::string_view Unquoted(std::string_view value) {
    // Both ends must carry the same quote mark. The size check keeps a lone quote from matching
    // itself as both ends, where size() - 2 would wrap round.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
    text = Unquoted(text);
    if (!text.empty() && text.front() == '#') {
        const std::string_view digits = text.substr(1);
        const std::optional<uint32_t> value = Hex(digits);
        if (!value) return std::nullopt;
        if (digits.size() == 6) return Color::Hex(*value);
        // The last two digits are the alpha: FF857780 splits into FF8577 and 0x80, which is 128 /
        // 255, about 0.5.
        if (digits.size() == 8) return Color::Hex(*value >> 8, static_cast<float>(*value & 255) / 255);
        return std::nullopt;
    }
    for (const NamedColor& named : kNames) {
        // The lengths are compared first because a string_view has no terminator, and because a
        // name's mere beginning, such as "gre", must not match. Case is ignored, so "Red" finds
        // "red".
        if (text.size() == std::strlen(named.name) && strncasecmp(text.data(), named.name, text.size()) == 0) {
            return Color::Hex(named.rgb);
        }
    }
    return std::nullopt;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codes;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<uint8_t>(text[i]);
        // The lead byte's high bits tell the sequence's length: 110 starts two bytes, 1110 three
        // and 11110 four. A continuation byte in the lead's place gets 0 and is handled as broken,
        // as is a sequence cut off by the end of the text.
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > text.size()) {
            codes.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Strips the length bits from the lead, keeping five, four or three bits for lengths 2, 3
        // and 4. Bytes C3 A9 give 3, then 3 << 6 | 0x29, which is 0xE9.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<uint8_t>(text[i + k]);
            valid = valid && (next >> 6) == 2;
            code = code << 6 | (next & 0x3F);
        }
        codes.push_back(valid ? code : 0xFFFD);
        // A broken sequence gives up just its lead byte, so a good character right after it
        // survives: C3 41 reads as U+FFFD and then 'A'.
        i += valid ? length : 1;
    }
    return codes;
}

// The reverse of DecodeUtf8 for one code point, which must not exceed 0x10FFFF. The lead byte
// takes the highest bits and each later byte six more: 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | code >> 6);
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | code >> 12);
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | code >> 18);
        out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::vector<StyledChar> Parse(std::string_view markup, float baseSize, bool markupOn) {
    std::vector<StyledChar> out;
    // Colours and sizes nest on separate stacks, so tags of the two kinds may cross: closing a
    // colour leaves a size opened inside it in force.
    std::vector<Color> colors;
    std::vector<float> sizes;
    const auto add = [&](char32_t code) {
        out.push_back({code, colors.empty() ? std::nullopt : std::optional(colors.back()),
                       sizes.empty() ? baseSize : sizes.back()});
    };
    // A closing tag with nothing open is text.
    const auto tag = [&](std::string_view body) {
        if (strncasecmp(body.data(), "br", 2) == 0 && (body.size() == 2 || body == "br/" || body == "br /")) {
            add('\n');
            return true;
        }
        const size_t equals = body.find('=');
        const std::string_view name = body.substr(0, equals);
        // Without an equals sign the value is empty, which neither ParseColor nor Number accepts,
        // so a bare <color> or <size> stays as text.
        const std::string_view value = equals == std::string_view::npos ? "" : body.substr(equals + 1);
        const auto is = [&name](const char* word) {
            return name.size() == std::strlen(word) && strncasecmp(name.data(), word, name.size()) == 0;
        };
        if (is("color")) {
            const std::optional<Color> color = ParseColor(value);
            if (!color) return false;
            colors.push_back(*color);
            return true;
        }
        if (is("size")) {
            const std::optional<float> size = Number(Unquoted(value));
            if (!size) return false;
            sizes.push_back(*size);
            return true;
        }
        if (is("/color") && !colors.empty() && equals == std::string_view::npos) {
            colors.pop_back();
            return true;
        }
        if (is("/size") && !sizes.empty() && equals == std::string_view::npos) {
            sizes.pop_back();
            return true;
        }
        return false;
    };

    const std::u32string codes = DecodeUtf8(markup);
    for (size_t i = 0; i < codes.size(); ++i) {
        if (markupOn && codes[i] == U'<') {
            const size_t close = codes.find(U'>', i + 1);
            if (close != std::u32string::npos) {
                std::string body;
                // Tag names and values are compared as bytes, so the code points between the
                // brackets are encoded again.
                for (size_t k = i + 1; k < close; ++k) AppendUtf8(body, codes[k]);
                if (tag(body)) {
                    // Jumps to the closing bracket, and the loop's own step then passes it. When
                    // the tag is refused, just the '<' is emitted and the scan goes on right
                    // behind it, so in "a < b <br>" the second bracket still gets its turn.
                    i = close;
                    continue;
                }
            }
        }
        // A Windows line end becomes a space and then '\n'. The space adds no width, since line
        // breaking ignores blanks at a line's end.
        add(codes[i] == U'\r' ? U' ' : codes[i]);
    }
    return out;
}

// The base size of 1 has no effect here, as the sizes are dropped. A <br> comes out as '\n'.
std::string Plain(std::string_view markup) {
    std::string plain;
    for (const StyledChar& styled : Parse(markup, 1)) AppendUtf8(plain, styled.code);
    return plain;
}

}  // namespace RichText
