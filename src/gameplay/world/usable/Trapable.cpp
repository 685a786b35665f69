#include "gameplay/world/usable/Trapable.h"

#include "gameplay/characters/Character.h"
#include "gameplay/disguise/Effectable.h"

bool Trapable::Interact(::SceneObject& caller) {
    const Ref<Effectable> user = caller.Get<Effectable>();
    const ::Character* character = CharacterOf(user);
    if (!character || HasRole(character->Role(), Role::Seeker)) return false;
    canInteract = false;
    FinishedInteraction().Raise(this);
    return true;
}
