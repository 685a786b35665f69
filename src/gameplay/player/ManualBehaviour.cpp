/*
 * Steps an owned mover through Move alone, which leaves out the falling check in its Update.
 */
#include "gameplay/player/ManualBehaviour.h"

#include "gameplay/player/ManualMover.h"

ManualBehaviour::ManualBehaviour(::Character& character)
    : CharacterBehaviour(character), mover(std::make_unique<ManualMover>(character)) {}

ManualBehaviour::~ManualBehaviour() = default;

void ManualBehaviour::Update() {
    mover->Move();
}
