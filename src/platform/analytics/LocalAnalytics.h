#pragma once

#include <atomic>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "engine/base/Ref.h"
#include "platform/analytics/AnalyticsService.h"

/// Analytics that stay on the machine: every event and user property becomes a line of the events file,
/// `{"kind": "event", "name": "level_start", "params": {"level": 2}}` or
/// `{"kind": "property", "name": "level_reach", "value": "4"}`.
class LocalAnalytics final : public AnalyticsService, public Tracked {
public:
    /// Real seconds from the start of a check to its answer, and what a failed one adds.
    static constexpr double kCheckSeconds = 0.2;
    static constexpr double kFailureDelaySeconds = 1.0;
    static constexpr double kDefaultSessionTimeoutSeconds = 1800;

    explicit LocalAnalytics(EventsFile& file);
    ~LocalAnalytics() override;

    void CheckAndFixDependencies(std::function<void(Dependencies)> done) override;
    void LogEvent(std::string_view name, const std::vector<EventField>& parameters = {}) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetCollectionEnabled(bool enabled) override;
    void SetSessionTimeout(double seconds) override;

    bool CollectionEnabled() const { return collectionEnabled_.load(); }
    double SessionTimeout() const { return sessionTimeout_.load(); }

private:
    /// One check: the worker reports its finding, then waits to be let go on the frame of the answer.
    struct Check {
        std::thread worker;
        std::promise<Dependencies> finding;
        std::future<Dependencies> found = finding.get_future();
        std::promise<bool> letGo;
    };

    static Dependencies Inspect(const std::optional<std::filesystem::path>& file);
    void Answer(Check* check, bool late);
    void Finish(Check* check, bool runDone);

    EventsFile& file_;
    std::atomic<bool> collectionEnabled_ = true;
    std::atomic<double> sessionTimeout_ = kDefaultSessionTimeoutSeconds;
    std::vector<std::unique_ptr<Check>> checks_;
};
