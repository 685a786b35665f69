/*
 * Holds an action handed over through a channel and runs it once a rewarded video pays out. The
 * popup waits inactive after creation; Show stores the action and scales the container in, and
 * Reward runs the action and scales it out again.
 */
#include "screens/bubbles/PopupHide.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "services/ads/AdManager.h"

namespace Quenda::Garrowen {

void PopupHide::OnCreated() {
    showHidePopup.Register(this, [this](Callback<> action) { Show(std::move(action)); });
    if (hideButton) hideButton->onClick.Subscribe(this, &PopupHide::ShowAds);
    if (passButton) passButton->onClick.Subscribe(this, &PopupHide::Hide);
    if (closeButton) closeButton->onClick.Subscribe(this, &PopupHide::Hide);
    Object().SetActive(false);
}

void PopupHide::OnDisposed() {
    showHidePopup.Unregister(this);
}

void PopupHide::Show(Callback<> action) {
    hideAction = std::move(action);
    Object().SetActive(true);
    if (container) {
        // Closing by a button leaves the container at full size, so each showing starts again from
        // zero.
        container->SetLocalScale(0);
        Tweens::Scale(*container, 1.0f, kScaleSeconds).SetEase(Ease::InQuad);
    }
}

void PopupHide::ShowAds() {
    if (const Ref<Vorlen::AdManager> ads = Vorlen::AdManager::Instance()) {
        ads->ShowAdsReward({this, &PopupHide::Reward}, kPlacement, true);
    }
}

void PopupHide::Reward() {
    if (hideAction) hideAction();
    // Without a container there is no tween whose end could close the popup.
    if (!container) return Hide();
    Tweens::Scale(*container, 0.0f, kScaleSeconds).SetEase(Ease::InQuad).OnComplete({this, [this] { Hide(); }});
}

void PopupHide::Hide() {
    Object().SetActive(false);
}

}  // namespace Quenda::Garrowen
