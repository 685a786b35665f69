#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/storage/JsonValue.h"

/// Records that are written to and read from JSON text. A record names each of its fields once, in order:
///
///     struct DataLevel {
///         int level = 1;
///         bool isKeyCollected = false;
///         int displayLevel = 1;
///
///         void Fields(auto& json) {
///             json("level", level);
///             json("isKeyCollected", isKeyCollected);
///             json("displayLevel", displayLevel);
///         }
///     };
///
/// Fields may be integers, floats, bools, strings, enums (written as their number), records, and lists of them or
/// maps from names to them. The text is compact and in field order: {"level":3,"isKeyCollected":false,...}.
namespace Json {

/// Fills the record's fields from the text. A field that is missing, or of the wrong kind or out of range, keeps
/// what it held; names that the record does not have are passed over. False when the text is no JSON object.
template <class T>
bool Read(std::string_view text, T& record);

/// A record made from its defaults and the text, or none when the text is no JSON object.
template <class T>
std::optional<T> Parse(std::string_view text);

template <class T>
std::string Write(const T& record);

}  // namespace Json

class JsonWriter;
class JsonReader;

template <class T>
concept JsonRecord = requires(T& record, JsonWriter& writer, JsonReader& reader) {
    record.Fields(writer);
    record.Fields(reader);
};

/// Writes each field it is shown; what `Json::Write` hands to a record's `Fields`.
class JsonWriter {
public:
    explicit JsonWriter(std::string& text) : text_(text) {}

    template <class T>
    void operator()(std::string_view name, const T& field) {
        text_ += first_ ? "" : ",";
        first_ = false;
        WriteText(name);
        text_ += ':';
        WriteValue(field);
    }

    template <class T>
    void WriteValue(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            text_ += value ? "true" : "false";
        } else if constexpr (std::is_enum_v<T>) {
            WriteValue(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::is_integral_v<T>) {
            text_ += std::to_string(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            WriteNumber(static_cast<double>(value), std::is_same_v<T, float>);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            WriteText(value);
        } else if constexpr (JsonRecord<T>) {
            text_ += '{';
            JsonWriter fields(text_);
            // Fields is written once for both directions; writing changes nothing.
            const_cast<T&>(value).Fields(fields);
            text_ += '}';
        } else {
            WriteContainer(value);
        }
    }

private:
    template <class T>
    void WriteContainer(const std::vector<T>& list) {
        text_ += '[';
        for (size_t i = 0; i < list.size(); ++i) {
            if (i > 0) text_ += ',';
            WriteValue(static_cast<const T&>(list[i]));
        }
        text_ += ']';
    }

    template <class T>
    void WriteContainer(const std::map<std::string, T, std::less<>>& map) {
        text_ += '{';
        JsonWriter members(text_);
        for (const auto& [name, value] : map) members(name, value);
        text_ += '}';
    }

    void WriteText(std::string_view text);
    /// Shortest form that reads back the same, always with a point or an exponent, whatever the locale.
    void WriteNumber(double value, bool asFloat);

    std::string& text_;
    bool first_ = true;
};

/// Fills each field it is shown from a parsed object; what `Json::Read` hands to a record's `Fields`.
class JsonReader {
public:
    explicit JsonReader(const JsonValue& object) : object_(object) {}

    template <class T>
    void operator()(std::string_view name, T& field) {
        if (const JsonValue* value = object_.Find(name)) ReadValue(*value, field);
    }

    /// False, and `field` as it was, when the value does not fit.
    template <class T>
    static bool ReadValue(const JsonValue& value, T& field) {
        if constexpr (std::is_same_v<T, bool>) {
            return Take(value.AsBool(), field);
        } else if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> number{};
            if (!ReadValue(value, number)) return false;
            field = static_cast<T>(number);
            return true;
        } else if constexpr (std::is_integral_v<T>) {
            const std::optional<int64_t> number = value.AsInt();
            if (!number || !std::in_range<T>(*number)) return false;
            field = static_cast<T>(*number);
            return true;
        } else if constexpr (std::is_floating_point_v<T>) {
            const std::optional<double> number = value.AsReal();
            if (!number) return false;
            field = static_cast<T>(*number);
            return true;
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!value.AsText()) return false;
            field = *value.AsText();
            return true;
        } else if constexpr (JsonRecord<T>) {
            if (!value.IsObject()) return false;
            JsonReader fields(value);
            field.Fields(fields);
            return true;
        } else {
            return ReadContainer(value, field);
        }
    }

private:
    template <class T>
    static bool Take(std::optional<T> value, T& field) {
        if (value) field = *value;
        return value.has_value();
    }

    // A list with one element that does not fit is wrong as a whole and keeps what it held.
    template <class T>
    static bool ReadContainer(const JsonValue& value, std::vector<T>& list) {
        if (!value.IsList()) return false;
        std::vector<T> read(value.Elements().size());
        for (size_t i = 0; i < read.size(); ++i) {
            T element{};
            if (!ReadValue(value.Elements()[i], element)) return false;
            read[i] = std::move(element);
        }
        list = std::move(read);
        return true;
    }

    template <class T>
    static bool ReadContainer(const JsonValue& value, std::map<std::string, T, std::less<>>& map) {
        if (!value.IsObject()) return false;
        std::map<std::string, T, std::less<>> read;
        for (const auto& [name, member] : value.Members()) {
            T element{};
            if (!ReadValue(member, element)) return false;
            read.emplace(name, std::move(element));
        }
        map = std::move(read);
        return true;
    }

    const JsonValue& object_;
};

template <class T>
bool Json::Read(std::string_view text, T& record) {
    const std::optional<JsonValue> parsed = JsonValue::Parse(text);
    if (!parsed || !parsed->IsObject()) return false;
    return JsonReader::ReadValue(*parsed, record);
}

template <class T>
std::optional<T> Json::Parse(std::string_view text) {
    T record{};
    if (!Read(text, record)) return std::nullopt;
    return record;
}

template <class T>
std::string Json::Write(const T& record) {
    std::string text;
    JsonWriter(text).WriteValue(record);
    return text;
}
