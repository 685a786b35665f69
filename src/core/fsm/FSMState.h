#pragma once

#include <map>
#include <vector>

namespace Common::FSM {

class FSM;
class FSMAction;

/// A state of an `FSM`: its actions, run in order by every dispatch, and the events that lead out of it.
/// It holds its actions without owning them: whoever made them keeps them alive as long as the machine.
class FSMState {
public:
    FSMState(int id, FSM& owner) : id(id), owner(owner) {}
    FSMState(const FSMState&) = delete;
    FSMState& operator=(const FSMState&) = delete;

    /// A second transition for the same event is refused with an error; the first stays.
    void AddTransition(int id, FSMState* destinationState);
    /// Null when the event leads nowhere from here.
    FSMState* GetTransition(int eventId) const;

    /// Appends it. The same action twice is refused; one made for another state is warned of and added all the same.
    void AddAction(FSMAction& action);
    /// Whether it was there. An action of the state the machine is in gets its `OnExit` first.
    bool RemoveAction(FSMAction& action);
    const std::vector<FSMAction*>& GetActions() const { return actions; }

    void SendEvent(int eventId);
    int GetId() const { return id; }

private:
    int id;
    FSM& owner;
    std::map<int, FSMState*> transitionMap;
    std::vector<FSMAction*> actions;
};

}  // namespace Common::FSM
