/*
 * Answers the animator's state callbacks. Entering the hold sends one event to the listeners on
 * the animated object; the catch raises a bool that drops at the grab time or on leaving the
 * state.
 */
#include "content/animators/StateBehaviours.h"

#include <string>

#include "content/animators/CharacterAnimation.h"
#include "engine/animation/AnimationEventListener.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"

void HoldBehaviour::OnStateEnter(Animator& animator, const AnimatorStateInfo& /*state*/, int /*layer*/) {
    const AnimationClip::Event event{.time = 0, .name = std::string(CharacterAnimation::kOnCatchExit)};
    // A listener may destroy or rebuild components, so hold them by reference and skip those that went.
    std::vector<Ref<Component>> listeners;
    for (Component* component : animator.Object().Components()) {
        if (dynamic_cast<AnimationEventListener*>(component)) listeners.emplace_back(component);
    }
    for (const Ref<Component>& listener : listeners) {
        // The list holds only components that passed the cast above, so casting one still alive
        // cannot give null.
        if (Component* alive = listener.Get()) dynamic_cast<AnimationEventListener*>(alive)->OnAnimationEvent(event);
    }
}

void LungeBehaviour::OnStateEnter(Animator& animator, const AnimatorStateInfo& /*state*/, int /*layer*/) {
    animator.SetBool(CharacterAnimation::kLunging, true);
}

void LungeBehaviour::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int /*layer*/) {
    if (state.normalizedTime >= CharacterAnimation::kGrabTime) animator.SetBool(CharacterAnimation::kLunging, false);
}

// A catch left before `kGrabTime` never reaches the update that lowers the bool, so it would stay
// true without this.
void LungeBehaviour::OnStateExit(Animator& animator, const AnimatorStateInfo& /*state*/, int /*layer*/) {
    animator.SetBool(CharacterAnimation::kLunging, false);
}
