/*
 * Ties the world's usable objects to the HUD's buttons. A usable object calls a show method, which
 * hides the interact buttons, remembers the object and shows the fitting one; a tap then runs
 * CheckCanInteract, which tests the player's sensor and state, uses the remembered object and
 * reports it. SetupOnStartLevel, SetupOnEndGame and SetupOnRevive switch the two block lists as
 * the level changes state. The hide gauge and the fading alert run beside this and share no state
 * with the buttons. Unset references are skipped, so a layout may leave parts out.
 */
#include "gameplay/panel/UiInteractInput.h"

#include <fmt/core.h>

#include "combat/ui/ActionUI.h"
#include "core/level/LevelManager.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "gameplay/characters/Character.h"
#include "gameplay/map/IInteractable.h"
#include "gameplay/panel/ButtonTransform.h"
#include "gameplay/props/Sensing.h"
#include "gameplay/world/boxes/HideBox.h"
#include "gameplay/world/usable/Interactor.h"
#include "platform/analytics/AnalyticsService.h"
#include "screens/bubbles/FloatingSpawner.h"

Ref<UiInteractInput> UiInteractInput::Instance;

namespace {

constexpr float kDoorAlertDelay = 1.5f;
constexpr float kAlertFadeSeconds = 1;
constexpr const char* kHideTexts[] = {"Open", "Close", "Hide in", "Push out"};

}  // namespace

// Other code reaches the panel through Instance, set here. The alert label starts hidden because
// ShowAlert reads an active label as an alert still on display.
void UiInteractInput::OnCreated() {
    Instance = this;
    if (textLookDoor) textLookDoor->Object().SetActive(false);
}

void UiInteractInput::OnStarted() {
    // All five buttons share one handler, so a tap does not say which was pressed:
    // currentInteractable alone decides what gets used.
    for (const Ref<Button>& ride : {slideBtn, ferrisBtn, trainBtn, trapolineBtn, hideBtn}) {
        if (ride) ride->onClick.Subscribe(this, &UiInteractInput::CheckCanInteract);
    }
    if (actualStartGameBtn) actualStartGameBtn->onClick.Subscribe(this, &UiInteractInput::StartActualGame);
    if (alertTimeHide) alertTimeHide->SetActive(false);
    if (transformBtn) transformBtn->Object().SetActive(false);
    DisableAllButton();
    // The gameplay HUD shows the panel.
    Object().SetActive(false);
}

void UiInteractInput::OnActivated() {
    if (alertTimeHide) alertTimeHide->SetActive(false);
}

void UiInteractInput::SetupOnStartLevel() {
    player = LevelManager::Instance ? LevelManager::Instance->player : Ref<Character>();
    if (transformBtn) transformBtn->SetupOnStartLevel();
    Show(actualStartGameBtn, false);
    SetAll(btnWillBlockWhenInteracting, true);
    SetAll(btnWillBlockWhenEndGame, true);
    if (actionUI) actionUI->SetupOnStartNewLevel();
}

void UiInteractInput::SetupOnEndGame() {
    if (floatingSpawner) floatingSpawner->endSpawningEvent.Raise();
    Show(actualStartGameBtn, false);
    SetAll(btnWillBlockWhenInteracting, false);
    SetAll(btnWillBlockWhenEndGame, false);
}

void UiInteractInput::SetupOnRevive() {
    Show(actualStartGameBtn, false);
    SetAll(btnWillBlockWhenInteracting, true);
    SetAll(btnWillBlockWhenEndGame, true);
}

Ref<Button> UiInteractInput::ButtonOf(InteractButtonType type) const {
    switch (type) {
        case InteractButtonType::Slide: return slideBtn;
        case InteractButtonType::Train: return trainBtn;
        case InteractButtonType::Ferris: return ferrisBtn;
        case InteractButtonType::Trapoline: return trapolineBtn;
    }
    return {};
}

void UiInteractInput::ShowInteractButton(InteractButtonType type, Ref<IInteractable> interactable) {
    // Clearing first leaves at most one of the five buttons on screen. The object is stored before
    // the lookup, so it is replaced even when the type has no button.
    DisableAllButton();
    currentInteractable = interactable;
    const Ref<Button> button = ButtonOf(type);
    if (!button) {
        Log::Info("Button cannot found");
        return;
    }
    Show(button, true);
}

void UiInteractInput::DiableInteractButton(InteractButtonType type) {
    const Ref<Button> button = ButtonOf(type);
    if (!button) {
        Log::Info("Button cannot found");
        return;
    }
    Show(button, false);
}

void UiInteractInput::ShowHideButton(int state, Ref<IInteractable> interactable) {
    DisableAllButton();
    currentInteractable = interactable;
    Show(hideBtn, true);
    // kHideTexts has four entries, so this check guards the index below. hideSprite has its own
    // size check: with three sprites, state 3 changes the text to "Push out" and keeps the earlier
    // picture.
    if (state < 0 || state > 3) {
        Log::Info("Button cannot found");
        return;
    }
    if (hideImage && state < static_cast<int>(hideSprite.size())) hideImage->sprite = hideSprite[state];
    if (hideText) hideText->text = kHideTexts[state];
}

void UiInteractInput::DisableHideButton() {
    Show(hideBtn, false);
}

void UiInteractInput::DisableHideButtonIfIsCurrentInteracter(Ref<IInteractable> interactable) {
    // An object that loses the user late must not hide a button that meanwhile belongs to another
    // object.
    if (currentInteractable && currentInteractable == interactable) DisableHideButton();
}

void UiInteractInput::DisableAllButton() {
    for (const Ref<Button>& button : {slideBtn, ferrisBtn, trainBtn, trapolineBtn, hideBtn}) Show(button, false);
}

void UiInteractInput::StartAlertTimeHide(float fill, Ref<HideBox> box) {
    Log::Info("StartAlertTimeHide");
    if (alertTimeHide) alertTimeHide->SetActive(true);
    if (imgTimeCounter) imgTimeCounter->fillAmount = fill;
    currentHidebox = box;
}

void UiInteractInput::UpdateAlertTimeHide(float timeLeft, float maximum) {
    // 3 seconds left of 12 fill a quarter; a maximum of 0 gives an empty gauge rather than a
    // division by zero.
    if (imgTimeCounter) imgTimeCounter->fillAmount = maximum != 0 ? timeLeft / maximum : 0;
    // OnActivated hides the gauge, so a countdown running across a reactivation brings it back
    // here.
    if (alertTimeHide && !alertTimeHide->IsActive()) {
        Log::Info("StartAlertTimeHide in Update");
        alertTimeHide->SetActive(true);
    }
}

void UiInteractInput::StopAlertTimeHide() {
    Log::Info("StopAlertTimeHide");
    if (alertTimeHide) alertTimeHide->SetActive(false);
    if (imgTimeCounter) imgTimeCounter->fillAmount = 0;
}

void UiInteractInput::StopCountdownAlertIfIsHideBox() {
    // StopAlertTimeHide leaves currentHidebox set, so this reaches the box that last started the
    // gauge, even after the gauge was hidden.
    if (currentHidebox) currentHidebox->ForceStopCountdown();
}

void UiInteractInput::SetBlockBtnWhenInteracting(bool blocked) {
    SetAll(btnWillBlockWhenInteracting, !blocked);
}

void UiInteractInput::SetBlockBtnWhenEndGame(bool blocked) {
    SetAll(btnWillBlockWhenEndGame, !blocked);
}

void UiInteractInput::ShowAlertLockDoor(int level) {
    const std::string text =
        level <= 0 ? "<color=\"red\">Doors</color> unlocks at <color=\"red\">level 8</color>"
                   : fmt::format("<color=\"red\">Doors</color> unlocks at <color=\"red\">level {0}</color>", level);
    ShowAlert(text, kDoorAlertDelay);
}

void UiInteractInput::ShowAlertMessage(const std::string& text, float delay) {
    ShowAlert(text, delay);
}

// The alpha is reset because an earlier fade leaves it at 0, and Kill drops a tween still bound to
// the label. The label stays active until the fade completes, so a door alert holds off others for
// 1.5 + 1 = 2.5 seconds.
void UiInteractInput::ShowAlert(const std::string& text, float delay) {
    if (!textLookDoor || textLookDoor->Object().IsActive()) return;
    const Ref<Label> label = textLookDoor;
    label->text = text;
    label->color.a = 1;
    label->Object().SetActive(true);
    Tweens::Kill(label);
    Tweens::To(
        label, [label] { return label->color.a; }, [label](float a) { label->color.a = a; }, 0.0f, kAlertFadeSeconds)
        .SetDelay(delay)
        .SetEase(Ease::OutQuad)
        .OnComplete(Callback<>(label, [label] { label->Object().SetActive(false); }));
}

void UiInteractInput::CheckCanInteract() {
    if (!player && LevelManager::Instance) player = LevelManager::Instance->player;
    if (!player || !currentInteractable) return;
    // The player's own sensor: a hider carried in its arms has one of its own, found first among the children.
    const Ref<Interactor> sensor = player->Interactor();
    if (!sensor) return;
    const auto& usable = sensor->Interactables();
    // The object may have left the sensor's reach since its button appeared, so membership is
    // tested at the tap.
    if (std::find(usable.begin(), usable.end(), currentInteractable) == usable.end()) return;
    if (!player->IsAlive()) return;
    // A seeker holding a hider in its arms finishes the catch first.
    if (player->IsAttacking()) return;
    // The copy keeps hold of the tapped object, since Interact may lead to another show call that
    // replaces currentInteractable.
    const Ref<IInteractable> used = currentInteractable;
    used->Interact(sensor->Object());
    // Runs after Interact, so a button shown during that call is hidden too.
    DisableAllButton();
    if (!Sensing::IsUser(*player) || !used) return;
    const Ref<HideBox> box = used.As<HideBox>();
    const bool hasBaby = box && box->EffectableInside();
    AnalyticsService::Default().LogEvent("interact", {{"object", TypeName(typeid(*used.Get()))},
                                                      {"role", RoleNames(player->Role())},
                                                      {"has_baby", static_cast<int64_t>(hasBaby ? 1 : 0)}});
}

void UiInteractInput::StartActualGame() {
    if (LevelManager::Instance) LevelManager::Instance->StartActualPlaying();
    Show(actualStartGameBtn, false);
}

Sequence UiInteractInput::TimeCountdown() {
    co_await NextFrame();
}

// Walks bits 0 to 8 and ignores higher ones. A value of 13 is 1 + 4 + 8, bits 0, 2 and 3, and
// gives "Hider, Manual, Baby"; 0 gives an empty string.
std::string UiInteractInput::RoleNames(Role role) {
    static constexpr const char* kNames[] = {"Hider", "Seeker",   "Manual",      "Baby",      "Daddy",
                                             "Mommy", "DaddySpy", "DaddyBeggar", "DaddyThief"};
    std::string names;
    for (int bit = 0; bit < 9; ++bit) {
        if ((static_cast<int32_t>(role) & (1 << bit)) == 0) continue;
        if (!names.empty()) names += ", ";
        names += kNames[bit];
    }
    return names;
}

void UiInteractInput::SetAll(const std::vector<Ref<SceneObject>>& objects, bool shown) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) object->SetActive(shown);
    }
}

void UiInteractInput::Show(const Ref<Button>& button, bool shown) {
    if (button) button->Object().SetActive(shown);
}
