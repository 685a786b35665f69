#pragma once

#include "gameplay/ai/AIMover.h"

/// A seeker before the countdown ends: it stands where it was put.
class AIStandWaitStartGame : public AIMover {
public:
    using AIMover::AIMover;
    void UpdateNavMeshAgent() override { Stop(); }
};

/// A seeker's first walk: once the user's character is there, out to the spot straight ahead, or on the combat
/// lesson to its set point.
class SeekerMoveToTarget : public AIMover {
public:
    /// How far ahead the first walk goes, in units.
    static constexpr float kWalkOut = 20;

    using AIMover::AIMover;
    void UpdateNavMeshAgent() override;

private:
    bool _hasMoved = false;
};

/// Roams from one point of its area to the next.
class AIPatroller : public AIMover {
public:
    /// Squared units from its destination at which it picks the next.
    static constexpr float kArrived = 0.5f;

    using AIMover::AIMover;
    void UpdateNavMeshAgent() override;
};

/// Runs out the path it was given; one that cannot move trembles where it stands.
class AIFinishPath : public AIMover {
public:
    using AIMover::AIMover;
    void UpdateNavMeshAgent() override;
};

/// Stands and looks round.
class AIStandStill : public AIMover {
public:
    using AIMover::AIMover;
    void UpdateNavMeshAgent() override { Stop(); }
    void OnEnter(CharacterBehaviour* previous) override;
    void OnExit(CharacterBehaviour* next) override;
};

/// Roams as a patroller does, and remembers where it last aimed.
class SeekerRandomEntireMap : public AIMover {
public:
    using AIMover::AIMover;
    void UpdateNavMeshAgent() override;

    Vec3 posCache;
};

/// Walks to a point of its area on entry, and lets the agent get there.
class AIBringToDestination : public AIMover {
public:
    using AIMover::AIMover;
    void OnEnter(CharacterBehaviour* previous) override;
    void UpdateNavMeshAgent() override {}
};
