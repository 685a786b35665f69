/*
 * Eases the crosshair's size every frame towards one of two limits, chosen by the shared firing
 * flag.
 */
#include "combat/ui/AimUI.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

RunStatic<bool> AimUI::IsShooting;

void AimUI::SetActiveAimUI(bool shown) {
    if (parent) parent->SetActive(shown);
}

void AimUI::ShowTutorialAim(bool shown) {
    if (tutorialAim) tutorialAim->SetActive(shown);
}

void AimUI::OnStarted() {
    currentSize_ = minSize;
}

void AimUI::OnFrame() {
    const bool shooting = *IsShooting;
    const float target = shooting ? maxSize : minSize;
    const float rate = shooting ? speedOut : speedIn;
    // With speedOut 3, a 0.05 second frame closes 0.15 of the gap, 50 to 57.5; the clamp stops
    // long frames overshooting.
    const float share = std::clamp(Time::Delta() * rate, 0.0f, 1.0f);
    currentSize_ += (target - currentSize_) * share;
    if (reticle) reticle->SetSize({currentSize_, currentSize_});
}
