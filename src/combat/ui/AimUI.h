#pragma once

#include "engine/base/RunStatic.h"
#include "services/utilities/Singleton.h"

class RectTransform;

/// The crosshair in the middle of the screen. The baby's shoot gate shows and hides it; it widens while the gun
/// fires and eases back when it stops.
class AimUI : public Singleton<AimUI> {
public:
    Ref<RectTransform> reticle;
    /// Holds the crosshair.
    Ref<SceneObject> parent;
    /// Canvas units across.
    float minSize = 50;
    float maxSize = 100;
    /// Shares of the gap closed a second, widening and narrowing.
    float speedOut = 3;
    float speedIn = 2.5f;
    /// The aiming hint of the lesson level.
    Ref<SceneObject> tutorialAim;

    /// Whether the gun in hand is firing now.
    static RunStatic<bool> IsShooting;

    float CurrentSize() const { return currentSize_; }

    void SetActiveAimUI(bool shown);
    void ShowTutorialAim(bool shown);

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    float currentSize_ = 0;
};
