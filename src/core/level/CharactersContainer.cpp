/*
 * Looks up the template for a combined role and draws the character from the shared pool, to which
 * it later returns.
 */
#include "core/level/CharactersContainer.h"

#include <fmt/core.h>

#include <stdexcept>

#include "gameplay/characters/Character.h"
#include "services/utilities/SimplePool.h"

Ref<Character> CharactersContainer::SpawnCharacter(Role role) const {
    const auto found = characters.find(role);
    // A role listed with an empty template fails just like one that is not listed.
    if (found == characters.end() || !found->second) {
        throw std::out_of_range(fmt::format("No character template for role {}", static_cast<int32_t>(role)));
    }
    return SimplePool::Spawn(found->second);
}

Ref<Character> CharactersContainer::GetCharacter(Role role, bool /*isActive*/) const {
    const Ref<Character> character = SpawnCharacter(role);
    // Set on each draw, because two roles may share a template and a pooled character may have
    // played another role before.
    if (character) character->SetRole(role);
    return character;
}

void CharactersContainer::ReturnCharacter(Ref<Character> character) {
    if (character) SimplePool::Despawn(&character->Object());
}
