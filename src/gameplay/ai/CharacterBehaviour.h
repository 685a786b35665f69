#pragma once

#include <memory>
#include <vector>

#include "engine/base/Ref.h"

class Character;
class Transition;

/// A node of a character's behaviour graph. Its transitions are its ways out, tried in order each frame.
/// Subscriptions that a node makes end with it, so a dropped graph leaves none behind.
class CharacterBehaviour : public Tracked {
public:
    explicit CharacterBehaviour(::Character& character);
    ~CharacterBehaviour() override;

    ::Character& Character() const { return *character_; }
    std::vector<std::unique_ptr<Transition>>& Transitions() { return transitions; }

    virtual void Update() = 0;
    virtual void OnEnter(CharacterBehaviour* /*previous*/) {}
    virtual void OnExit(CharacterBehaviour* /*next*/) {}

    /// Where the first transition that holds leads; itself when none does. Later ones are not asked.
    CharacterBehaviour* GetNextBehaviour();

    /// Adds a transition and returns it.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto transition = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *transition;
        transitions.push_back(std::move(transition));
        return added;
    }

    std::vector<std::unique_ptr<Transition>> transitions;

private:
    ::Character* character_;
};
