#include "gameplay/ai/AIHider.h"

#include "engine/navigation/NavAgent.h"
#include "gameplay/characters/Character.h"
#include "gameplay/characters/Collector.h"
#include "gameplay/map/IInteractable.h"

AIHider::AIHider(::Character& character, float minHideTime, float maxHideTime)
    : AIMover(character), _minHideTime(minHideTime), _maxHideTime(maxHideTime) {}

void AIHider::OnEnter(CharacterBehaviour* /*previous*/) {
    CurrentState = State::Moving;
    _interacted = false;
    _reduceDetectionResource.reset();
    Forget();
    _transformingDelayedCallback.Cancel();
}

void AIHider::OnExit(CharacterBehaviour* /*next*/) {
    if (_reduceDetectionResource) Character().Collector().RemoveResource(*_reduceDetectionResource);
    _reduceDetectionResource.reset();
    Forget();
    _transformingDelayedCallback.Cancel();
    CurrentState = State::Moving;
    Target.reset();
}

void AIHider::Forget() {
    if (TargetInteractable && finished_ != Subscription::None) {
        TargetInteractable->FinishedInteraction().Unsubscribe(finished_);
    }
    finished_ = Subscription::None;
    TargetInteractable = {};
}

void AIHider::UpdateNavMeshAgent() {
    // Each step that succeeds lets the next run in the same frame.
    const auto advance = [this](State state, bool (AIHider::*step)()) {
        if (CurrentState == state && (this->*step)()) {
            CurrentState = static_cast<State>(static_cast<int>(CurrentState) + 1);
        }
    };
    advance(State::Moving, &AIHider::StepMoving);
    advance(State::TryInteractWithObjects, &AIHider::StepTryInteract);
    advance(State::TryTransforming, &AIHider::StepTryTransforming);
}

bool AIHider::StepMoving() {
    if (Target) {
        navMeshAgent->SetDestination(*Target);
        Target.reset();
    }
    if (_interacted) {
        CurrentState = State::Interacted;
        return false;
    }
    // An agent that came to rest short of the point has not got there, however near it is.
    if (IsStopped() && SqrDistance() >= kStoppedShort) return false;
    return SqrDistance() < kReached;
}

bool AIHider::StepTryInteract() {
    // The owner's sensor of usable objects lists what it could use here; without one there is nothing to use.
    return IsStopped() || !Character().IsAlive();
}

bool AIHider::StepTryTransforming() {
    if (_interacted) return true;
    if (!_canTransform) {
        CurrentState = State::Interacting;
        return true;
    }
    return false;
}

void AIHider::Hide() {
    if (_reduceDetectionResource) return;
    _reduceDetectionResource = CollectibleResource(CollectibleType::ReduceDetectRange,
                                                   Character().HearingRadius() - kHiddenHearing, kInfinity, 1);
    Character().Collector().AddResource(*_reduceDetectionResource);
}

void AIHider::OnInteractionFinished() {
    CurrentState = State::Interacted;
    Forget();
}

void AIHider::OnInteractionFinished(Ref<IInteractable> usable) {
    if (!usable || usable != TargetInteractable) return;
    OnInteractionFinished();
}
