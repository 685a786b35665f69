/*
 * Runs the start of the game from OnStarted, which subscribes to the ad signals, begins the held
 * load of the master scene and sets the bar running. The bar's end, a missing bar and the close of
 * the app-open ad all lead to StartHandOver, which lets only the first of them through. HandOver
 * then works across frames as a sequence: activate, unload, fill, fade, unsubscribe.
 */
#include "services/boot/Splash.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "platform/AppVersion.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsDataHandler.h"

namespace Vorlen {

namespace {

// Unscaled, so the bar keeps moving while the time scale is 0, as it is when InternetChecker has
// frozen the game. The bar is also the tween's target, by which OnAdClosed can stop it.
Tween FillTo(UiImage& bar, float amount, float seconds) {
    UiImage* target = &bar;
    return Tweens::To(
               bar, [target] { return target->fillAmount; }, [target](float fill) { target->fillAmount = fill; },
               amount, seconds)
        .SetUnscaled();
}

/// The version the game was installed at, reported as "install_version": the first run writes down its own.
void RememberFirstVersion() {
    if (KeyValueStore::Current().Has(AnalyticsDataHandler::kFirstVersion)) return;
    AnalyticsDataHandler::SetFirstVersion(AppVersion());
}

}  // namespace

void Splash::OnStarted() {
    RememberFirstVersion();
    const Ref<AdManager> ads = AdManager::Instance();
    if (ads) {
        // Both subscriptions come before Init, so that a signal raised while it runs is not
        // missed.
        loaded_ = ads->OnLoaded.Subscribe(this, &Splash::OnAdLoaded);
        closed_ = ads->OnClosed.Subscribe(this, &Splash::OnAdClosed);
        ads->Init();
    } else {
        Log::Error("[Splash] No ad front end in the boot scene");
    }

    // Held by handle: the splash itself moves out of the boot scene, which is unloaded at the end.
    Scene& home = Object().Root().OwningScene();
    for (const Ref<Scene>& open : Scenes::Open()) {
        if (open.Get() == &home) bootScene_ = open;
    }
    // Comes after the owning scene was looked up, since the move takes the root out of it.
    Scenes::KeepAcrossLoads(Object().Root());
    loadSceneAsync = Scenes::Load(kMasterScene, Activation::Held);

    if (!imgLoading) {
        StartHandOver();
        return;
    }
    // The ease runs fast first and slow at the end: with 5 seconds and an empty bar, one second
    // gives 0.9 * (1 - 0.8^5), about 0.6.
    loadingTween = FillTo(*imgLoading, kBarRunEnd, timeLoading).SetEase(Ease::OutQuint).OnComplete({this, [this] {
                                                                                                        StartHandOver();
                                                                                                    }});
}

void Splash::OnAdLoaded(AdType type) {
    if (type != AdType::AppOpen) return;
    if (const Ref<AdManager> ads = AdManager::Instance()) {
        // Dropped before the ad is shown, so a later app-open load does not show another one from
        // here.
        ads->OnLoaded.Unsubscribe(loaded_);
        ads->ShowAppOpen();
    }
}

void Splash::OnAdClosed(AdType type) {
    if (type != AdType::AppOpen) return;
    if (const Ref<AdManager> ads = AdManager::Instance()) ads->OnClosed.Unsubscribe(closed_);
    // Once the hand-over runs, the bar's tweens are its own: stopping them would leave the bar short of full.
    if (handOverStarted_) return;
    // The run to 0.9 must not go on writing the fill while the hand-over takes it to 1.
    if (imgLoading) Tweens::Kill(imgLoading);
    StartHandOver();
}

void Splash::StartHandOver() {
    // The exchange returns the old value: false for the first caller, which goes on, and true for
    // later ones.
    if (std::exchange(handOverStarted_, true)) return;
    Log::Info("[Splash] Handing over to the master scene");
    StartSequence(HandOver());
}

Sequence Splash::HandOver() {
    if (loadSceneAsync) loadSceneAsync->AllowActivation();
    while (loadSceneAsync && !loadSceneAsync->IsLoaded()) co_await NextFrame();

    // A boot scene that has gone already (or never was one) counts as unloaded.
    if (bootScene_) Scenes::Unload(bootScene_);
    while (bootScene_) co_await NextFrame();

    // Fill and fade start together, but the fade waits 0.1 seconds, just as long as the fill
    // takes. The bar is therefore full before the splash begins to vanish, and the fade ends at
    // about 0.3 seconds.
    if (imgLoading) FillTo(*imgLoading, 1, kFillToEndSeconds);
    if (group) {
        CanvasGroup* canvas = group.Get();
        const Ref<SceneObject> canvasObject = &group->Object();
        Tweens::To(
            group, [canvas] { return canvas->alpha; }, [canvas](float alpha) { canvas->alpha = alpha; }, 0.0f,
            kFadeSeconds)
            .SetDelay(kFadeDelaySeconds)
            .SetUnscaled()
            .OnComplete({this, [canvasObject] {
                             if (canvasObject) canvasObject->Destroy();
                         }});
    }
    Unsubscribe();
}

// Covers a splash that is destroyed before its hand-over has finished.
void Splash::OnDisposed() {
    Unsubscribe();
}

void Splash::Unsubscribe() {
    if (const Ref<AdManager> ads = AdManager::Instance()) {
        // The fields are emptied as they are read, so a second call, from OnDisposed after the
        // hand-over, has only empty subscriptions to pass.
        ads->OnLoaded.Unsubscribe(std::exchange(loaded_, Subscription{}));
        ads->OnClosed.Unsubscribe(std::exchange(closed_, Subscription{}));
    }
}

}  // namespace Vorlen
