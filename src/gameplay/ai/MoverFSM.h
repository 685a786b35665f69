#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/levels/Role.h"
#include "engine/base/Signal.h"
#include "gameplay/ai/IMovable.h"

class Character;
class CharacterBehaviour;
class MoveBehaviour;

/// A character's brain: a graph of movement behaviours joined by ordered transitions, stepped once a frame.
class MoverFSM : public Tracked, public IMovable {
public:
    /// Nothing raises these.
    Signal<Ref<Character>> OnStandingStill;
    Signal<Ref<Character>> OnMoving;

    /// Builds the role's graph at once and starts at its first node, without an entry call.
    explicit MoverFSM(::Character& character);
    ~MoverFSM() override;

    void Move() override;
    CharacterBehaviour* ActiveBehaviour() const { return activeMoveBehaviour; }
    const std::vector<MoveBehaviour*>& MoveBehaviours() const { return moveBehaviours; }
    /// Every node, whether or not it is among the entries.
    const std::vector<std::unique_ptr<CharacterBehaviour>>& Nodes() const { return nodes_; }

    /// Whether a change of role calls for a new brain. Nothing calls it.
    static bool ShouldCreateNew(Role oldRole, Role newRole);

protected:
    /// For subclasses that build their graph themselves.
    struct DeferBuild {};
    MoverFSM(::Character& character, DeferBuild);
    /// Builds the graph into `nodes_` and returns its entries; element 0 is the start.
    virtual std::vector<MoveBehaviour*> GetMoveBehaviours(::Character& character);
    void Build();

    template <class T, class... Args>
    T& Node(Args&&... args) {
        auto node = std::make_unique<T>(std::forward<Args>(args)...);
        T& made = *node;
        nodes_.push_back(std::move(node));
        return made;
    }

    ::Character* character;
    std::vector<MoveBehaviour*> moveBehaviours;
    CharacterBehaviour* activeMoveBehaviour = nullptr;

private:
    std::vector<MoveBehaviour*> SeekerGraph(::Character& owner);
    std::vector<MoveBehaviour*> HiderGraph(::Character& owner);

    std::vector<std::unique_ptr<CharacterBehaviour>> nodes_;
};
