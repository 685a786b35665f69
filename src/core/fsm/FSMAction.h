#pragma once

namespace Common::FSM {

class FSMState;

/// One step of a state's behaviour. Every hook is empty here; an override calls the base hook first.
class FSMAction {
public:
    explicit FSMAction(FSMState* owner) : owner(owner) {}
    FSMAction(const FSMAction&) = delete;
    FSMAction& operator=(const FSMAction&) = delete;
    virtual ~FSMAction() = default;

    /// The state it was made for.
    FSMState* GetOwner() const { return owner; }

    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnFixedUpdate() {}
    /// Must not change the state.
    virtual void OnExit() {}

private:
    FSMState* owner;
};

}  // namespace Common::FSM
