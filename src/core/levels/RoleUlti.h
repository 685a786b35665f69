#pragma once

#include <vector>

#include "core/levels/GameMode.h"
#include "core/levels/Role.h"

/// Sides and roles: which side a role is on, and a random character of a side.
class RoleUlti {
public:
    /// `Hider` when the role has the Hider bit, else its Seeker bit alone (`Seeker` or `NotSet`).
    static Role Simplify(Role role);
    /// SEEK is `Seeker`, HIDE `Hider`, anything else `NotSet`.
    static Role ToCharacterRole(GameMode mode);
    /// The side with a kind drawn from that side's pool: 9 or 18. A role without the Hider bit is a seeker.
    static Role ToRandomCharacterRole(Role role);
    /// NONE gives a seeker.
    static Role ToRandomCharacterRole(GameMode mode);
    /// HIDE when the role's side bits are exactly `Hider`, else SEEK.
    static GameMode ToGameMode(Role role);

private:
    static const std::vector<Role> _hiderRoles;
    static const std::vector<Role> _seekerRoles;
};
