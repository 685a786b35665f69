#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/time/Calendar.h"

/// A channel that notifications are posted on.
struct NotificationChannel {
    std::string id;
    std::string name;
    /// 3 is the system's default importance.
    int importance = 3;
    std::string description;
    std::string group;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    bool canBypassDnd = false;
};

/// One local notification.
struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    Moment fireTime;
    /// 0 for once.
    int64_t repeatSeconds = 0;
    /// Removed when tapped.
    bool autoCancel = false;
};

enum class NotificationStatus { Unavailable, Unknown, Scheduled, Delivered };

/// The device's local notifications. Changes take effect at once; main thread only.
class NotificationService {
public:
    /// The system version from which the status of a notification can be asked for.
    static constexpr int kStatusQueryLevel = 23;

    virtual ~NotificationService() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Scheduled until it first fires, delivered from then on while it is shown, unknown when there is none.
    virtual NotificationStatus CheckScheduledNotificationStatus(int id) = 0;
    /// Takes it off the schedule and off the screen.
    virtual void CancelNotification(int id) = 0;
    /// Replaces the scheduled one with that id.
    virtual void UpdateScheduledNotification(int id, const LocalNotification& notification,
                                             std::string_view channelId) = 0;
    /// Schedules it under `id`, replacing any with that id.
    virtual void SendNotificationWithExplicitID(const LocalNotification& notification, std::string_view channelId,
                                                int id) = 0;
    /// The device's system API level.
    virtual int ApiLevel() const = 0;

    /// The run's service, the local one unless another was given.
    static NotificationService& Default();
    static void Use(std::unique_ptr<NotificationService> service);
};
