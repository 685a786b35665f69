/*
 * Finds a single role flag by its exact, case-sensitive name in a fixed table, and gives an empty
 * optional for other text.
 */
#include "core/levels/Role.h"

#include <array>
#include <utility>

std::optional<Role> RoleFromName(std::string_view name) {
    // A Role value without a row here cannot be found by name.
    static constexpr std::array<std::pair<std::string_view, Role>, 10> kNames{{
        {"NotSet", Role::NotSet},
        {"Hider", Role::Hider},
        {"Seeker", Role::Seeker},
        {"Manual", Role::Manual},
        {"Baby", Role::Baby},
        {"Daddy", Role::Daddy},
        {"Mommy", Role::Mommy},
        {"DaddySpy", Role::DaddySpy},
        {"DaddyBeggar", Role::DaddyBeggar},
        {"DaddyThief", Role::DaddyThief},
    }};
    for (const auto& [text, role] : kNames)
        if (text == name) return role;
    return std::nullopt;
}
