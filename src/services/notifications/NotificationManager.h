#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "services/notifications/Notification.h"

namespace Vorlen {

/// Sends every reminder of its list once, in order, on its first frame.
class NotificationManager : public Component {
public:
    std::vector<std::shared_ptr<Notification>> notifications;

    void OnStarted() override;
};

}  // namespace Vorlen
