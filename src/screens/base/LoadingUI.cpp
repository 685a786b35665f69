/*
 * Raises and lowers the loading cover on the loading signal, with one opacity tween for each of
 * its pictures. The background's tween leads: its start sets off the icons and the title, and its
 * end switches the whole object on or off.
 */
#include "screens/base/LoadingUI.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiImage.h"

namespace {

/// From full opacity to full at once, or to none over the hide time, blinking.
Tween Fade(Graphic& image, bool isShow) {
    // Captured by value, since the tween calls its getter and setter after this function has
    // returned.
    Ref<Graphic> target = image;
    return Tweens::To(
               image, [target] { return target->color.a; }, [target](float a) { target->color.a = a; },
               isShow ? 1.0f : 0.0f, isShow ? 0.0f : LoadingUI::kHideSeconds)
        .From(1.0f)
        .SetEase(Ease::Flash);
}

}  // namespace

void LoadingUI::OnCreated() {
    loadingEvent.Register(this, [this](bool isShow) { ShowLoadingUI(isShow); });
}

void LoadingUI::OnDisposed() {
    loadingEvent.Unregister(this);
}

void LoadingUI::ShowLoadingUI(bool isShow) {
    // The background's tween drives everything else, so without it the signal changes nothing.
    if (!background) return;
    Fade(*background, isShow).OnStart({this, [this, isShow] { FadeIcon(isShow); }}).OnComplete({this, [this, isShow] {
                                                                                                    Object().SetActive(
                                                                                                        isShow);
                                                                                                }});
}

void LoadingUI::FadeIcon(bool isShow) {
    for (const Ref<UiImage>& icon : loadingIcons) {
        if (icon) Fade(*icon, isShow);
    }
    if (title) Fade(*title, isShow);
}
