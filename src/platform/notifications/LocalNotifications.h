#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/notifications/NotificationService.h"

/// Notifications that are kept, not shown: the channels and the schedule live in `notifications.json` in the data
/// folder, rewritten at every change. A notification counts as delivered, and shown, once its fire time has come.
class LocalNotifications final : public NotificationService {
public:
    /// What the system version query answers.
    static constexpr int kApiLevel = 34;

    struct Scheduled {
        int id = 0;
        std::string channel;
        LocalNotification notification;
    };

    /// Reads the schedule kept there. A file that cannot be read is set aside under another name.
    explicit LocalNotifications(std::optional<std::filesystem::path> file);

    void RegisterChannel(const NotificationChannel& channel) override;
    NotificationStatus CheckScheduledNotificationStatus(int id) override;
    void CancelNotification(int id) override;
    void UpdateScheduledNotification(int id, const LocalNotification& notification,
                                     std::string_view channelId) override;
    void SendNotificationWithExplicitID(const LocalNotification& notification, std::string_view channelId,
                                        int id) override;
    int ApiLevel() const override { return kApiLevel; }

    const std::map<int, Scheduled>& Schedule() const { return schedule_; }
    const std::map<std::string, NotificationChannel>& Channels() const { return channels_; }

private:
    void Load();
    void Save() const;

    std::optional<std::filesystem::path> file_;
    std::map<std::string, NotificationChannel> channels_;
    std::map<int, Scheduled> schedule_;
};
