#pragma once

#include "core/fsm/FSMAction.h"
#include "core/levels/LevelResult.h"
#include "core/levels/Role.h"
#include "engine/base/Ref.h"
#include "engine/tween/Timers.h"
#include "engine/tween/Tween.h"

#include <vector>

class GameManager;
class LevelManager;
class UiImage;

/// IN_GAME: steps the level every frame, with the in-game screen and music around it.
class IngameAction : public Common::FSM::FSMAction {
public:
    /// Real seconds after entering before the music drops to its in-game level.
    static constexpr float kMusicDropSeconds = 3;
    /// Less than this share of the play time left makes the level hard to win.
    static constexpr float kHardShareLeft = 0.3f;
    static constexpr float kHardSecondsLeft = 30;
    /// The level whose id this is is never hard to win.
    static constexpr int kNeverHardLevelId = 5;

    IngameAction(GameManager& gameManager, Common::FSM::FSMState* owner) : FSMAction(owner), gameManager(gameManager) {}

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    /// Nothing in the game flow asks.
    bool IsHardToWin() const;

    GameManager& gameManager;
    /// The pending call that lowers the music.
    Timer delayCallTween;

private:
    /// The level this state was entered with: leaving for another level still winds this one down.
    Ref<LevelManager> level_;
};

/// END_GAME: freezes the level, poses the winners, plays the end sound, logs the result and opens its screen.
class EndgameAction : public Common::FSM::FSMAction {
public:
    /// Gold that the win screen starts from.
    static constexpr int kWinGold = 100;
    /// The speed-run playground's build index; it has its own win screen.
    static constexpr int kSpeedRunScene = 4;

    EndgameAction(GameManager& gameManager, Common::FSM::FSMState* owner)
        : FSMAction(owner), gameManager(gameManager) {}

    void OnEnter() override;
    void OnExit() override;

    /// Of a result for a player of that role.
    static Role WinningSide(Role playerRole, Quenda::LevelResult result);

    GameManager& gameManager;
    static const int VictoryCached;
    static const int IdleCached;

private:
    void PlayEndSound();
    void ShowResult(LevelManager& level);
};

/// REVIVE: brings a lost level back to play after a rewarded video, and goes on to IN_GAME within its own entry.
class ReviveAction : public Common::FSM::FSMAction {
public:
    /// Real seconds, pauses included.
    static constexpr float kImmortalSeconds = 5;

    ReviveAction(GameManager& gameManager, Common::FSM::FSMState* owner);

    void OnEnter() override;
    /// Nothing in the game flow calls it.
    void ShowJoystick(bool show);

    GameManager& gameManager;
    Tween _immortalTween;
    std::vector<Ref<UiImage>> joystickImages;

private:
    void RenewTheLiving(LevelManager& level);
};
