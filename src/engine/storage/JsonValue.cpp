/*
 * Turns JSON text into a tree of JsonValue nodes and answers typed reads on it. Parsing takes two
 * passes: nlohmann builds its own document, then Convert copies that node by node into our values.
 * A conversion that fails anywhere gives up the whole tree, so a caller gets either all of it or
 * none. Reads by name go through Find and then one of the As methods, which look at the kind the
 * value holds. Pointers and spans handed out point into the tree and last only as long as the
 * value they came from.
 */
#include "engine/storage/JsonValue.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

using Parsed = nlohmann::ordered_json;

// Our conversion recurses; a file of a million brackets must not take the stack with it.
constexpr int kMaxDepth = 200;

// Copies one node and, by recursion, what lies below it. The root is at depth 0, so 200 nested
// lists around a number pass, while with 201 the number sits at depth 201 and the result is none.
// That none travels up through every caller, and depth is its only cause.
std::optional<JsonValue> Convert(const Parsed& parsed, int depth) {
    if (depth > kMaxDepth) return std::nullopt;
    switch (parsed.type()) {
        case Parsed::value_t::boolean: return JsonValue::FromBool(parsed.get<bool>());
        case Parsed::value_t::number_integer: return JsonValue::FromInt(parsed.get<int64_t>());
        // The library gives whole numbers without a minus sign as unsigned, so ordinary values
        // like 5 come through here. Those up to INT64_MAX stay whole; 9223372036854775808 is one
        // too large and becomes a real, which may round values of that size.
        case Parsed::value_t::number_unsigned: {
            const auto value = parsed.get<uint64_t>();
            if (value <= static_cast<uint64_t>(INT64_MAX)) return JsonValue::FromInt(static_cast<int64_t>(value));
            return JsonValue::FromReal(static_cast<double>(value));
        }
        case Parsed::value_t::number_float: return JsonValue::FromReal(parsed.get<double>());
        case Parsed::value_t::string: return JsonValue::FromText(parsed.get<std::string>());
        case Parsed::value_t::array: {
            std::vector<JsonValue> elements;
            elements.reserve(parsed.size());
            for (const Parsed& element : parsed) {
                auto converted = Convert(element, depth + 1);
                if (!converted) return std::nullopt;
                elements.push_back(std::move(*converted));
            }
            return JsonValue::FromList(std::move(elements));
        }
        case Parsed::value_t::object: {
            std::vector<JsonValue::Member> members;
            members.reserve(parsed.size());
            for (const auto& [name, value] : parsed.items()) {
                auto converted = Convert(value, depth + 1);
                if (!converted) return std::nullopt;
                members.emplace_back(name, std::move(*converted));
            }
            return JsonValue::FromMembers(std::move(members));
        }
        // Null lands here.
        default: return JsonValue();
    }
}

// The library counts to where it stopped reading, often the next line; a person wants the character at fault.
std::string WhereItWentWrong(std::string_view text, const Parsed::parse_error& failure) {
    size_t at = std::min<size_t>(failure.byte > 0 ? failure.byte - 1 : 0, text.size());
    while (at > 0 && (at == text.size() || std::isspace(static_cast<unsigned char>(text[at])))) --at;
    const std::string_view before = text.substr(0, at);
    const size_t line = 1 + static_cast<size_t>(std::ranges::count(before, '\n'));
    const size_t lineStart = before.rfind('\n');
    // Columns start at 1. On a later line the distance from the preceding line break already does
    // so; on the first there is no break to measure from, hence the added 1.
    const size_t column = lineStart == before.npos ? at + 1 : at - lineStart;
    // What comes after the library's own "[json.exception.parse_error.101] parse error at line 3, column 0: ".
    std::string_view what = failure.what();
    if (const size_t rest = what.find(": "); rest != what.npos) what.remove_prefix(rest + 2);
    return fmt::format("parse error at line {}, column {}: {}", line, column, what);
}

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

}  // namespace

std::optional<JsonValue> JsonValue::Parse(std::string_view text, std::string* error) {
    Parsed parsed;
    try {
        parsed = Parsed::parse(text.begin(), text.end());
    } catch (const Parsed::parse_error& failure) {
        SetError(error, WhereItWentWrong(text, failure));
        return std::nullopt;
    }
    auto converted = Convert(parsed, 0);
    // Depth is the one reason Convert fails, so the message can name it without asking.
    if (!converted) SetError(error, fmt::format("nested deeper than {} levels", kMaxDepth));
    return converted;
}

std::optional<JsonValue> JsonValue::ReadFile(const std::filesystem::path& file, std::string* error) {
    // Binary mode keeps the line ends as they are in the file, so the parser counts the file's own
    // bytes.
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        SetError(error, "cannot be read");
        return std::nullopt;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return Parse(text.str(), error);
}

std::string_view JsonValue::Describe(Kind kind) {
    // Indexed by Kind, so the order must match the enum. GetKind in turn casts the variant's
    // index, which ties the alternatives of Value to the same order; a new kind has to go into all
    // three at the same place.
    static constexpr std::string_view kNames[] = {"null",   "true or false", "a whole number", "a number",
                                                  "a text", "a list",        "an object"};
    return kNames[static_cast<int>(kind)];
}

std::optional<bool> JsonValue::AsBool() const {
    if (const bool* value = std::get_if<bool>(&value_)) return *value;
    return std::nullopt;
}

std::optional<int64_t> JsonValue::AsInt() const {
    if (const int64_t* value = std::get_if<int64_t>(&value_)) return *value;
    return std::nullopt;
}

std::optional<double> JsonValue::AsReal() const {
    if (const double* value = std::get_if<double>(&value_)) return *value;
    // A file that says 2 where a real is wanted still reads as 2.0. Whole numbers beyond 2^53 may
    // be rounded here.
    if (const int64_t* value = std::get_if<int64_t>(&value_)) return static_cast<double>(*value);
    return std::nullopt;
}

const std::string* JsonValue::AsText() const {
    return std::get_if<std::string>(&value_);
}

std::span<const JsonValue> JsonValue::Elements() const {
    if (const auto* elements = std::get_if<std::vector<JsonValue>>(&value_)) return *elements;
    return {};
}

std::span<const JsonValue::Member> JsonValue::Members() const {
    if (const auto* members = std::get_if<std::vector<Member>>(&value_)) return *members;
    return {};
}

const JsonValue* JsonValue::Find(std::string_view name) const {
    const auto members = Members();
    // A linear search from the front. Names are unique once FromMembers has built the object, so
    // the first match is the only one.
    const auto found = std::ranges::find(members, name, &Member::first);
    return found == members.end() ? nullptr : &found->second;
}

bool JsonValue::Bool(std::string_view name, bool otherwise) const {
    const JsonValue* member = Find(name);
    return member ? member->AsBool().value_or(otherwise) : otherwise;
}

// A member written as 2.0 is a real and gives the default here, although Real accepts a member
// written as 2.
int64_t JsonValue::Int(std::string_view name, int64_t otherwise) const {
    const JsonValue* member = Find(name);
    return member ? member->AsInt().value_or(otherwise) : otherwise;
}

double JsonValue::Real(std::string_view name, double otherwise) const {
    const JsonValue* member = Find(name);
    return member ? member->AsReal().value_or(otherwise) : otherwise;
}

std::string JsonValue::Text(std::string_view name, std::string_view otherwise) const {
    const JsonValue* member = Find(name);
    const std::string* text = member ? member->AsText() : nullptr;
    return text ? *text : std::string(otherwise);
}

JsonValue JsonValue::FromMembers(std::vector<Member> members) {
    // Keeps the place of the first occurrence and the value of the last: a=1, b=2, a=3 becomes
    // a=3, b=2. Each name is searched among those already kept, so the cost grows with the square
    // of the number of members.
    std::vector<Member> unique;
    unique.reserve(members.size());
    for (Member& member : members) {
        const auto same = std::ranges::find(unique, member.first, &Member::first);
        if (same == unique.end()) {
            unique.push_back(std::move(member));
        } else {
            same->second = std::move(member.second);
        }
    }
    return JsonValue(Value(std::move(unique)));
}
