#pragma once

#include <optional>

#include "engine/base/Signal.h"
#include "engine/tween/Timers.h"
#include "gameplay/ai/AIMover.h"
#include "gameplay/characters/CollectibleResource.h"

class IInteractable;

/// Goes to a hiding point and hides there: in a usable object when one is at hand, else in the open. A seeker
/// uses the same node to go and check a usable object.
class AIHider : public AIMover {
public:
    enum class State { Moving = 0, TryInteractWithObjects = 1, TryTransforming = 2, Interacting = 3, Interacted = 4 };

    /// Hiding points closer than this count as reached, squared units.
    static constexpr float kReached = 0.25f;
    /// An agent that rests farther than this, squared, has not reached its point.
    static constexpr float kStoppedShort = 0.04f;
    /// A hidden hider is heard only this close, in units, when both sides hear as far.
    static constexpr float kHiddenHearing = 6;
    /// One visit in this many disguises at once.
    static constexpr int kInstantDisguiseOdds = 3;

    AIHider(::Character& character, float minHideTime, float maxHideTime);

    State CurrentState = State::Moving;
    /// A point to go to, taken on the next step.
    std::optional<Vec3> Target;
    Ref<IInteractable> TargetInteractable;
    std::optional<double> delayTransformTime;

    /// Past interacting: the visit is over.
    bool IsInteracted() const { return static_cast<int>(CurrentState) > static_cast<int>(State::Interacting); }
    void OnInteractionFinished();
    void OnInteractionFinished(Ref<IInteractable> usable);
    /// Cuts the distance at which seekers hear the owner while it stays hidden; once a visit.
    void Hide();
    float MinHideTime() const { return _minHideTime; }
    float MaxHideTime() const { return _maxHideTime; }

    void OnEnter(CharacterBehaviour* previous) override;
    void OnExit(CharacterBehaviour* next) override;
    void UpdateNavMeshAgent() override;

private:
    bool StepMoving();
    bool StepTryInteract();
    bool StepTryTransforming();
    void Forget();

    float _minHideTime;
    float _maxHideTime;
    /// The owner can disguise itself; fixed at construction.
    bool _canTransform = false;
    bool _interacted = false;
    std::optional<CollectibleResource> _reduceDetectionResource;
    Timer _transformingDelayedCallback;
    Subscription finished_ = Subscription::None;
};
