#include "services/connectivity/NoInternetConnectionUI.h"

#include "engine/scene/Scene.h"
#include "engine/tween/Timers.h"
#include "services/ads/AdManager.h"
#include "services/connectivity/InternetChecker.h"

namespace Vorlen {

namespace {

/// A popup without a parent stays for the whole run; one inside another lives with it.
void KeepWhenRoot(SceneObject& object) {
    if (!object.Parent()) Scenes::KeepAcrossLoads(object);
}

}  // namespace

void NoInternetConnectionUI::OnCreated() {
    ui = Get<IUI>();
    KeepWhenRoot(Object());
    InternetChecker::OnInternetDisconnected().Subscribe(this, [this] {
        if (ui) ui->Open();
    });
    InternetChecker::OnInternetConnected().Subscribe(this, [this] {
        if (ui) ui->Close();
    });
}

void NoInternetConnectionUI::OnDisposed() {
    InternetChecker::OnInternetDisconnected().Unsubscribe(this);
    InternetChecker::OnInternetConnected().Unsubscribe(this);
}

void NoVideoAdsUI::OnCreated() {
    ui = Get<IUI>();
    KeepWhenRoot(Object());
    // On the next step, so that the ad front end has been made.
    Timers::After(this, RealSeconds(0), [this] {
        if (const Ref<AdManager> manager = AdManager::Instance()) {
            manager->OnShowFailed.Subscribe(this, &NoVideoAdsUI::OnShowFailed);
        }
    });
}

void NoVideoAdsUI::OnShowFailed(AdType type) {
    if (type == AdType::VideoReward && ui) ui->Open();
}

void NoVideoAdsUI::OnDisposed() {
    if (const Ref<AdManager> manager = AdManager::Instance()) manager->OnShowFailed.Unsubscribe(this);
}

}  // namespace Vorlen
