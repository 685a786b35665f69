#pragma once

struct AnimatorStateInfo;
class Animator;

/// Game code attached to a state of a controller. Each animator makes its own copy, so a behaviour may keep fields.
/// The animator's object may be destroyed by a callback; the animator then stops where it is.
class StateBehaviour {
public:
    StateBehaviour() = default;
    StateBehaviour(const StateBehaviour&) = delete;
    StateBehaviour& operator=(const StateBehaviour&) = delete;
    virtual ~StateBehaviour() = default;

    /// When the state begins to play: at the start of a cross-fade into it, or when it is played outright.
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    /// Each step after the one that entered it, while it plays or fades.
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    /// When it stops contributing: at the end of a cross-fade out of it, or when something else is played outright.
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};
