#pragma once

#include <memory>
#include <vector>

#include "gameplay/collectibles/Collectible.h"

class AIPanic;
class Character;
class CharacterBehaviour;
class MoveBehaviour;
class NavAgent;

/// A pick-up that runs away: its body is a character that patrols and panics when hiders or seekers come near.
class PanicCollectible : public Collectible {
public:
    /// The moving body.
    Ref<::Character> character;
    /// Not used.
    Ref<AIPanic> aiPanic;
    std::vector<Ref<MoveBehaviour>> moveBehaviours;
    /// The current node of its own graph.
    Ref<MoveBehaviour> activeMoveBehaviour;
    Ref<NavAgent> navMeshAgent;

    PanicCollectible();
    ~PanicCollectible() override;

    void GetCollected(Collector* collector) override;
    void Respawn() override;
    void OnUpdate() override;

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    std::vector<std::unique_ptr<CharacterBehaviour>> graph_;
};
