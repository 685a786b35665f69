/*
 * Calls SendNotification on each entry in turn and passes over the null ones.
 */
#include "services/notifications/NotificationManager.h"

namespace Vorlen {

void NotificationManager::OnStarted() {
    for (const std::shared_ptr<Notification>& notification : notifications) {
        if (notification) notification->SendNotification();
    }
}

}  // namespace Vorlen
