#pragma once

#include <filesystem>
#include <optional>

#include "engine/base/Ref.h"
#include "platform/remoteconfig/RemoteConfigService.h"

/// Remote configuration from `remote-config.json` in the data folder, an optional flat object written by a person:
/// `{"remote_rv_reach_n_show": 4, "config_check_internet": false}`. Active values are kept in the store, so that
/// they last into the next run. A file that is no JSON object fails the fetch; a member that is no bool, number or
/// text is logged and left out. The file is never written.
class LocalRemoteConfig : public RemoteConfigService, public Tracked {
public:
    /// Real seconds to an answer; a failed fetch answers `kFailureDelaySeconds` later still.
    static constexpr double kAnswerSeconds = 0.1;
    static constexpr double kFailureDelaySeconds = 1.0;
    /// The store's key for the active values, a JSON object of texts.
    static constexpr std::string_view kActiveKey = "remote_config_active";

    /// No file: every fetch succeeds with nothing in it.
    explicit LocalRemoteConfig(std::optional<std::filesystem::path> file);

    void Fetch(double cacheAgeSeconds, Callback<> done) override;
    FetchStatus LastFetchStatus() const override { return status_; }
    void Activate(Callback<bool> done) override;
    std::set<std::string, std::less<>> Keys() const override;
    std::optional<std::string> Text(std::string_view key) const override;
    bool Bool(std::string_view key) const override;
    void SetDefaults(Texts defaults, Callback<> done = nullptr) override;
    std::string Source() const override;

    const Texts& Defaults() const { return defaults_; }

private:
    void FetchNow(double cacheAgeSeconds, Callback<> done);
    /// None when the file cannot be used.
    std::optional<Texts> ReadFile() const;
    const Texts& Active() const;

    std::optional<std::filesystem::path> file_;
    FetchStatus status_ = FetchStatus::None;
    std::optional<Texts> fetched_;
    double fetchedAt_ = 0;
    mutable std::optional<Texts> active_;
    Texts defaults_;
};
