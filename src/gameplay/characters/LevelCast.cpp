/*
 * Holds the run's one cast and searches it for the nearest living character with a wanted role.
 * Clearing puts default values into the cast, and a search that matches nobody returns an empty
 * reference.
 */
#include "gameplay/characters/LevelCast.h"

#include "engine/base/RunStatic.h"
#include "gameplay/characters/Character.h"

namespace {

RunStatic<LevelCast> current;

}  // namespace

LevelCast& LevelCast::Current() {
    return *current;
}

void LevelCast::Clear() {
    *current = LevelCast();
}

Ref<Character> LevelCast::FindNearestCharacter(std::span<const Role> roles, Vec3 position) const {
    Ref<Character> nearest;
    float best = kInfinity;
    for (const Ref<Character>& character : characters) {
        if (!character || !character->IsAlive()) continue;
        bool matches = false;
        for (const Role role : roles) matches = matches || HasRole(character->Role(), role);
        if (!matches) continue;
        const Vec3 offset = character->Position() - position;
        // Squared distances rank as true ones do, 9 before 16 just as 3 before 4, so no root is
        // needed.
        const float distance = glm::dot(offset, offset);
        if (distance < best) {
            best = distance;
            nearest = character;
        }
    }
    return nearest;
}
