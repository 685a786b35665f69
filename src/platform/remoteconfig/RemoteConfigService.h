#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/base/Callback.h"

/// The remote-configuration back end. Values are texts, fetched and then activated; defaults stand in for keys
/// that have no active value. Answers come on a later frame, on the main thread.
class RemoteConfigService {
public:
    enum class FetchStatus { None, Success, Failure };
    using Texts = std::map<std::string, std::string, std::less<>>;

    virtual ~RemoteConfigService() = default;

    /// Fetches the values, or keeps the last ones when they were fetched less than `cacheAgeSeconds` ago. From any
    /// thread; `done` runs on the main thread, a second or more later when the fetch fails.
    virtual void Fetch(double cacheAgeSeconds, Callback<> done) = 0;
    virtual FetchStatus LastFetchStatus() const = 0;
    /// Makes the last fetched values the active ones, which last into later runs. `done` says whether they changed.
    virtual void Activate(Callback<bool> done) = 0;

    /// The keys with an active value or a default.
    virtual std::set<std::string, std::less<>> Keys() const = 0;
    /// The active value, else the default, else none.
    virtual std::optional<std::string> Text(std::string_view key) const = 0;
    /// "true", "1", "yes", "on" and the like read as true, anything else as false.
    virtual bool Bool(std::string_view key) const = 0;
    /// Replaces every default.
    virtual void SetDefaults(Texts defaults, Callback<> done = nullptr) = 0;
    /// Where the values come from, for messages.
    virtual std::string Source() const = 0;

    /// The run's back end, the local one unless another was given. First ask on the main thread.
    static RemoteConfigService& Default();
    static void Use(std::unique_ptr<RemoteConfigService> service);
};
