#include "engine/storage/JsonRecord.h"

#include <fmt/core.h>

#include <cmath>

void JsonWriter::WriteText(std::string_view text) {
    text_ += '"';
    for (const char c : text) {
        switch (c) {
            case '"': text_ += "\\\""; break;
            case '\\': text_ += "\\\\"; break;
            case '\n': text_ += "\\n"; break;
            case '\r': text_ += "\\r"; break;
            case '\t': text_ += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    text_ += fmt::format("\\u{:04x}", static_cast<unsigned char>(c));
                } else {
                    text_ += c;
                }
        }
    }
    text_ += '"';
}

void JsonWriter::WriteNumber(double value, bool asFloat) {
    // JSON has no word for these; null reads back as "keep the default".
    if (!std::isfinite(value)) {
        text_ += "null";
        return;
    }
    // fmt ignores the locale unless asked, and gives the shortest text that reads back the same.
    const std::string number = asFloat ? fmt::format("{}", static_cast<float>(value)) : fmt::format("{}", value);
    text_ += number;
    if (number.find_first_of(".e") == number.npos) text_ += ".0";
}
