/*
 * Animates a popup between hidden and shown with two tweens, one on the background's alpha and one
 * on the panel's scale. Open and Close first kill the running tweens and start from the present
 * values, so either can interrupt the other midway.
 */
#include "services/connectivity/UIPopup.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"

namespace Scalorn {

namespace {

Ref<UiImage> ImageOf(const Ref<Button>& button) {
    return button ? button->Get<UiImage>() : nullptr;
}

}  // namespace

void UIPopup::OnCreated() {
    SetUp();
}

void UIPopup::OnStarted() {
    Object().SetActive(!initialClose);
}

void UIPopup::OnActivated() {
    Open();
}

void UIPopup::OnDeactivated() {
    Close();
}

void UIPopup::SetUp() {
    // Once only: a second pass would record the zeros written below as the alpha and size to open
    // to.
    if (std::exchange(initialized, true)) return;
    if (const Ref<UiImage> image = ImageOf(background)) {
        initialFade = image->color.a;
        background->onClick.Subscribe(this, [this] { Close(); });
        image->color.a = 0;
    }
    if (container) {
        // Only x is kept and Open applies it to all axes, so the panel needs a uniform scale.
        initialSize = container->Object().LocalScale().x;
        container->Object().SetLocalScale(Vec3(0));
    }
}

void UIPopup::Open() {
    isClosing = false;
    SetUp();
    Object().SetActive(true);
    if (const Ref<UiImage> image = ImageOf(background)) {
        UiImage* target = image.Get();
        Tweens::Kill(image);
        Tweens::To(
            image, [target] { return target->color.a; }, [target](float alpha) { target->color.a = alpha; },
            initialFade, kSeconds)
            .SetEase(Ease::OutQuad)
            .SetUnscaled();
    }
    if (container) {
        Tweens::Kill(container->Object());
        Tweens::Scale(container->Object(), Vec3(initialSize), kSeconds).SetEase(Ease::OutBack).SetUnscaled();
    }
}

void UIPopup::Close() {
    // Deactivating the object at the end calls OnDeactivated and so Close again; the flag, still
    // set, stops that call. Open clears it.
    if (isClosing) return;
    isClosing = true;
    if (const Ref<UiImage> image = ImageOf(background)) {
        UiImage* target = image.Get();
        Tweens::Kill(image);
        Tweens::To(
            image, [target] { return target->color.a; }, [target](float alpha) { target->color.a = alpha; }, 0.0f,
            kSeconds)
            .SetEase(Ease::InQuad)
            .SetUnscaled();
    }
    // Without a panel there is no scale tween whose end could hide the object, so it is hidden at
    // once.
    if (!container) {
        Object().SetActive(false);
        return;
    }
    Tweens::Kill(container->Object());
    Tweens::Scale(container->Object(), Vec3(0), kSeconds)
        .SetEase(Ease::InBack)
        .SetUnscaled()
        .OnComplete({this, [this] { Object().SetActive(false); }});
}

}  // namespace Scalorn
