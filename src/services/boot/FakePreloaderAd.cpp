/*
 * Covers the screen with an overlay for a given time, then runs the caller's step and hides the
 * overlay, raising the closed signal on each Close.
 */
#include "services/boot/FakePreloaderAd.h"

#include "engine/scene/Scene.h"
#include "services/ads/VorlenConnector.h"

namespace Vorlen {

void FakePreloaderAd::OnCreated() {
    if (initialClose) Object().SetActive(false);
    Scenes::KeepAcrossLoads(Object().Root());
    VorlenConnector::SetFakePreloaderAd(this);
}

void FakePreloaderAd::Open() {
    Object().SetActive(true);
}

void FakePreloaderAd::OpenFor(float seconds, Callback<> onDone) {
    Open();
    StartSequence(WaitThenClose(seconds, std::move(onDone)));
}

Sequence FakePreloaderAd::WaitThenClose(float seconds, Callback<> onDone) {
    co_await Seconds(seconds);
    // The interstitial is asked for while the overlay still covers the screen.
    onDone();
    // Closing after the callback means listeners to the closed signal run once the caller's step
    // has returned.
    Close();
}

void FakePreloaderAd::Close() {
    Object().SetActive(false);
    closed_.Raise();
}

}  // namespace Vorlen
