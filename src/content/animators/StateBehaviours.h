#pragma once

#include "engine/animation/StateBehaviour.h"

/// On a seeker's hold state: entering it starts the carry, by sending the carry's event to the listeners on the
/// animated object as a clip would. Its clip sends no such event, so the carry starts once.
class HoldBehaviour : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
};

/// On a seeker's catch state. It adds nothing to leaving the state.
class CatchBehaviour : public StateBehaviour {};

/// On a seeker's catch state: tells the animator's "Lunging" while the catch is short of its grab.
class LungeBehaviour : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;
};

/// On the jump states. `inState` is kept for whoever wants to mark a jump; nothing sets it.
class JumpBehaviour : public StateBehaviour {
public:
    bool inState = false;
};
