#pragma once

#include "core/fsm/FSMAction.h"
#include "core/levels/Role.h"
#include "engine/base/Ref.h"
#include "engine/tween/Tween.h"

#include <vector>

class CanvasGroup;
class GameManager;
class PopupChooseRole;
class PopupChooseSkin;
class UiImage;
class LevelManager;
enum class GameState : int32_t;

/// A card's fade to nothing over 0.3 s that moves the game on when it ends. Asked again while it plays, it does
/// nothing; asked later, it plays again from a card in full view.
class CardFade {
public:
    static constexpr float kSeconds = 0.3f;

    CardFade(GameManager& gameManager, GameState from, GameState next);

    /// The card it fades; none fades nothing for the same time.
    void SetCanvasGroup(Ref<CanvasGroup> group) { canvasGroup = group; }
    void Play();
    bool IsPlaying() const { return fade_.IsPlaying(); }
    /// Leaving the state early ends the fade, so that it cannot move a later state on.
    void Stop();

private:
    GameManager& gameManager;
    GameState from;
    GameState next;
    Ref<CanvasGroup> canvasGroup;
    float alpha_ = 1;
    Tween fade_;
};

/// LOBBY: lobby music and cameras, the controls off, the lobby and its coin bar, and the chest popup when the wallet
/// holds keys enough.
class LobbyAction : public Common::FSM::FSMAction {
public:
    /// More keys than this open the chest popup in the lobby.
    static constexpr int kKeysForChest = 2;

    LobbyAction(GameManager& gameManager, Common::FSM::FSMState* owner) : FSMAction(owner), gameManager(gameManager) {}

    void OnEnter() override;
    void ShowChestKey();

private:
    void SetupDoneCam();

    GameManager& gameManager;
};

/// SHOW_ROLE: the role card, for 2 s or until a tap, then its fade and PRE_START_GAME.
class ShowRoleAction : public Common::FSM::FSMAction {
public:
    ShowRoleAction(GameManager& gameManager, Common::FSM::FSMState* owner);

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    GameManager& gameManager;
    /// Seconds since the state was entered.
    float time = 0;
    float timeShowRole = 2;
    CardFade _tween;

private:
    void StartFade();
};

/// PRE_START_GAME: the camera goes to the player, the controls come on once it is there, the name tags show, and
/// play begins at once with the player unable to die for a while.
class PreStartAction : public Common::FSM::FSMAction {
public:
    /// Real seconds, pauses included.
    static constexpr float kImmortalSeconds = 5;

    PreStartAction(GameManager& gameManager, Common::FSM::FSMState* owner)
        : FSMAction(owner), gameManager(gameManager), joystickImages(CollectJoystickImages()) {}

    void OnEnter() override;
    /// Shows or hides the images under the movement stick. Nothing in the game flow calls it.
    void ShowJoystick(bool show);

    /// The first-run tutorial overlay, once an installation. A revive sets play up the same way.
    static void ShowFirstRunTutorial(GameManager& gameManager);
    /// Every character's name tag but the player's.
    static void ShowNameTags(const LevelManager& level);
    /// The images under the movement stick's first child, as they stand now.
    static std::vector<Ref<UiImage>> CollectJoystickImages();

    GameManager& gameManager;
    std::vector<Ref<UiImage>> joystickImages;
};

/// CHOOSE_SKIN: the skin choice, which itself moves the game on to SHOW_ROLE.
class ChooseSkinAction : public Common::FSM::FSMAction {
public:
    ChooseSkinAction(GameManager& gameManager, Common::FSM::FSMState* owner);

    void OnEnter() override;
    /// Nothing subscribes it.
    void OnRoleChosen(Role role);

    Ref<PopupChooseSkin> _popupChooseSkin;

private:
    GameManager& gameManager;
};

/// CHOOSE_ROLE, which nothing enters: the role popup, then the level with the chosen role.
class ChooseRoleAction : public Common::FSM::FSMAction {
public:
    ChooseRoleAction(GameManager& gameManager, Common::FSM::FSMState* owner);

    void OnEnter() override;
    void OnRoleChosen(Role role);

    Ref<PopupChooseRole> _popupChooseRole;

private:
    GameManager& gameManager;
};

/// CHOOSE_TRAP, which nothing enters: the trap backpack, faded out on its accept button, then SHOW_ROLE.
class ChooseTrapAction : public Common::FSM::FSMAction {
public:
    ChooseTrapAction(GameManager& gameManager, Common::FSM::FSMState* owner);

    void OnEnter() override;
    void OnExit() override;
    void ChangeState();

    GameManager& gameManager;
    CardFade _tween;
};
