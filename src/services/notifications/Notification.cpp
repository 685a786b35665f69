/*
 * Builds a system notification from a randomly picked message and a computed fire time, then
 * schedules it under the reminder's own id, in a way that depends on what the system reports for
 * that id.
 */
#include "services/notifications/Notification.h"

#include "engine/base/Log.h"
#include "services/notifications/AndroidUtilities.h"
#include "services/utilities/VorlenExtensions.h"

namespace Vorlen {

Moment Notification::FireTime::GetTime() const {
    const Moment now = Calendar::Now();
    const Moment from = useFixedDate ? now.StartOfDay() + Moment::kSecondsPerDay : now;
    // With hour 20 and minute 30 this adds 73800 seconds, to the next midnight for a fixed date or
    // else to now. The default of 24 hours from now adds 86400.
    return from + (int64_t{hour} * 60 + minute) * 60;
}

void Notification::SendNotification() {
    _channel = {.id = channelId, .name = channelName, .importance = 3};
    NotificationService& service = NotificationService::Default();
    service.RegisterChannel(_channel);

    if (data.empty()) {
        Log::Warning("Notification {} has no messages and is not sent.", id);
        return;
    }
    const Data picked = VorlenExtensions::GetRandom(data);
    // Drawn from the entry already picked, so that title and text belong together.
    const std::string text = VorlenExtensions::GetRandom(picked.contents);
    const LocalNotification notification{.title = picked.title,
                                         .text = text,
                                         .smallIcon = "icon_small",
                                         .largeIcon = "icon_large",
                                         .fireTime = fireTime.GetTime(),
                                         .repeatSeconds = kRepeatSeconds,
                                         .autoCancel = true};

    if (AndroidUtilities::GetSDKInt() < NotificationService::kStatusQueryLevel) {
        service.SendNotificationWithExplicitID(notification, channelId, id);
        return;
    }
    // A delivered reminder is cancelled before its id is used again, and a scheduled one is
    // updated in place. Any other status leads to a plain send.
    switch (service.CheckScheduledNotificationStatus(id)) {
        case NotificationStatus::Delivered:
            service.CancelNotification(id);
            service.SendNotificationWithExplicitID(notification, channelId, id);
            break;
        case NotificationStatus::Scheduled: service.UpdateScheduledNotification(id, notification, channelId); break;
        default: service.SendNotificationWithExplicitID(notification, channelId, id); break;
    }
}

}  // namespace Vorlen
