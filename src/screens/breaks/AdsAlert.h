#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class Label;
class SceneObject;

namespace Quenda {

class AdsPopupIngame;

/// The countdown banner before an ad break, and the clock that flies across the screen to open the break.
class AdsAlert : public Component {
public:
    static constexpr int kCountdownSeconds = 5;
    static constexpr float kFlightSeconds = 1.2f;
    static constexpr float kRestScale = 0.5f;

    /// The clock's rest pose.
    Ref<SceneObject> originalClock;
    Ref<SceneObject> movingClock;
    Ref<SceneObject> targetClock;
    Ref<SceneObject> secondTargetClock;
    Ref<Label> textAlert;
    Ref<SceneObject> CooldownAlert;
    Ref<AdsPopupIngame> adsPopupIngame;
    /// Where on the canvas the two targets stand, taken on the first frame and again as each flight starts.
    Vec3 clockTargetPosition{0};
    Vec3 clockTargetPosition2{0};

    static Ref<AdsAlert> Instance();

    /// Starts the countdown, over again when one is running.
    void ShowAds();
    void ForceStopAlertShowAds();
    /// The clock's flight into the break.
    void Play();

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDeactivated() override;

private:
    Sequence Countdown();
    void ResetClock();
    /// Reads where the two targets stand on the canvas into their fields.
    void TakeTargets();

    SequenceHandle countdown_;
    bool popupWasShown_ = false;
};

}  // namespace Quenda
