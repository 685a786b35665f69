#pragma once

#include <algorithm>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "gameplay/characters/Character.h"

/// For flat things on the floor (a puddle, a vent): only the ground plan of their area counts.
namespace GroundPlan {

inline bool Within(const Character& character, const Bounds& area) {
    const Vec3 position = character.Object().Position();
    return position.x >= area.min.x && position.x <= area.max.x && position.z >= area.min.z && position.z <= area.max.z;
}

/// The first living character who stands on what `sprite` draws, looked over against one reading of its box; the
/// end when nobody does or nothing is drawn.
inline std::vector<Ref<Character>>::const_iterator FirstOn(const std::vector<Ref<Character>>& characters,
                                                           const Ref<SpriteRenderer>& sprite) {
    if (!sprite) return characters.end();
    const Bounds area = sprite->Bounds();
    return std::ranges::find_if(characters, [&](const Ref<Character>& character) {
        return character && character->IsAlive() && Within(*character, area);
    });
}

}  // namespace GroundPlan
