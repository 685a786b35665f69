/*
 * Answers typed reads from the back end's texts or with the caller's default. The four getters
 * share Read and differ in the parse function they give it. Defaults are collected in one map and
 * handed on as texts. SetFirebaseApp stores the back end and starts a fetch, whose end reaches
 * OnFetched; that begins the activation after a success and raises DataAvailabled either way.
 */
#include "services/remoteconfig/RemoteConfig.h"

#include <fmt/core.h>

#include <cctype>
#include <charconv>

#include "engine/base/Log.h"
#include "engine/base/RunStatic.h"

namespace Vorlen {
namespace {

RunStatic<RemoteConfig> instance;

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // std::from_chars accepts a minus sign but no plus, so one plus is dropped here: " +12 " reads
    // as 12.
    if (text.starts_with('+')) text.remove_prefix(1);
    return text;
}

/// The whole text as a number, or none. Always with a point, whatever the locale.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trimmed(text);
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Parsing stops at the first character that does not fit, so the end is compared too: "12px"
    // is refused instead of read as 12, and so is "3.5" for an int. A number out of range sets the
    // error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::string AsText(const RemoteConfig::Value& value) {
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    if (const int* whole = std::get_if<int>(&value)) return std::to_string(*whole);
    // Gives the shortest text that reads back as the same float, such as 0.1.
    if (const float* real = std::get_if<float>(&value)) return fmt::format("{}", *real);
    return std::get<std::string>(value);
}

}  // namespace

RemoteConfig& RemoteConfig::Instance() {
    return *instance;
}

template <class T, class Parse>
T RemoteConfig::Read(std::string_view key, T otherwise, std::string_view kind, Parse parse) {
    // Loaded once, so the test and the uses below see the same pointer even if another thread sets
    // it meanwhile.
    RemoteConfigService* app = FirebaseApp();
    if (!app) {
        AddRemoteConfigDefault(std::string(key), Value(otherwise));
        return otherwise;
    }
    if (!app->Keys().contains(key)) return otherwise;
    const std::optional<T> value = parse(*app, key);
    if (value) return *value;
    const std::string text = app->Text(key).value_or("");
    // A different bad text under the same key makes a new entry and is logged again.
    if (reported_.insert(fmt::format("{}={}", key, text)).second) {
        Log::Error("{}: \"{}\" is \"{}\", which is no {}; the default {} is used.", app->Source(), key, text, kind,
                   AsText(Value(otherwise)));
    }
    return otherwise;
}

// The parse function here always yields a value, so a bool read of a present key never reaches the
// error log in Read.
bool RemoteConfig::GetBoolConfig(std::string_view key, bool otherwise) {
    return Read(key, otherwise, "bool",
                [](RemoteConfigService& app, std::string_view name) { return std::optional(app.Bool(name)); });
}

int RemoteConfig::GetIntConfig(std::string_view key, int otherwise) {
    return Read(key, otherwise, "whole number", [](RemoteConfigService& app, std::string_view name) {
        return ParseNumber<int>(app.Text(name).value_or(""));
    });
}

float RemoteConfig::GetFloatConfig(std::string_view key, float otherwise) {
    return Read(key, otherwise, "number", [](RemoteConfigService& app, std::string_view name) {
        return ParseNumber<float>(app.Text(name).value_or(""));
    });
}

std::string RemoteConfig::GetStringConfig(std::string_view key, std::string_view otherwise) {
    return Read(key, std::string(otherwise), "text",
                [](RemoteConfigService& app, std::string_view name) { return app.Text(name); });
}

void RemoteConfig::AddRemoteConfigDefault(const std::string& key, const Value& value) {
    // Reads without a back end come through here, so a repeated one with the same default returns
    // before the whole map is converted again. The type counts in the comparison: int 1 and float
    // 1 differ.
    if (const auto found = defaults.find(key); found != defaults.end() && found->second == value) return;
    defaults[key] = value;
    HandOverDefaults();
}

// Stores the whole batch first, so that it costs a single hand-over.
void RemoteConfig::AddRemoteConfigDefaults(const std::map<std::string, Value>& values) {
    for (const auto& [key, value] : values) defaults[key] = value;
    HandOverDefaults();
}

void RemoteConfig::HandOverDefaults() {
    RemoteConfigService::Texts texts;
    for (const auto& [key, value] : defaults) texts[key] = AsText(value);
    RemoteConfigService* app = FirebaseApp();
    (app ? *app : RemoteConfigService::Default()).SetDefaults(std::move(texts));
}

void RemoteConfig::SetFirebaseApp(RemoteConfigService* app) {
    // Stored before the fetch, which loads the pointer again and returns if there is none. The
    // release order lets a thread that sees the pointer also see what was written to the back end
    // before this.
    app_.store(app, std::memory_order_release);
    FetchRemoteConfig();
}

void RemoteConfig::FetchRemoteConfig(Callback<> onFetchAndActivateSuccessful) {
    RemoteConfigService* app = FirebaseApp();
    if (!app) return;
    app->Fetch(0, {this, [this, onFetchAndActivateSuccessful] { OnFetched(onFetchAndActivateSuccessful); }});
}

void RemoteConfig::OnFetched(Callback<> onActivated) {
    // Set before the signal is raised, so a listener that asks IsDataAvailable gets true.
    isDataAvailable_ = true;
    RemoteConfigService* app = FirebaseApp();
    if (app && app->LastFetchStatus() == RemoteConfigService::FetchStatus::Success) {
        app->Activate({this, [onActivated](bool) { onActivated(); }});
    }
    DataAvailabled.Raise();
}

}  // namespace Vorlen
