#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// Who a character is: one side bit, at most the `Manual` bit, and one kind bit. The user's baby on an ordinary
/// level is Hider | Manual | Baby, 13.
enum class Role : int32_t {
    NotSet = 0,
    Hider = 1,
    Seeker = 2,
    /// Played by the user.
    Manual = 4,
    Baby = 8,
    Daddy = 16,
    Mommy = 32,
    DaddySpy = 64,
    DaddyBeggar = 128,
    DaddyThief = 256,
};

constexpr Role operator|(Role a, Role b) {
    return static_cast<Role>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr Role operator&(Role a, Role b) {
    return static_cast<Role>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr Role& operator|=(Role& a, Role b) {
    return a = a | b;
}

/// Whether `role` has every bit of `wanted`. Every role has `NotSet`.
constexpr bool HasRole(Role role, Role wanted) {
    return (role & wanted) == wanted;
}

/// "Hider", "DaddyThief", ...: the name of a single flag, as tables write it.
std::optional<Role> RoleFromName(std::string_view name);
