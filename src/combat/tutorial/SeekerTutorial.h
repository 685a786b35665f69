#pragma once

#include "combat/characters/Enemy.h"
#include "gameplay/ai/MoverFSM.h"

/// The combat lesson's thief: full health at its start, and a brain that only waits for the play and then walks to
/// the lesson's set point, whatever its role.
class SeekerTutorial : public Enemy {
protected:
    void OnStarted() override;
    void SetUpMover() override;
};

/// Stands until the play starts, then walks to the lesson's set point and does nothing more.
class SeekerTutorialMover : public MoverFSM {
public:
    explicit SeekerTutorialMover(::Character& character);

protected:
    std::vector<MoveBehaviour*> GetMoveBehaviours(::Character& character) override;
};
