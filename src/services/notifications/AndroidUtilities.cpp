/*
 * Passes the question for the API level on to the default notification service.
 */
#include "services/notifications/AndroidUtilities.h"

#include "platform/notifications/NotificationService.h"

namespace Vorlen::AndroidUtilities {

int GetSDKInt() {
    return NotificationService::Default().ApiLevel();
}

}  // namespace Vorlen::AndroidUtilities
