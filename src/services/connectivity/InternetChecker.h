#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace Vorlen {

/// Polls whether the device can reach the network, freezes the game while it cannot, and says so when that changes.
class InternetChecker : public Component {
public:
    /// Real seconds between checks while connected, and while offline.
    float intervalOnConnected = 5;
    float intervalOnDisconnected = 1;

    /// Raised only on a change.
    static Signal<>& OnInternetConnected();
    static Signal<>& OnInternetDisconnected();
    /// The last checker made.
    static Ref<InternetChecker> Instance();

    void OnCreated() override;
    void OnFrame() override;

    /// One check now; whether the device is reachable.
    bool CheckInternet();

    /// Real seconds since start when the next check is due.
    double nextTime = 0;
    /// The checker starts as connected.
    bool lastStatus = true;
    /// The time scale found when the connection dropped, given back when it returns.
    float cachedTimescale = 1;
};

}  // namespace Vorlen
