/*
 * Base of the AI nodes that drive a navigation agent. Update runs Move, which refreshes the
 * agent's speed and halt flag and then calls the node's own UpdateNavMeshAgent; the result of
 * IsStopped goes to SetMoving afterwards. Nodes steer by setting a destination and judge progress
 * with SqrDistance and IsStopped.
 */
#include "gameplay/ai/AIMover.h"

#include <limits>

#include "engine/math/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/time/Time.h"
#include "gameplay/ai/AIPositionHandler.h"
#include "gameplay/characters/Character.h"

AIMover::AIMover(::Character& character) : MoveBehaviour(character), navMeshAgent(character.NavAgent()) {
    // Ends with the node, so a graph dropped with its level leaves no handler behind.
    Character::OnDie.Subscribe(this, [this](Ref<::Character> dead) {
        // The signal is shared by all characters, so deaths of others are filtered out.
        if (dead.Get() == &Character()) Stop();
    });
    if (!navMeshAgent) return;
    navMeshAgent->speed = character.Speed();
    // Effectively instant: the AI's tests count on agents that start and stop at once.
    navMeshAgent->acceleration = std::numeric_limits<float>::max();
    navMeshAgent->angularSpeed = kAngularSpeed;
    navMeshAgent->radius = kAgentRadius;
    navMeshAgent->height = kAgentHeight;
    navMeshAgent->avoidance = ObstacleAvoidance::LowQuality;
    if (HasRole(character.Role(), Role::Baby)) navMeshAgent->baseOffset = kBabyBaseOffset;
    navMeshAgent->avoidancePriority = ::Random::Range(0, kPriorityCount);
}

void AIMover::Update() {
    Move();
    SetMoving(!IsStopped());
}

void AIMover::Move() {
    // Nodes use navMeshAgent unchecked in UpdateNavMeshAgent and rely on this guard.
    if (!navMeshAgent || !navMeshAgent->IsActiveAndEnabled() || !navMeshAgent->IsOnNavMesh()) return;
    navMeshAgent->speed = Character().Speed();
    navMeshAgent->SetIsStopped(!Character().CanMove());
    UpdateNavMeshAgent();
}

void AIMover::Stop() {
    if (navMeshAgent && navMeshAgent->IsOnNavMesh()) navMeshAgent->SetDestination(navMeshAgent->NextPosition());
}

bool AIMover::IsStopped() {
    const int frame = Time::FrameCount();
    // The first answer holds for the whole frame: a destination set after it changes nothing here
    // until the next one.
    if (_lastStoppedCheckFrame == frame) return _isStopped;
    _lastStoppedCheckFrame = frame;
    if (!navMeshAgent) return _isStopped = true;
    _isStopped = navMeshAgent->Velocity() == Vec3(0) || SqrDistance() == 0 || navMeshAgent->IsStopped();
    return _isStopped;
}

float AIMover::SqrDistance() {
    // Without an agent every distance reads as zero, so the character counts as arrived.
    if (!navMeshAgent) return 0;
    const Vec3 offset = Character().Position() - navMeshAgent->Destination();
    return glm::dot(offset, offset);
}

::AIPositionHandler& AIMover::AIPositionHandler() {
    // Looks for a handler on the character first, so its nodes share one pivot and area.
    if (!_aiPositionHandler) {
        _aiPositionHandler = Character().Get<::AIPositionHandler>();
        if (!_aiPositionHandler) _aiPositionHandler = &Character().Object().Add<::AIPositionHandler>();
    }
    return *_aiPositionHandler;
}
