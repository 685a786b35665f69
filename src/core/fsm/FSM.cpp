/*
 * Steps a machine of states by running one hook over the current state's actions in order. Each
 * kind of step passes its own small processor to `ProcessStateAction`, which holds the one loop
 * and watches for a change of state. `SendEvent` and `Start` both end in `ChangeToState`, which
 * runs the exits, switches, then runs the enters, all before it returns. A hook may therefore
 * change the state from within a dispatch, and the outer loop finds out when control comes back.
 */
#include "core/fsm/FSM.h"

#include <stdexcept>

#include "core/fsm/FSMAction.h"
#include "core/fsm/FSMState.h"
#include "engine/base/Log.h"

namespace Common::FSM {
namespace {

// Shared by every machine and made once, so that stepping allocates nothing.
const FSM::StateActionProcessor& Entering() {
    static const FSM::StateActionProcessor processor = [](FSMAction& action) { action.OnEnter(); };
    return processor;
}

const FSM::StateActionProcessor& Updating() {
    static const FSM::StateActionProcessor processor = [](FSMAction& action) { action.OnUpdate(); };
    return processor;
}

const FSM::StateActionProcessor& LateUpdating() {
    static const FSM::StateActionProcessor processor = [](FSMAction& action) { action.OnLateUpdate(); };
    return processor;
}

const FSM::StateActionProcessor& FixedUpdating() {
    static const FSM::StateActionProcessor processor = [](FSMAction& action) { action.OnFixedUpdate(); };
    return processor;
}

}  // namespace

FSM::~FSM() = default;

FSMState* FSM::AddState(int id) {
    // Indexing makes an empty slot for a new id, so a null here means the id is free, and the
    // reference lets the new state go straight into that slot.
    std::unique_ptr<FSMState>& state = stateMap[id];
    if (state) {
        Log::Warning("The FSM already contains: {}", id);
        return nullptr;
    }
    state = std::make_unique<FSMState>(id, *this);
    return state.get();
}

void FSM::Start(int stateId) {
    const auto found = stateMap.find(stateId);
    if (found == stateMap.end()) {
        Log::Warning("The FSM doesn't contain: {}", stateId);
        return;
    }
    ChangeToState(*found->second);
}

void FSM::ChangeToState(FSMState& state) {
    if (FSMState* leaving = currentState) {
        // Made for this exit alone, since it must know which state was being left.
        const StateActionProcessor exiting = [this, leaving](FSMAction& action) {
            if (currentState != leaving) Log::Error("State cannont be changed on exit of the specified state");
            action.OnExit();
        };
        ProcessStateAction(*leaving, exiting);
    }
    // Switched between the two dispatches: exits still see the old state as current, while an
    // event sent from an `OnEnter` is resolved against the new one.
    currentState = &state;
    ProcessStateAction(state, Entering());
}

void FSM::Update() {
    if (currentState) ProcessStateAction(*currentState, Updating());
}

void FSM::LateUpdate() {
    if (currentState) ProcessStateAction(*currentState, LateUpdating());
}

void FSM::FixedUpdate() {
    if (currentState) ProcessStateAction(*currentState, FixedUpdating());
}

void FSM::SendEvent(int eventId) {
    if (FSMState* destination = ResolveTransition(eventId)) return ChangeToState(*destination);
    const std::string state = currentState ? std::to_string(currentState->GetId()) : "none";
    Log::Warning("The current state {0} of FSM {1} has no transition for event {2}", state, name, eventId);
}

int FSM::GetCurrentState() const {
    if (!currentState) throw std::logic_error("FSM " + name + " has not entered a state yet");
    return currentState->GetId();
}

FSMState* FSM::ResolveTransition(int eventId) const {
    return currentState ? currentState->GetTransition(eventId) : nullptr;
}

void FSM::ProcessStateAction(FSMState& state, const StateActionProcessor& processor) {
    const std::vector<FSMAction*>& actions = state.GetActions();
    if (actions.empty()) return;
    const FSMState* const began = currentState;
    // The count is read again after every call: an action added meanwhile is reached too.
    for (size_t i = 0; i < actions.size(); ++i) {
        // Say the state has actions A and B, and A's `OnUpdate` sends an event. The nested change
        // runs `OnExit` on both and enters the new state; back here the states differ, so B gets
        // no `OnUpdate`. Re-entering the same state leaves them equal, and the loop goes on to B.
        if (currentState != began) return;
        processor(*actions[i]);
    }
}

}  // namespace Common::FSM
