/*
 * Puts screens, popups and overlays on view when the game flow asks, and does nothing where the
 * one asked for is not set. The loading cover alone changes over time, through one tween handle
 * that each new request takes over.
 */
#include "core/flow/UiController.h"

#include <string_view>

#include "engine/tween/Tweens.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiImage.h"
#include "screens/end/UiLose.h"
#include "screens/start/BackpackUI.h"
#include "screens/start/UiShowRole.h"
#include "screens/win/UiWin.h"

void UiController::Init() {
    Singleton<UiController>::Init();
    if (const Ref<Joystick> stick = Joystick::Named("Movement")) stick->SetEnabled(false);
}

void UiController::OpenLoading(bool isLoading) {
    // Ends the fade under way first, so that a fade in and a fade out never pull the alpha in two
    // directions.
    loadingFade_.Kill();
    if (!LoadingImg) return;
    const Ref<UiImage> image = LoadingImg;
    const auto get = [image] { return image ? image->color.a : 0.0f; };
    const auto set = [image](float alpha) {
        if (image) image->color.a = alpha;
    };
    if (isLoading) {
        // The time is fixed whatever the distance: a cover at alpha 0.4 still takes the full 0.3 s
        // to reach 1.
        loadingFade_ = Tweens::To(image, get, set, 1.0f, kLoadingInSeconds).SetEase(Ease::OutQuad);
    } else {
        loadingFade_ = Tweens::To(image, get, set, 0.0f, kLoadingOutSeconds).SetEase(Ease::InQuad);
    }
}

void UiController::ActivePopupNotiNoInternet(bool isActive) {
    if (PopupNotiNoInternet && PopupNotiNoInternet->IsActive() != isActive) PopupNotiNoInternet->SetActive(isActive);
}

void UiController::ActiveTutorial(bool isActive) {
    if (ObjTutorial) ObjTutorial->SetActive(isActive);
}

void UiController::OpenShopCharacter() {
    // One load at a time: a request made while it runs is dropped.
    if (!shopCharacterPrefab.IsRunning()) shopCharacterPrefab = StartSequence(LoadShopCharacter());
}

Sequence UiController::LoadShopCharacter() {
    co_return;
}

void UiController::OpenUiWin(int gold) {
    if (!UiWin) return;
    UiWin->Show(true, true);
    UiWin->Init(gold);
}

void UiController::OpenUiLose() {
    if (UiLose) UiLose->Show(true, true);
}

void UiController::OpenUiShowRole() {
    if (UiShowRole) UiShowRole->Show(true, true);
}

void UiController::ShowBackpack() {
    if (BackpackUI) BackpackUI->Show(true, true);
}
