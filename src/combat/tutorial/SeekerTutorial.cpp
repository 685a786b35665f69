/*
 * Gives the lesson's thief full health and a two-node brain: wait for the start, then walk.
 */
#include "combat/tutorial/SeekerTutorial.h"

#include "gameplay/ai/AINodes.h"
#include "gameplay/ai/Transitions.h"

void SeekerTutorial::OnStarted() {
    Enemy::OnStarted();
    SetMaxHealth();
}

void SeekerTutorial::SetUpMover() {
    SetMover(std::make_unique<SeekerTutorialMover>(*this));
}

SeekerTutorialMover::SeekerTutorialMover(::Character& character) : MoverFSM(character, DeferBuild{}) {
    // Built here rather than in the base constructor, where the virtual GetMoveBehaviours would
    // not yet reach this class.
    Build();
}

std::vector<MoveBehaviour*> SeekerTutorialMover::GetMoveBehaviours(::Character& owner) {
    auto& wait = Node<AIStandWaitStartGame>(owner);
    auto& walk = Node<SeekerMoveToTarget>(owner);
    // Walking has no transition out, so it is the last state.
    wait.Add<StartGameTransition>(wait, walk);
    return {&wait, &walk};
}
