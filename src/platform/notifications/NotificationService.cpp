/*
 * Holds the run's one notification service. Default() builds the local one over the notifications
 * file when the slot is empty, so calling Use() first avoids loading that file.
 */
#include "platform/notifications/NotificationService.h"

#include "engine/base/RunStatic.h"
#include "platform/LocalFiles.h"
#include "platform/notifications/LocalNotifications.h"

namespace {

RunStatic<std::unique_ptr<NotificationService>> service;

}  // namespace

NotificationService& NotificationService::Default() {
    if (!*service) *service = std::make_unique<LocalNotifications>(LocalFiles::File(LocalFiles::kNotificationsFile));
    return **service;
}

void NotificationService::Use(std::unique_ptr<NotificationService> replacement) {
    *service = std::move(replacement);
}
