#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/time/Calendar.h"
#include "platform/notifications/NotificationService.h"

namespace Vorlen {

/// A reminder, made by content: its own id and channel, a pool of messages, and when to fire. Sending it again
/// replaces the one still pending, so every start of the game pushes it forward.
class Notification {
public:
    /// Between repeats once it has fired.
    static constexpr int64_t kRepeatSeconds = 3 * Moment::kSecondsPerDay;

    struct Data {
        std::string title;
        /// Texts for that title, one picked at random.
        std::vector<std::string> contents;
    };

    struct FireTime {
        /// From the next midnight rather than from now.
        bool useFixedDate = false;
        int32_t hour = 24;
        int32_t minute = 0;

        Moment GetTime() const;
    };

    /// The system's notification id; each reminder needs its own.
    int32_t id = 10000;
    std::string channelId;
    std::string channelName;
    std::vector<Data> data;
    FireTime fireTime;
    /// The channel as built at the last send.
    NotificationChannel _channel;

    virtual ~Notification() = default;

    /// Schedules this reminder, replacing the one with its id. Nothing when there is no message to send.
    virtual void SendNotification();
};

}  // namespace Vorlen
