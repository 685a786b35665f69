#pragma once

#include <memory>

#include "core/flow/GameState.h"
#include "core/fsm/FSM.h"
#include "core/fsm/FSMState.h"

class GameManager;
class LobbyAction;
class PreStartAction;
class IngameAction;
class EndgameAction;
class ShowRoleAction;
class ReviveAction;
class ChooseRoleAction;
class ChooseTrapAction;
class ChooseSkinAction;

/// The game's one state machine: a state for each `GameState` with one action each. `GameManager` makes it at its
/// start, steps it and owns it; every change of game state in the program goes through `ChangeState`.
class GameFSM : public Common::FSM::FSM {
public:
    explicit GameFSM(GameManager& gameController);
    ~GameFSM() override;

    /// The value last asked for; LOBBY before the first change.
    GameState CurrentGameState() const { return currentGameState_; }

    /// Logs the change, then leaves the current state and enters the new one, even when it is the same. A value
    /// outside the enumeration is logged and kept, and the machine stays where it was.
    void ChangeState(GameState state);

    LobbyAction& Lobby() const { return *lobbyGameAction; }
    PreStartAction& PreStart() const { return *preStartGameAction; }
    IngameAction& Ingame() const { return *inGameAction; }
    EndgameAction& Endgame() const { return *endGameAction; }
    ShowRoleAction& ShowRole() const { return *showRoleAction; }
    ReviveAction& Revive() const { return *reviveGameAction; }
    ChooseRoleAction& ChooseRole() const { return *chooseRoleGameAction; }
    ChooseTrapAction& ChooseTrap() const { return *chooseTrapAction; }
    ChooseSkinAction& ChooseSkin() const { return *chooseSkinAction; }

private:
    using State = Common::FSM::FSMState;

    GameState currentGameState_ = GameState::LOBBY;

    State* lobbyGameState = nullptr;
    std::unique_ptr<LobbyAction> lobbyGameAction;
    State* prepareStartGameState = nullptr;
    std::unique_ptr<PreStartAction> preStartGameAction;
    State* inGameState = nullptr;
    std::unique_ptr<IngameAction> inGameAction;
    State* endGameState = nullptr;
    std::unique_ptr<EndgameAction> endGameAction;
    State* showRoleState = nullptr;
    std::unique_ptr<ShowRoleAction> showRoleAction;
    State* reviveGameState = nullptr;
    std::unique_ptr<ReviveAction> reviveGameAction;
    State* chooseRoleGameState = nullptr;
    std::unique_ptr<ChooseRoleAction> chooseRoleGameAction;
    State* chooseTrapState = nullptr;
    std::unique_ptr<ChooseTrapAction> chooseTrapAction;
    State* chooseSkinState = nullptr;
    std::unique_ptr<ChooseSkinAction> chooseSkinAction;
};
