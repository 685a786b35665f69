#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/EventsFile.h"

/// The analytics back end: named events with typed parameters, user properties, a collection switch and a
/// session timeout. Every operation is safe from any thread and may be called before the dependency check ends.
class AnalyticsService {
public:
    enum class Dependencies { Available, Unavailable };

    virtual ~AnalyticsService() = default;

    /// Checks, on a worker thread, that the back end can work here. `done` runs once, on that thread, while the
    /// main thread waits for it at the start of a frame that real time alone decides; a failure answers a second
    /// or more later than a success would. Main thread only.
    virtual void CheckAndFixDependencies(std::function<void(Dependencies)> done) = 0;

    virtual void LogEvent(std::string_view name, const std::vector<EventField>& parameters = {}) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    /// While off, events and properties are dropped. On at the start.
    virtual void SetCollectionEnabled(bool enabled) = 0;
    /// Inactivity after which a new session begins.
    virtual void SetSessionTimeout(double seconds) = 0;

    /// The run's back end, the local one unless another was given. First ask on the main thread.
    static AnalyticsService& Default();
    static void Use(std::unique_ptr<AnalyticsService> service);
};
