#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/// A parsed JSON document, read-only: for files that people write and for records read back from text.
/// Objects keep their members in the order of the text; when a name repeats, the last one counts.
class JsonValue {
public:
    enum class Kind { Null, Bool, Int, Real, Text, List, Object };
    using Member = std::pair<std::string, JsonValue>;

    /// Null.
    JsonValue() = default;

    /// None when the text is no JSON; `error` then says where it went wrong.
    static std::optional<JsonValue> Parse(std::string_view text, std::string* error = nullptr);
    /// As `Parse`, and none with `error` saying so when the file cannot be read.
    static std::optional<JsonValue> ReadFile(const std::filesystem::path& file, std::string* error = nullptr);

    Kind GetKind() const { return static_cast<Kind>(value_.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsObject() const { return GetKind() == Kind::Object; }
    bool IsList() const { return GetKind() == Kind::List; }
    /// "a number", "a list", ...: for messages.
    static std::string_view Describe(Kind kind);

    /// Each is none when the value is of another kind. A whole number is also a real one, not the other way round.
    std::optional<bool> AsBool() const;
    std::optional<int64_t> AsInt() const;
    std::optional<double> AsReal() const;
    const std::string* AsText() const;

    /// The elements of a list, or none.
    std::span<const JsonValue> Elements() const;
    /// The members of an object, or none.
    std::span<const Member> Members() const;
    /// The member of an object, or null when there is none or this is no object.
    const JsonValue* Find(std::string_view name) const;

    /// For flat files: the member's value, or `otherwise` when it is missing or of another kind.
    bool Bool(std::string_view name, bool otherwise) const;
    int64_t Int(std::string_view name, int64_t otherwise) const;
    double Real(std::string_view name, double otherwise) const;
    std::string Text(std::string_view name, std::string_view otherwise) const;

    static JsonValue FromBool(bool value) { return JsonValue(Value(value)); }
    static JsonValue FromInt(int64_t value) { return JsonValue(Value(value)); }
    static JsonValue FromReal(double value) { return JsonValue(Value(value)); }
    static JsonValue FromText(std::string value) { return JsonValue(Value(std::move(value))); }
    static JsonValue FromList(std::vector<JsonValue> elements) { return JsonValue(Value(std::move(elements))); }
    /// Later members with a name already given replace the earlier one in its place.
    static JsonValue FromMembers(std::vector<Member> members);

private:
    using Value =
        std::variant<std::monostate, bool, int64_t, double, std::string, std::vector<JsonValue>, std::vector<Member>>;

    explicit JsonValue(Value value) : value_(std::move(value)) {}

    Value value_;
};
