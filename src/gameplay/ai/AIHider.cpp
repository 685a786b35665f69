/*
 * Takes a character to a hiding point and through one visit there as a small state machine. Target
 * is set from outside; each update then tries walking, using an object and disguising in that
 * order. The visit ends on the used object's finished signal, on the hiding timer, or at once when
 * neither way of hiding works out. _interacted records that one of them was tried, so a visit does
 * not start a second.
 */
#include "gameplay/ai/AIHider.h"

#include "engine/math/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/time/Time.h"
#include "gameplay/characters/Character.h"
#include "gameplay/characters/Collector.h"
#include "gameplay/disguise/Transformation.h"
#include "gameplay/map/IInteractable.h"
#include "gameplay/world/usable/Interactor.h"

AIHider::AIHider(::Character& character, float minHideTime, float maxHideTime)
    : AIMover(character),
      _minHideTime(minHideTime),
      _maxHideTime(maxHideTime),
      _canTransform(static_cast<bool>(character.Transformation)) {}

void AIHider::OnEnter(CharacterBehaviour* /*previous*/) {
    CurrentState = State::Moving;
    _interacted = false;
    _reduceDetectionResource.reset();
    Forget();
    // A timer left from an earlier visit would mark this one Interacted too soon. Target is not
    // cleared here, so it may be set before entry.
    _transformingDelayedCallback.Cancel();
    // One in three visits disguises at once; once that came up, every later visit does.
    if (_canTransform && ::Random::Range(0, kInstantDisguiseOdds) == 0) delayTransformTime = Time::Now();
}

void AIHider::OnExit(CharacterBehaviour* /*next*/) {
    if (_canTransform && Character().Transformation) Character().Transformation->TransformToModel();
    if (_reduceDetectionResource) Character().Collector().RemoveResource(*_reduceDetectionResource);
    _reduceDetectionResource.reset();
    Forget();
    _transformingDelayedCallback.Cancel();
    // IsInteracted is false from here on, so the outcome of a visit has to be read before the
    // exit.
    CurrentState = State::Moving;
    Target.reset();
}

void AIHider::Forget() {
    // The signal belongs to the target, so the subscription goes before the reference does.
    if (TargetInteractable && finished_ != Subscription::None) {
        TargetInteractable->FinishedInteraction().Unsubscribe(finished_);
    }
    finished_ = Subscription::None;
    TargetInteractable = {};
}

void AIHider::UpdateNavMeshAgent() {
    const Ref<Transformation> disguise = Character().Transformation;
    // An early disguise leaves _interacted and the state alone: the hider walks on and can still
    // use an object.
    if (!_interacted && delayTransformTime && *delayTransformTime <= Time::Now() && disguise &&
        !disguise->IsTransformed()) {
        disguise->TransformToObject();
        Hide();
    }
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
    // With a squared limit of 0.25, an agent moving 0.3 units away (0.09) has arrived; one at rest
    // there has not, as 0.09 is over 0.04.
    return SqrDistance() < kReached;
}

bool AIHider::StepTryInteract() {
    // The owner's sensor of usable objects lists what it could use here; without one there is nothing to use.
    const Ref<Interactor> sensor = Character().Interactor();
    Ref<IInteractable> usable;
    if (sensor && Character().IsAlive()) {
        const std::vector<Ref<IInteractable>>& usables = sensor->Interactables();
        if (!usables.empty()) usable = usables.front();
    }
    // With nothing to use, the disguise has to wait until the agent rests.
    if (!usable) return IsStopped() || !Character().IsAlive();
    Forget();
    TargetInteractable = usable;
    // Subscribed before Interact, so that a finish signalled during the call is heard.
    finished_ = usable->FinishedInteraction().Subscribe(
        this, [this](Ref<IInteractable> finished) { OnInteractionFinished(finished); });
    // A refusal ends the visit. The caller still adds one to the state, 4 to 5, and IsInteracted
    // holds because it tests for anything above 3.
    if (!usable->Interact(sensor->Object())) {
        CurrentState = State::Interacted;
        Forget();
    }
    _interacted = true;
    return true;
}

bool AIHider::StepTryTransforming() {
    // An object is in use: the state goes from 2 to 3 and waits there for the finished signal.
    if (_interacted) return true;
    if (!_canTransform) {
        // The caller's step takes this from 3 to 4, so the visit is over at once.
        CurrentState = State::Interacting;
        return true;
    }
    if (!IsStopped()) return false;
    _interacted = true;
    if (Character().Transformation) Character().Transformation->TransformToObject();
    const float hideFor = ::Random::Range(_minHideTime, _maxHideTime);
    _transformingDelayedCallback =
        Timers::After(this, RealSeconds(hideFor), [this] { CurrentState = State::Interacted; });
    Hide();
    return true;
}

void AIHider::Hide() {
    if (_reduceDetectionResource) return;
    // A hearing radius of 10 gives an amount of 4. The copy is kept so that OnExit can remove the
    // same resource.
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
