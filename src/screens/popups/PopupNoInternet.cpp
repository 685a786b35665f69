#include "screens/popups/PopupNoInternet.h"

#include "engine/time/Time.h"
#include "platform/reachability/ReachabilityService.h"
#include "services/connectivity/InternetChecker.h"
#include "services/remoteconfig/RemoteConfig.h"

namespace Quenda::UI {
namespace {

/// The services' checker when it has already frozen the game for a drop.
Ref<Vorlen::InternetChecker> FrozenChecker() {
    const Ref<Vorlen::InternetChecker> checker = Vorlen::InternetChecker::Instance();
    return checker && !checker->lastStatus ? checker : nullptr;
}

}  // namespace

void PopupNoInternet::OnCreated() {
    timeCheckInternet = interval;
    // A checker that notices the return first gives back what we remembered, not the 0 it may have found.
    Vorlen::InternetChecker::OnInternetConnected().Subscribe(this, [this] {
        if (!IsCovered()) return;
        if (const Ref<Vorlen::InternetChecker> checker = Vorlen::InternetChecker::Instance()) {
            checker->cachedTimescale = timeScale;
        }
    });
}

bool PopupNoInternet::IsCovered() const {
    return Object().ChildCount() > 0 && Object().Child(0).IsActive();
}

void PopupNoInternet::Cover(bool covered) {
    if (Object().ChildCount() > 0) Object().Child(0).SetActive(covered);
}

void PopupNoInternet::CheckInternet() {
    timeCheckInternet += Time::RealDelta();
    if (timeCheckInternet < timeToCheckInternet) return;
    timeCheckInternet = 0;
    if (!Vorlen::RemoteConfig::Instance().GetBoolConfig("config_check_internet", true)) return;
    const bool reachable = ReachabilityService::Default().InternetReachability() != Reachability::NotReachable;
    if (!reachable) {
        if (!IsCovered()) {
            // The checker may have frozen the game already: the scale before the drop is the one it kept. A game
            // running now was resumed since (the pause menu closed during the drop): that is the one to go on with.
            const Ref<Vorlen::InternetChecker> checker = FrozenChecker();
            timeScale = checker && Time::Scale() == 0 ? checker->cachedTimescale : Time::Scale();
            Cover(true);
        } else if (Time::Scale() != 0) {
            // Resumed under the cover (the pause menu closed): that is what the return gives back.
            timeScale = Time::Scale();
        }
        Time::SetScale(0);
        timeToCheckInternet = kOfflineInterval;
        return;
    }
    if (IsCovered()) {
        Cover(false);
        Time::SetScale(timeScale);
        // A checker still to notice the return will give back its own memory: make it ours.
        if (const Ref<Vorlen::InternetChecker> checker = FrozenChecker()) checker->cachedTimescale = timeScale;
    }
    timeToCheckInternet = interval;
}

}  // namespace Quenda::UI
