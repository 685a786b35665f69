/*
 * Small lookups without state of their own: from a collider to its character, from a character to
 * whether the user controls it, and to the displayed level.
 */
#include "gameplay/props/Sensing.h"

#include "core/progress/PlayerDataManager.h"
#include "engine/physics/Collider.h"
#include "gameplay/characters/Character.h"
#include "gameplay/world/usable/Interactor.h"

namespace Sensing {

Ref<Character> SensorCharacter(const Ref<Collider>& other) {
    if (!other) return {};
    const Ref<Interactor> sensor = other->Object().Get<Interactor>();
    if (!sensor) return {};
    // The sensor's own link wins; the parents are searched only without one.
    if (sensor->Character()) return sensor->Character();
    return other->Object().GetInParents<Character>();
}

bool IsUser(const Character& character) {
    return HasRole(character.Role(), Role::Manual);
}

int DisplayedLevel() {
    const Ref<PlayerDataManager> data = PlayerDataManager::Instance;
    return data ? data->GetDataLevel().displayLevel : 1;
}

}  // namespace Sensing
