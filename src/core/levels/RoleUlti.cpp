/*
 * Converts between game modes and role sides, and draws a kind for a side from fixed pools.
 */
#include "core/levels/RoleUlti.h"

#include "engine/math/Random.h"

// The drawn index is used without a test, so neither pool may be empty.
const std::vector<Role> RoleUlti::_hiderRoles{Role::Baby};
const std::vector<Role> RoleUlti::_seekerRoles{Role::Daddy};

Role RoleUlti::Simplify(Role role) {
    // Hider wins when both side bits are set. 13 (Hider | Manual | Baby) becomes 1, and 18 (Seeker
    // | Daddy) becomes 2.
    return HasRole(role, Role::Hider) ? Role::Hider : role & Role::Seeker;
}

Role RoleUlti::ToCharacterRole(GameMode mode) {
    switch (mode) {
        case GameMode::SEEK: return Role::Seeker;
        case GameMode::HIDE: return Role::Hider;
        default: return Role::NotSet;
    }
}

Role RoleUlti::ToRandomCharacterRole(Role role) {
    if (HasRole(role, Role::Hider))
        return Role::Hider | _hiderRoles[Random::Range(0, static_cast<int>(_hiderRoles.size()))];
    return Role::Seeker | _seekerRoles[Random::Range(0, static_cast<int>(_seekerRoles.size()))];
}

Role RoleUlti::ToRandomCharacterRole(GameMode mode) {
    return ToRandomCharacterRole(ToCharacterRole(mode));
}

GameMode RoleUlti::ToGameMode(Role role) {
    // Masking both side bits makes a role with both of them, or with neither, come out as SEEK.
    return (role & (Role::Hider | Role::Seeker)) == Role::Hider ? GameMode::HIDE : GameMode::SEEK;
}
