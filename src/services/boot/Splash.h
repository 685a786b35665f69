#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/time/Sequence.h"
#include "engine/tween/Tween.h"
#include "services/ads/AdType.h"

class CanvasGroup;
class Scene;
class UiImage;

namespace Vorlen {

/// The boot scene's loading screen. It starts the ad services, loads the master scene behind its bar, shows the
/// first app-open ad as soon as one has loaded, and hands over once: when the bar has run to 0.9, or when that ad
/// closes, whichever comes first. Then the master scene activates, the boot scene goes and the splash fades away.
class Splash : public Component {
public:
    /// Where the bar's run ends; the hand-over fills the rest.
    static constexpr float kBarRunEnd = 0.9f;
    /// Real seconds of the hand-over's last fill, of the wait before the fade, and of the fade.
    static constexpr float kFillToEndSeconds = 0.1f;
    static constexpr float kFadeDelaySeconds = 0.1f;
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr int kMasterScene = 1;
    static constexpr int kBootScene = 0;

    Ref<CanvasGroup> group;
    Ref<UiImage> imgLoading;
    /// Real seconds of the bar's run to 0.9.
    float timeLoading = 5;
    /// The master scene's load, held until the hand-over.
    Ref<Scene> loadSceneAsync;
    Tween loadingTween;

    void OnStarted() override;
    void OnDisposed() override;

    /// The hand-over has begun; it runs once.
    bool HasHandedOver() const { return handOverStarted_; }

private:
    void OnAdLoaded(AdType type);
    void OnAdClosed(AdType type);
    void StartHandOver();
    Sequence HandOver();
    void Unsubscribe();

    bool handOverStarted_ = false;
    Subscription loaded_{};
    Subscription closed_{};
    Ref<Scene> bootScene_;
};

}  // namespace Vorlen
