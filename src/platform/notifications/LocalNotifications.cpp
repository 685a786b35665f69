/*
 * Keeps notification channels and a schedule in memory and mirrors both to one JSON file, so that
 * they last into the next run. The constructor loads the file, and each change to the maps then
 * rewrites it whole through Save. The record structs are the file's layout; Load and Save convert
 * between them and the service's own types. Nothing is fired here: a notification's status comes
 * from comparing its fire time with the clock.
 */
#include "platform/notifications/LocalNotifications.h"

#include <fmt/core.h>

#include <fstream>
#include <vector>

#include "engine/base/Log.h"
#include "engine/storage/JsonRecord.h"

namespace fs = std::filesystem;

namespace {

// The part of a channel that is written. The description, group and flags are back at their
// defaults after a load, until the channel is registered again.
struct ChannelRecord {
    std::string id;
    std::string name;
    int importance = 3;

    // Reading and writing both go through this list, so a key renamed here no longer matches the
    // files already written.
    void Fields(auto& json) {
        json("id", id);
        json("name", name);
        json("importance", importance);
    }
};

// A flat form of a Scheduled entry. Save fills it by position, so the order of the members must
// match the order there.
struct NotificationRecord {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    /// "YYYY-MM-DD HH:MM:SS" on the local clock.
    std::string fireTime;
    int64_t repeatSeconds = 0;
    bool autoCancel = false;

    void Fields(auto& json) {
        json("id", id);
        json("channel", channel);
        json("title", title);
        json("text", text);
        json("smallIcon", smallIcon);
        json("largeIcon", largeIcon);
        json("fireTime", fireTime);
        json("repeatSeconds", repeatSeconds);
        json("autoCancel", autoCancel);
    }
};

struct ScheduleFile {
    std::vector<ChannelRecord> channels;
    std::vector<NotificationRecord> notifications;

    void Fields(auto& json) {
        json("channels", channels);
        json("notifications", notifications);
    }
};

}  // namespace

LocalNotifications::LocalNotifications(std::optional<fs::path> file) : file_(std::move(file)) {
    Load();
}

void LocalNotifications::Load() {
    std::error_code error;
    // No path, or no file yet, simply means an empty schedule. With the error code, a check that
    // fails does not throw and counts as no file.
    if (!file_ || !fs::exists(*file_, error)) return;
    std::ifstream in(*file_, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ScheduleFile read;
    bool whole = Json::Read(text, read);
    // One bad fire time rejects the whole file. Checking them all before anything is copied keeps
    // the maps from being half filled, and lets the loop further down dereference the parsed time
    // without a test.
    for (const NotificationRecord& record : read.notifications) whole = whole && Moment::Parse(record.fireTime);
    if (!whole) {
        // It is ours, but the reminders are not worth a person's edits: keep them for a look, and begin anew.
        const fs::path aside = fs::path(*file_) += ".unreadable";
        // Left in place, the file would be overwritten by the next Save.
        fs::rename(*file_, aside, error);
        Log::Error("{} cannot be read; it is set aside as {} and the schedule begins empty.", file_->string(),
                   aside.string());
        return;
    }
    for (const ChannelRecord& channel : read.channels) {
        channels_[channel.id] = {.id = channel.id, .name = channel.name, .importance = channel.importance};
    }
    // Entries are keyed by id, so if the file repeats one, the last wins.
    for (const NotificationRecord& record : read.notifications) {
        schedule_[record.id] = {record.id,
                                record.channel,
                                {record.title, record.text, record.smallIcon, record.largeIcon,
                                 *Moment::Parse(record.fireTime), record.repeatSeconds, record.autoCancel}};
    }
}

void LocalNotifications::Save() const {
    if (!file_) return;
    ScheduleFile written;
    for (const auto& [id, channel] : channels_)
        written.channels.push_back({channel.id, channel.name, channel.importance});
    for (const auto& [id, entry] : schedule_) {
        const LocalNotification& notification = entry.notification;
        written.notifications.push_back({id, entry.channel, notification.title, notification.text,
                                         notification.smallIcon, notification.largeIcon, notification.fireTime.Text(),
                                         notification.repeatSeconds, notification.autoCancel});
    }
    // Written beside and moved over, so that a crash leaves the old schedule or the new one, whole.
    const fs::path fresh = fs::path(*file_) += ".new";
    {
        // The inner block closes the stream before the rename. A failed write returns from inside
        // it, so the old file stays as it was.
        std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
        out << Json::Write(written) << '\n';
        // Output is buffered, so an error such as a full disk may show only once it is flushed.
        if (!out.flush()) {
            Log::Error("Could not write {}; the reminders' schedule is kept in memory only.", fresh.string());
            return;
        }
    }
    std::error_code error;
    fs::rename(fresh, *file_, error);
    if (error) Log::Error("Could not replace {}: {}", file_->string(), error.message());
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    channels_[channel.id] = channel;
    Save();
}

NotificationStatus LocalNotifications::CheckScheduledNotificationStatus(int id) {
    const auto found = schedule_.find(id);
    if (found == schedule_.end()) return NotificationStatus::Unknown;
    // A fire time equal to now already counts as delivered: one set for 10:00:00 is scheduled at
    // 09:59:59 and delivered from 10:00:00 on. The repeat interval plays no part, and the entry
    // stays until it is cancelled or replaced.
    return Calendar::Now() < found->second.notification.fireTime ? NotificationStatus::Scheduled
                                                                 : NotificationStatus::Delivered;
}

void LocalNotifications::CancelNotification(int id) {
    // An unknown id changes nothing, so the file is not rewritten.
    if (schedule_.erase(id) > 0) Save();
}

void LocalNotifications::UpdateScheduledNotification(int id, const LocalNotification& notification,
                                                     std::string_view channelId) {
    // An id that is not on the schedule is added, not refused.
    schedule_[id] = {id, std::string(channelId), notification};
    Save();
}

void LocalNotifications::SendNotificationWithExplicitID(const LocalNotification& notification,
                                                        std::string_view channelId, int id) {
    // A missing channel only draws a warning; the notification is still scheduled and saved.
    if (!channels_.contains(std::string(channelId))) {
        Log::Warning("Notification {} is sent on the channel \"{}\", which was never registered.", id, channelId);
    }
    schedule_[id] = {id, std::string(channelId), notification};
    Save();
}
