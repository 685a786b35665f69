#pragma once

#include "engine/math/Math.h"
#include "gameplay/ai/MoveBehaviour.h"

class AIPositionHandler;
class NavAgent;

/// A node that steers its character's navigation agent.
class AIMover : public MoveBehaviour {
public:
    /// Avoidance priorities are drawn from 0 to 99.
    static constexpr int kPriorityCount = 100;
    /// Agent settings of every AI character.
    static constexpr float kAngularSpeed = 360;
    static constexpr float kAgentRadius = 1;
    static constexpr float kAgentHeight = 3;
    static constexpr float kBabyBaseOffset = -0.2f;

    explicit AIMover(::Character& character);

    void Update() override;
    void Move() override;
    virtual void UpdateNavMeshAgent() = 0;

    /// Makes the agent's own position its destination.
    void Stop();
    /// At rest: no velocity at all, or standing on its destination. Worked out once a frame.
    bool IsStopped();
    bool IsCloseToDestination(float distance) { return SqrDistance() < distance * distance; }
    /// From the character to the agent's destination, squared.
    float SqrDistance();
    ::AIPositionHandler& AIPositionHandler();
    Ref<::NavAgent> NavMeshAgent() const { return navMeshAgent; }

protected:
    Ref<::NavAgent> navMeshAgent;
    /// Not used.
    Vec3 destination;

private:
    Ref<::AIPositionHandler> _aiPositionHandler;
    int _lastStoppedCheckFrame = -1;
    bool _isStopped = false;
};
