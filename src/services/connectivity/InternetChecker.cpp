/*
 * Polls reachability from OnFrame and turns a change into a signal and a change of time scale. The
 * signals live in static storage beside the current checker's handle, so listeners can subscribe
 * without having a checker.
 */
#include "services/connectivity/InternetChecker.h"

#include "engine/base/Log.h"
#include "engine/base/RunStatic.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "platform/reachability/ReachabilityService.h"

namespace Vorlen {

namespace {

struct Shared {
    Signal<> connected;
    Signal<> disconnected;
    Ref<InternetChecker> instance;
};

RunStatic<Shared> shared;

}  // namespace

Signal<>& InternetChecker::OnInternetConnected() {
    return shared->connected;
}

Signal<>& InternetChecker::OnInternetDisconnected() {
    return shared->disconnected;
}

Ref<InternetChecker> InternetChecker::Instance() {
    return shared->instance;
}

void InternetChecker::OnCreated() {
    shared->instance = this;
    Scenes::KeepAcrossLoads(Object().Root());
}

void InternetChecker::OnFrame() {
    // Real time, because game time stands still while the scale is 0 and the return of the
    // connection would go unnoticed.
    if (Time::RealNow() >= nextTime) CheckInternet();
}

bool InternetChecker::CheckInternet() {
    Log::Info("Hellooooooooooo Internettttttttt");
    const bool reachable = ReachabilityService::Default().InternetReachability() != Reachability::NotReachable;
    // Set before the early return, so an unchanged result also puts off the next check: by default
    // 5 seconds when connected, 1 when offline.
    nextTime = Time::RealNow() + (reachable ? intervalOnConnected : intervalOnDisconnected);
    if (reachable == lastStatus) return reachable;
    lastStatus = reachable;
    if (reachable) {
        OnInternetConnected().Raise();
        // Only a game still frozen by the drop: one resumed meanwhile goes on as it is.
        if (Time::Scale() == 0) Time::SetScale(cachedTimescale);
    } else {
        OnInternetDisconnected().Raise();
        cachedTimescale = Time::Scale();
        Time::SetScale(0);
    }
    return reachable;
}

}  // namespace Vorlen
