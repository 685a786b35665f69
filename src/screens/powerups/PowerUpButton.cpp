/*
 * Runs the tap flow shared by the power-up buttons, with the stock and the effect supplied by
 * subclasses. A negative count hides the button, zero shows the ad icon and a positive count shows
 * the number. A tap with stock goes straight to OnAdFinished, while a tap at zero gets there
 * through the rewarded video.
 */
#include "screens/powerups/PowerUpButton.h"

#include <fmt/format.h>

#include "core/progress/PlayerDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "services/ads/AdManager.h"

namespace Quenda::Crandle {

void PowerUpButton::OnCreated() {
    if (!button) button = Get<::Button>();
    if (button) button->onClick.Subscribe(this, &PowerUpButton::OnClick);
}

void PowerUpButton::OnActivated() {
    Refresh();
}

void PowerUpButton::ReShowBtn() {
    Refresh();
}

void PowerUpButton::Refresh() {
    const int count = Count();
    if (count < 0) {
        Object().SetActive(false);
        return;
    }
    Object().SetActive(true);
    if (ads) ads->SetEnabled(count == 0);
    if (button) button->interactable = true;
    if (txtCount) {
        txtCount->Object().SetActive(count > 0);
        txtCount->text = fmt::format("x{0}", count);
    }
}

void PowerUpButton::OnClick() {
    if (Count() != 0) {
        OnAdFinished();
        return;
    }
    if (const Ref<Vorlen::AdManager> adManager = Vorlen::AdManager::Instance()) {
        (void)adManager->ShowAdsReward({this, &PowerUpButton::OnAdFinished},
                                       fmt::format("power_up_{0}", NameOf(powerUpType)), true);
    }
}

void PowerUpButton::OnAdFinished() {
    // Stays disabled until Refresh runs again, so a second tap cannot spend another one while this
    // use is being applied.
    if (button) button->interactable = false;
    if (ads) ads->SetEnabled(false);
    if (const Ref<PlayerDataManager> data = PlayerDataManager::Instance) data->SetPowerUp(powerUpType);
    ApplyPowerUp();
}

}  // namespace Quenda::Crandle
