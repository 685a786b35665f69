/*
 * Edges are polled in the order they were added, so adding an urgent one first is what gives it
 * priority.
 */
#include "gameplay/ai/CharacterBehaviour.h"

#include "gameplay/ai/Transition.h"

CharacterBehaviour::CharacterBehaviour(::Character& character) : character_(&character) {}

CharacterBehaviour::~CharacterBehaviour() = default;

CharacterBehaviour* CharacterBehaviour::GetNextBehaviour() {
    for (const std::unique_ptr<Transition>& transition : transitions) {
        if (transition->IsConditionFullfilled()) return &transition->End();
    }
    return this;
}
