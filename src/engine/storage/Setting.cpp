/*
 * Keeps the list of declared settings and the values that the file gave them, and answers each
 * read from one or the other. Constructing a setting puts it on the list and destroying it takes
 * it off. A `Get` looks its key up on each call and falls back to the default. The `Get` methods
 * use the converted value without testing it, so `UseValues` must be handed only values that
 * passed the `Check` of the setting with that key.
 */
#include "engine/storage/Setting.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/RunStatic.h"

namespace {

// Settings are declared as constants all over the program, so the list must be there before any of them.
std::vector<const Setting*>& Declared() {
    // Built on the first call, so a constant in any source file can register itself whatever order
    // the files are initialised in. It is complete before the first setting's constructor ends, so
    // it is destroyed after that constant, whose destructor can still erase from it.
    static std::vector<const Setting*> settings;
    return settings;
}

// `FromFile` hands out pointers into this map, and the text settings return references into it, so
// neither may be kept across the next `UseValues`.
RunStatic<std::map<std::string, JsonValue, std::less<>>> fromFile;

std::string Number(float value) {
    return fmt::format("{}", value);
}

}  // namespace

Setting::Setting(std::string key, std::string help) : key_(std::move(key)), help_(std::move(help)) {
    // The list holds the bare address, which is why a setting cannot be copied and has to take
    // itself off again in its destructor.
    Declared().push_back(this);
}

Setting::~Setting() {
    std::erase(Declared(), this);
}

const std::vector<const Setting*>& Setting::All() {
    return Declared();
}

void Setting::UseValues(std::map<std::string, JsonValue, std::less<>> values) {
    *fromFile = std::move(values);
}

const JsonValue* Setting::FromFile() const {
    // With no values handed over yet, a setting reads as its default.
    if (!fromFile.Exists()) return nullptr;
    const auto found = fromFile->find(key_);
    return found == fromFile->end() ? nullptr : &found->second;
}

BoolSetting::BoolSetting(std::string key, bool otherwise, std::string help)
    : Setting(std::move(key), std::move(help)), default_(otherwise) {}

bool BoolSetting::Get() const {
    const JsonValue* value = FromFile();
    // The pointer tells whether the file gave the key, not what it said: a false in the file wins
    // over a default of true.
    return value ? *value->AsBool() : default_;
}

std::string BoolSetting::Describe() const {
    return fmt::format("true or false; {} when not set", default_);
}

std::optional<std::string> BoolSetting::Check(const JsonValue& value) const {
    if (value.AsBool()) return std::nullopt;
    return "must be true or false";
}

IntSetting::IntSetting(std::string key, int otherwise, int min, int max, std::string help)
    : Setting(std::move(key), std::move(help)), default_(otherwise), min_(min), max_(max) {}

int IntSetting::Get() const {
    const JsonValue* value = FromFile();
    // The narrowing loses nothing, because `Check` let the number through only between two ints.
    return value ? static_cast<int>(*value->AsInt()) : default_;
}

std::string IntSetting::Describe() const {
    return fmt::format("a whole number from {} to {}; {} when not set", min_, max_, default_);
}

std::optional<std::string> IntSetting::Check(const JsonValue& value) const {
    const std::optional<int64_t> number = value.AsInt();
    // Compared in 64 bits, before any narrowing, so a number too large for an int is turned down
    // and does not wrap into the range. With 0 to 100000, 100000 passes and 100001 does not.
    if (number && *number >= min_ && *number <= max_) return std::nullopt;
    return fmt::format("must be a whole number from {} to {}", min_, max_);
}

FloatSetting::FloatSetting(std::string key, float otherwise, float min, float max, std::string help)
    : Setting(std::move(key), std::move(help)), default_(otherwise), min_(min), max_(max) {}

float FloatSetting::Get() const {
    const JsonValue* value = FromFile();
    return value ? static_cast<float>(*value->AsReal()) : default_;
}

std::string FloatSetting::Describe() const {
    return fmt::format("a number from {} to {}; {} when not set", Number(min_), Number(max_), Number(default_));
}

std::optional<std::string> FloatSetting::Check(const JsonValue& value) const {
    const std::optional<double> number = value.AsReal();
    if (number && *number >= min_ && *number <= max_) return std::nullopt;
    return fmt::format("must be a number from {} to {}", Number(min_), Number(max_));
}

// The words are copied into strings, since the array behind an initializer_list does not outlive
// the declaration.
WordSetting::WordSetting(std::string key, std::string otherwise, std::initializer_list<std::string_view> words,
                         std::string help)
    : Setting(std::move(key), std::move(help)), default_(std::move(otherwise)), words_(words.begin(), words.end()) {}

const std::string& WordSetting::Get() const {
    const JsonValue* value = FromFile();
    return value ? *value->AsText() : default_;
}

std::string WordSetting::WordList() const {
    std::string list;
    for (size_t i = 0; i < words_.size(); ++i) {
        // Only the last gap gets "or": three words give "auto, low or high", two give "online or
        // device", and a single word stands alone.
        if (i > 0) list += i + 1 == words_.size() ? " or " : ", ";
        list += words_[i];
    }
    return list;
}

std::string WordSetting::Describe() const {
    return fmt::format("{}; {} when not set", WordList(), default_);
}

std::optional<std::string> WordSetting::Check(const JsonValue& value) const {
    const std::string* word = value.AsText();
    // The match is exact, so the case of the letters counts.
    if (word && std::ranges::find(words_, *word) != words_.end()) return std::nullopt;
    return fmt::format("must be {}", WordList());
}

TextSetting::TextSetting(std::string key, std::string otherwise, std::string help)
    : Setting(std::move(key), std::move(help)), default_(std::move(otherwise)) {}

const std::string& TextSetting::Get() const {
    const JsonValue* value = FromFile();
    return value ? *value->AsText() : default_;
}

std::string TextSetting::Describe() const {
    return default_.empty() ? "a text; empty when not set" : fmt::format("a text; \"{}\" when not set", default_);
}

std::optional<std::string> TextSetting::Check(const JsonValue& value) const {
    if (value.AsText()) return std::nullopt;
    return "must be a text in quotes";
}
