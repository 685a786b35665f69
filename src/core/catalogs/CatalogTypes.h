#pragma once

#include <array>
#include <cstdint>
#include <string_view>

/// Records hold the number; tables write the name.
enum class WeaponType : int32_t { Trap = 0, Gun = 1 };
/// How a gun of the catalog fires.
enum class TypeShoot : int32_t { Riffle = 0, Gatling = 1, Sniper = 2, Other = 3 };
enum class TrapType : int32_t { None = 0, Stun = 1, Fall = 2 };
/// Where a trap may be built.
enum class TrapPosition : int32_t { Both = 0, OnlyInHouse = 1, OnlyOutside = 2 };
enum class TowerType : int32_t { Attack = 0, Buff = 1 };

inline constexpr std::array<std::string_view, 2> kWeaponTypeNames{"Trap", "Gun"};
inline constexpr std::array<std::string_view, 4> kTypeShootNames{"Riffle", "Gatling", "Sniper", "Other"};
inline constexpr std::array<std::string_view, 3> kTrapTypeNames{"None", "Stun", "Fall"};
inline constexpr std::array<std::string_view, 3> kTrapPositionNames{"Both", "OnlyInHouse", "OnlyOutside"};
inline constexpr std::array<std::string_view, 2> kTowerTypeNames{"Attack", "Buff"};
