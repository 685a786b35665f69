/*
 * Builds the game's state machine and switches it between game states. The constructor registers a
 * state for each GameState under its numeric value, makes one action for each and attaches it.
 * ChangeState then records the value asked for, finds the state that belongs to it and lets the
 * base class make the switch. A new game state needs its entry in the name table, the constructor
 * and that switch.
 */
#include "core/flow/GameFSM.h"

#include <array>
#include <string_view>

#include "core/flow/PlayActions.h"
#include "core/flow/PreGameActions.h"
#include "core/fsm/FSMState.h"
#include "engine/base/Log.h"

namespace {

// Indexed by the numeric value of GameState, so the order here has to follow the enumeration; a
// name out of place would mislabel the log.
constexpr std::array<std::string_view, 9> kStateNames{"LOBBY",       "PRE_START_GAME", "REVIVE",
                                                      "IN_GAME",     "END_GAME",       "SHOW_ROLE",
                                                      "CHOOSE_ROLE", "CHOOSE_TRAP",    "CHOOSE_SKIN"};

}  // namespace

std::string GameStateName(GameState state) {
    // A negative value becomes a huge index, so this one comparison catches numbers on both sides
    // of the table, and they are shown as plain digits.
    const auto index = static_cast<size_t>(state);
    if (index < kStateNames.size()) return std::string(kStateNames[index]);
    return std::to_string(static_cast<int32_t>(state));
}

GameFSM::GameFSM(GameManager& gameController) : FSM("Game FSM") {
    // The ids are the enumeration's own numbers, which lets GameManager compare the machine's
    // current state with GameState values. The states come before the actions because each action
    // is given the state it belongs to.
    lobbyGameState = AddState(static_cast<int>(GameState::LOBBY));
    prepareStartGameState = AddState(static_cast<int>(GameState::PRE_START_GAME));
    inGameState = AddState(static_cast<int>(GameState::IN_GAME));
    endGameState = AddState(static_cast<int>(GameState::END_GAME));
    showRoleState = AddState(static_cast<int>(GameState::SHOW_ROLE));
    reviveGameState = AddState(static_cast<int>(GameState::REVIVE));
    chooseRoleGameState = AddState(static_cast<int>(GameState::CHOOSE_ROLE));
    chooseTrapState = AddState(static_cast<int>(GameState::CHOOSE_TRAP));
    chooseSkinState = AddState(static_cast<int>(GameState::CHOOSE_SKIN));

    lobbyGameAction = std::make_unique<LobbyAction>(gameController, lobbyGameState);
    preStartGameAction = std::make_unique<PreStartAction>(gameController, prepareStartGameState);
    inGameAction = std::make_unique<IngameAction>(gameController, inGameState);
    endGameAction = std::make_unique<EndgameAction>(gameController, endGameState);
    showRoleAction = std::make_unique<ShowRoleAction>(gameController, showRoleState);
    reviveGameAction = std::make_unique<ReviveAction>(gameController, reviveGameState);
    chooseRoleGameAction = std::make_unique<ChooseRoleAction>(gameController, chooseRoleGameState);
    chooseTrapAction = std::make_unique<ChooseTrapAction>(gameController, chooseTrapState);
    chooseSkinAction = std::make_unique<ChooseSkinAction>(gameController, chooseSkinState);

    // The states receive references while the unique pointers of this class go on owning the
    // actions.
    lobbyGameState->AddAction(*lobbyGameAction);
    prepareStartGameState->AddAction(*preStartGameAction);
    inGameState->AddAction(*inGameAction);
    endGameState->AddAction(*endGameAction);
    showRoleState->AddAction(*showRoleAction);
    reviveGameState->AddAction(*reviveGameAction);
    chooseRoleGameState->AddAction(*chooseRoleGameAction);
    chooseTrapState->AddAction(*chooseTrapAction);
    chooseSkinState->AddAction(*chooseSkinAction);
}

// Defined here because the header only declares the action classes, and destroying the unique
// pointers needs their full definitions.
GameFSM::~GameFSM() = default;

void GameFSM::ChangeState(GameState state) {
    Log::Info("ChangeState: {0} -> {1}", GameStateName(currentGameState_), GameStateName(state));
    // Set before the switch is made, so code that runs while the new state is entered already
    // reads the new value from CurrentGameState.
    currentGameState_ = state;
    State* next = nullptr;
    switch (state) {
        case GameState::LOBBY: next = lobbyGameState; break;
        case GameState::PRE_START_GAME: next = prepareStartGameState; break;
        case GameState::REVIVE: next = reviveGameState; break;
        case GameState::IN_GAME: next = inGameState; break;
        case GameState::END_GAME: next = endGameState; break;
        case GameState::SHOW_ROLE: next = showRoleState; break;
        case GameState::CHOOSE_ROLE: next = chooseRoleGameState; break;
        case GameState::CHOOSE_TRAP: next = chooseTrapState; break;
        case GameState::CHOOSE_SKIN: next = chooseSkinState; break;
    }
    // Still null for a value outside the enumeration, for which there is no state to enter.
    if (next) ChangeToState(*next);
}
