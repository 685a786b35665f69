/*
 * Keeps one state's ordered actions and its outgoing events for the machine to read. `SendEvent`
 * hands the event to the machine, which follows the transition of its current state, even when
 * that is not this one.
 */
#include "core/fsm/FSMState.h"

#include <algorithm>

#include "core/fsm/FSM.h"
#include "core/fsm/FSMAction.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"

namespace Common::FSM {

void FSMState::AddTransition(int id, FSMState* destinationState) {
    if (!transitionMap.try_emplace(id, destinationState).second) {
        Log::Error("state {0} already contains transition for {1}", this->id, id);
    }
}

FSMState* FSMState::GetTransition(int eventId) const {
    const auto found = transitionMap.find(eventId);
    return found == transitionMap.end() ? nullptr : found->second;
}

void FSMState::AddAction(FSMAction& action) {
    // Compared by address, so two actions of the same type can both be in the list.
    if (std::ranges::find(actions, &action) != actions.end()) {
        Log::Warning("This state already contains {}", QualifiedTypeName(typeid(action)));
        return;
    }
    if (action.GetOwner() != this) Log::Warning("This state doesn't own {}", QualifiedTypeName(typeid(action)));
    actions.push_back(&action);
}

bool FSMState::RemoveAction(FSMAction& action) {
    // Before any state is entered no action is running, so none needs its exit.
    const FSMState* current = owner.currentState;
    // Searches the current state's list, which may not be this one's, and runs the exit while the
    // action is still listed.
    if (current && std::ranges::find(current->actions, &action) != current->actions.end()) action.OnExit();
    return std::erase(actions, &action) > 0;
}

void FSMState::SendEvent(int eventId) {
    owner.SendEvent(eventId);
}

}  // namespace Common::FSM
