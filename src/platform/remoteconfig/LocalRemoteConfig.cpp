/*
 * Serves configuration values as texts, taken from a file in two steps. Fetch reads the file into
 * fetched_, and Activate copies that into active_ and the key-value store, so a fetched value
 * stays unseen until it is activated. Lookups try the active values first and then the defaults.
 * Fetch, Activate and SetDefaults do their work in posted calls, so a caller must wait for the
 * callback before relying on the result.
 */
#include "platform/remoteconfig/LocalRemoteConfig.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "engine/base/Log.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/OutsideCalls.h"
#include "engine/time/Time.h"
#include "platform/MainThreadInbox.h"

namespace fs = std::filesystem;

namespace {

/// The text that a remote value of this kind reads as, or none for a kind that a flat file cannot hold.
std::optional<std::string> AsText(const JsonValue& value) {
    switch (value.GetKind()) {
        case JsonValue::Kind::Bool: return *value.AsBool() ? "true" : "false";
        case JsonValue::Kind::Int: return std::to_string(*value.AsInt());
        // Gives the shortest text that reads back as the same number, so 0.5 becomes "0.5", where
        // std::to_string would give "0.500000".
        case JsonValue::Kind::Real: return fmt::format("{}", *value.AsReal());
        case JsonValue::Kind::Text: return *value.AsText();
        default: return std::nullopt;
    }
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(std::optional<fs::path> file) : file_(std::move(file)) {}

std::string LocalRemoteConfig::Source() const {
    return file_ ? file_->string() : "remote configuration";
}

void LocalRemoteConfig::Fetch(double cacheAgeSeconds, Callback<> done) {
    MainThreadInbox::Post({this, [this, cacheAgeSeconds, done] { FetchNow(cacheAgeSeconds, done); }}, kAnswerSeconds);
}

void LocalRemoteConfig::FetchNow(double cacheAgeSeconds, Callback<> done) {
    // With a cache age of 60, values fetched at second 100 are reused until second 160. An age of
    // zero or less reads the file each time, as does the first fetch of a run, since fetched_ is
    // not kept between runs.
    const bool fresh = fetched_ && cacheAgeSeconds > 0 && Time::SinceLaunch() - fetchedAt_ < cacheAgeSeconds;
    if (fresh) {
        status_ = FetchStatus::Success;
        done();
        return;
    }
    std::optional<Texts> read = ReadFile();
    if (!read) {
        // The callers try again at once; a second between tries keeps that from spinning.
        OutsideCalls::Post({this,
                            [this, done] {
                                // Set along with the answer, about 1.1 seconds after Fetch was
                                // called (0.1 and then 1.0); until then the status is still that
                                // of the fetch before.
                                status_ = FetchStatus::Failure;
                                done();
                            }},
                           kFailureDelaySeconds);
        return;
    }
    // Replaced only on success, so a failed fetch leaves the earlier values and their time alone.
    fetched_ = std::move(read);
    fetchedAt_ = Time::SinceLaunch();
    status_ = FetchStatus::Success;
    done();
}

std::optional<RemoteConfigService::Texts> LocalRemoteConfig::ReadFile() const {
    Texts values;
    std::error_code error;
    // A missing file is a success with no values: activating it empties the active set, and the
    // defaults show through.
    if (!file_ || !fs::exists(*file_, error)) return values;

    std::string why;
    const std::optional<JsonValue> parsed = JsonValue::ReadFile(*file_, &why);
    if (!parsed) {
        Log::Error("{}: {}. The fetch fails and the values stay as they were.", file_->string(), why);
        return std::nullopt;
    }
    if (!parsed->IsObject()) {
        Log::Error(
            "{}: should be an object of values, {{\"name\": value, ...}}, and is {}. The fetch fails and the values "
            "stay as they were.",
            file_->string(), JsonValue::Describe(parsed->GetKind()));
        return std::nullopt;
    }
    for (const auto& [key, value] : parsed->Members()) {
        if (const std::optional<std::string> text = AsText(value)) {
            values[key] = *text;
        } else {
            Log::Error(
                "{}: \"{}\" must be true, false, a number or a text, and is {}. It is left out, so its default "
                "stands.",
                file_->string(), key, JsonValue::Describe(value.GetKind()));
        }
    }
    return values;
}

void LocalRemoteConfig::Activate(Callback<bool> done) {
    OutsideCalls::Post({this,
                        [this, done] {
                            // Judged when the posted call runs, so a fetch that finishes in the
                            // meantime counts. After a failed fetch nothing is activated, even if
                            // fetched_ still holds older values. Activating the same values twice
                            // answers true, then false.
                            const bool changes = status_ == FetchStatus::Success && fetched_ && *fetched_ != Active();
                            if (changes) {
                                active_ = *fetched_;
                                KeyValueStore::Current().SetString(kActiveKey, Json::Write(*active_));
                            }
                            done(changes);
                        }},
                       kAnswerSeconds);
}

const RemoteConfigService::Texts& LocalRemoteConfig::Active() const {
    // The store is read on the first use only, which is why a const method fills a mutable member.
    // With nothing stored, the set is empty.
    if (!active_) {
        active_.emplace();
        const std::string stored = KeyValueStore::Current().GetString(kActiveKey, "");
        if (!stored.empty() && !Json::Read(stored, *active_)) {
            Log::Error(
                "The stored remote values (\"{}\") cannot be read; the defaults stand until the next activation.",
                kActiveKey);
            // Drops whatever the failed read may have filled in, so that lookups do not see part
            // of a set.
            active_->clear();
        }
    }
    return *active_;
}

std::set<std::string, std::less<>> LocalRemoteConfig::Keys() const {
    std::set<std::string, std::less<>> keys;
    for (const auto& [key, value] : Active()) keys.insert(key);
    for (const auto& [key, value] : defaults_) keys.insert(key);
    return keys;
}

std::optional<std::string> LocalRemoteConfig::Text(std::string_view key) const {
    // An active value wins even when it is an empty text: with "4" active and "3" as the default,
    // the answer is "4".
    if (const auto found = Active().find(key); found != Active().end()) return found->second;
    if (const auto found = defaults_.find(key); found != defaults_.end()) return found->second;
    return std::nullopt;
}

bool LocalRemoteConfig::Bool(std::string_view key) const {
    // A key found nowhere reads as an empty text and so as false. Case does not matter: "True" and
    // "ON" are true, while "2" is false.
    std::string text = Text(key).value_or("");
    // Taking the character as unsigned matters, since std::tolower is undefined for negative
    // values other than EOF.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const std::string_view yes : {"1", "true", "t", "yes", "y", "on"}) {
        if (text == yes) return true;
    }
    return false;
}

void LocalRemoteConfig::SetDefaults(Texts defaults, Callback<> done) {
    OutsideCalls::Post({this,
                        [this, defaults = std::move(defaults), done] {
                            // Replaces the whole set instead of merging, so a key missing from the
                            // new defaults is gone. Until this runs, lookups use the old ones.
                            defaults_ = defaults;
                            done();
                        }},
                       kAnswerSeconds);
}
