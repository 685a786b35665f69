/*
 * Turns a hider's use into one set trap and a finished signal.
 */
#include "gameplay/world/usable/Trapable.h"

#include "combat/spots/TrapSpot.h"
#include "gameplay/characters/Character.h"
#include "gameplay/disguise/Effectable.h"

bool Trapable::Interact(::SceneObject& caller) {
    const Ref<Effectable> user = caller.Get<Effectable>();
    const ::Character* character = CharacterOf(user);
    if (!character || HasRole(character->Role(), Role::Seeker)) return false;
    // Cleared before the trap call and the signal, so whoever they reach already finds this object
    // used.
    canInteract = false;
    // The hider sets the spot's own trap, for free.
    if (trapSpot) trapSpot->CallSetRandomTrap();
    FinishedInteraction().Raise(this);
    return true;
}
