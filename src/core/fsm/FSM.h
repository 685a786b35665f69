#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Common::FSM {

class FSMAction;
class FSMState;

/// A finite-state machine of integer states, each with an ordered list of actions. Its owner steps it from its own
/// frame callbacks. A state change made from inside a hook ends the dispatch over the old state's actions at once,
/// so an action after the one that changed the state hears nothing more from that state.
class FSM {
public:
    /// Applies one hook to one action.
    using StateActionProcessor = std::function<void(FSMAction&)>;

    explicit FSM(std::string name) : name(std::move(name)) {}
    FSM(const FSM&) = delete;
    FSM& operator=(const FSM&) = delete;
    virtual ~FSM();

    const std::string& Name() const { return name; }

    /// Null, with a warning, when the id is taken; the state that has it stays.
    FSMState* AddState(int id);
    /// Changes to the state with that id; warns and does nothing when there is none.
    void Start(int stateId);
    /// Leaves the current state, if any, and enters `state`, even when it is the current one.
    void ChangeToState(FSMState& state);

    void Update();
    void LateUpdate();
    void FixedUpdate();

    /// Follows the current state's transition for the event, or warns.
    void SendEvent(int eventId);
    /// Throws before the first change of state.
    int GetCurrentState() const;
    bool HasEnteredAState() const { return currentState != nullptr; }
    /// Null when there is no current state or it has no such transition.
    FSMState* ResolveTransition(int eventId) const;

private:
    friend class FSMState;

    /// Runs the processor over the state's actions while the machine stays in the state it was in when this began.
    void ProcessStateAction(FSMState& state, const StateActionProcessor& processor);

    std::string name;
    FSMState* currentState = nullptr;
    std::map<int, std::unique_ptr<FSMState>> stateMap;
};

}  // namespace Common::FSM
