#pragma once

#include <vector>

#include "gameplay/ai/AIMover.h"

/// Flees from a seeker, a few units at a time, away from it and along open ground.
class AIPanic : public AIMover {
public:
    /// How far ahead a flight heading must be open, in units.
    static constexpr float kClearAhead = 2.5f;

    using AIMover::AIMover;

    /// Not used.
    float timeCount = 0;
    bool positionSet = false;
    std::vector<float> allAngles;
    Ref<::Character> Chaser;

    void OnEnter(CharacterBehaviour* previous) override;
    void OnExit(CharacterBehaviour* next) override;
    void UpdateNavMeshAgent() override;
    /// A heading in degrees away from the chaser whose first stretch is open.
    float ChooseFleeHeading();
};
