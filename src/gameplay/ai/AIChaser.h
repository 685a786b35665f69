#pragma once

#include "engine/base/Signal.h"
#include "gameplay/ai/AIMover.h"

/// Runs after its target, aiming a little behind it; while it is blocked the aim point creeps on through the
/// target, so that a cornered target is reached.
class AIChaser : public AIMover {
public:
    /// How far behind the target it aims, in units.
    static constexpr float kBehind = 2;
    /// How far the aim point creeps each frame it stands still, in units.
    static constexpr float kCreep = 0.5f;
    /// How far below or beside the aim point the target's floor is looked for, in units.
    static constexpr float kAimFloorReach = 2;

    using AIMover::AIMover;

    Ref<::Character> Target;
    float forward = 0;

    void OnEnter(CharacterBehaviour* previous) override;
    void OnExit(CharacterBehaviour* next) override;
    void UpdateNavMeshAgent() override;

private:
    bool ChasesUser() const;
    static void ShowWarning(bool shown);

    Subscription died_ = Subscription::None;
};
