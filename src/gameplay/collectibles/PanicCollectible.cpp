/*
 * Moves a pick-up through its own graph of three behaviours: patrol leads to panic, panic to
 * finishing the path, and that back to patrol or into panic again. The graph is built at the start
 * and stepped by the per-frame update. Being taken and respawning switch the navigation agent but
 * leave the current node as it was.
 */
#include "gameplay/collectibles/PanicCollectible.h"

#include "engine/navigation/NavAgent.h"
#include "gameplay/ai/AINodes.h"
#include "gameplay/ai/AIPanic.h"
#include "gameplay/ai/Transitions.h"
#include "gameplay/characters/Character.h"

PanicCollectible::PanicCollectible() = default;
// Defined here because the header only declares CharacterBehaviour, and destroying `graph_` needs
// the complete type.
PanicCollectible::~PanicCollectible() = default;

void PanicCollectible::OnCreated() {
    if (!character) return;
    navMeshAgent = character->NavAgent();
    // Within this class only Respawn switches the agent on again.
    if (navMeshAgent) navMeshAgent->SetEnabled(false);
}

void PanicCollectible::OnStarted() {
    if (!character) return;
    auto patrol = std::make_unique<AIPatroller>(*character);
    auto panic = std::make_unique<AIPanic>(*character);
    auto finish = std::make_unique<AIFinishPath>(*character);
    const std::vector<Role> panickers{Role::Hider, Role::Seeker};
    patrol->Add<PanicManyTransition>(*patrol, *panic, panickers);
    panic->Add<PanicOverTransition>(*panic, *finish);
    finish->Add<DestinationReachedTransision>(*finish, *patrol, 0.0f);
    finish->Add<PanicManyTransition>(*finish, *panic, panickers);
    // Read before the moves below empty these pointers. The nodes themselves stay where they are
    // on the heap, so the references held by the transitions remain good.
    activeMoveBehaviour = patrol.get();
    graph_.push_back(std::move(patrol));
    graph_.push_back(std::move(panic));
    graph_.push_back(std::move(finish));
}

void PanicCollectible::OnUpdate() {
    if (!IsAlive() || !activeMoveBehaviour) return;
    CharacterBehaviour* next = activeMoveBehaviour->GetNextBehaviour();
    // A null result, or a behaviour that is not a MoveBehaviour, leaves the current node in
    // charge.
    if (auto* mover = dynamic_cast<MoveBehaviour*>(next)) activeMoveBehaviour = mover;
    activeMoveBehaviour->Move();
}

void PanicCollectible::GetCollected(Collector* collector) {
    Collectible::GetCollected(collector);
    if (navMeshAgent) navMeshAgent->SetEnabled(false);
}

void PanicCollectible::Respawn() {
    Collectible::Respawn();
    if (!navMeshAgent) return;
    navMeshAgent->Warp(Object().Position());
    navMeshAgent->SetEnabled(true);
}
