#pragma once

#include <map>

#include "core/levels/Role.h"
#include "engine/base/Ref.h"
#include "engine/scene/Template.h"

class Character;

/// Which template plays each full role of a level, such as Hider | Manual | Baby (13) or Seeker | Daddy (18). It
/// must hold every combined role that the level draws.
class CharactersContainer {
public:
    std::map<Role, TemplateOf<Character>> characters;

    /// From the pool, active. Throws for a role it has no template for.
    Ref<Character> SpawnCharacter(Role role) const;
    /// Spawned, then given its role. It comes active whatever `isActive` says.
    Ref<Character> GetCharacter(Role role, bool isActive = true) const;
    /// Back to the pool, when it still exists.
    static void ReturnCharacter(Ref<Character> character);
};
