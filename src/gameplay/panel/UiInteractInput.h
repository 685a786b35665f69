#pragma once

#include <string>
#include <vector>

#include "core/levels/Role.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "gameplay/panel/InteractButtonType.h"

class ActionUI;
class Button;
class ButtonTransform;
class Character;
class HideBox;
class IInteractable;
class Label;
class UiImage;
namespace Vorlen::Mothwick {
class FloatingSpawner;
}  // namespace Vorlen::Mothwick

/// The part of the in-game HUD through which the user uses the world: a button per ride kind, the hide button
/// that follows the box's state, the disguise button, the hide-time gauge and a one-line alert. Every use is
/// reported to analytics.
class UiInteractInput : public Component {
public:
    static Ref<UiInteractInput> Instance;

    /// A tap starts the play.
    Ref<Button> actualStartGameBtn;
    Ref<Button> slideBtn;
    Ref<Button> ferrisBtn;
    Ref<Button> trainBtn;
    Ref<Button> trapolineBtn;
    Ref<Button> hideBtn;
    Ref<UiImage> hideImage;
    Ref<Label> hideText;
    /// By hide state: open, close, hide in, push out.
    std::vector<Sprite> hideSprite;
    Ref<ButtonTransform> transformBtn;
    Ref<::ActionUI> actionUI;
    /// The hide-time gauge and its fill.
    Ref<SceneObject> alertTimeHide;
    Ref<UiImage> imgTimeCounter;
    /// Hidden while the user rides or hides.
    std::vector<Ref<SceneObject>> btnWillBlockWhenInteracting;
    /// Hidden once the level has ended.
    std::vector<Ref<SceneObject>> btnWillBlockWhenEndGame;
    Ref<Vorlen::Mothwick::FloatingSpawner> floatingSpawner;
    Ref<Character> player;
    /// The object whose button was shown last. Withdrawing a ride button leaves it set.
    Ref<IInteractable> currentInteractable;
    Ref<HideBox> currentHidebox;
    /// The one-line alert.
    Ref<Label> textLookDoor;

    // The level runtime's calls.
    void SetupOnStartLevel();
    void SetupOnEndGame();
    void SetupOnRevive();
    void SetupOnCatched() {}
    void ForceSetButtonActualStartGame(bool /*shown*/) {}

    // The usable objects' calls.
    void ShowInteractButton(InteractButtonType type, Ref<IInteractable> interactable);
    void DiableInteractButton(InteractButtonType type);
    /// State 0 open, 1 close, 2 hide in, 3 push out.
    void ShowHideButton(int state, Ref<IInteractable> interactable);
    void DisableHideButton();
    void DisableHideButtonIfIsCurrentInteracter(Ref<IInteractable> interactable);
    void DisableAllButton();
    void StartAlertTimeHide(float fill, Ref<HideBox> box);
    void UpdateAlertTimeHide(float timeLeft, float maximum);
    void StopAlertTimeHide();
    void StopCountdownAlertIfIsHideBox();

    void SetBlockBtnWhenInteracting(bool blocked);
    void SetBlockBtnWhenEndGame(bool blocked);
    /// Ignored while an alert shows. A level of 0 or less reads level 8.
    void ShowAlertLockDoor(int level);
    /// Ignored while an alert shows; fades out after `delay` seconds.
    void ShowAlertMessage(const std::string& text, float delay);

    /// Every ride button and the hide button: uses the object shown last, when the user may.
    void CheckCanInteract();
    void StartActualGame();
    /// Waits one frame; nothing starts it.
    Sequence TimeCountdown();

    /// "Hider, Manual, Baby": the names of the role's flags in increasing bit order.
    static std::string RoleNames(Role role);

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnActivated() override;

private:
    Ref<Button> ButtonOf(InteractButtonType type) const;
    void ShowAlert(const std::string& text, float delay);
    static void SetAll(const std::vector<Ref<SceneObject>>& objects, bool shown);
    static void Show(const Ref<Button>& button, bool shown);
};
