#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Quenda::Crandle {

enum class PowerUpType : int32_t { Invisible = 0, Eye = 1, Run = 2 };

inline constexpr std::array<std::string_view, 3> kPowerUpTypeNames{"Invisible", "Eye", "Run"};

}  // namespace Quenda::Crandle

namespace Quenda {

/// What the wallet holds.
enum class TypeItem : int32_t { Coin = 0, Key = 1 };

/// What the reward ladder and the lucky wheel hand out to wear.
enum class TypeEquipment : int32_t { Hat = 0, Skin = 1, Pet = 2, Brindle = 3, Gator = 4 };

inline constexpr std::array<std::string_view, 5> kTypeEquipmentNames{"Hat", "Skin", "Pet", "Brindle", "Gator"};

}  // namespace Quenda

/// Stored keys use the value's name.
template <class Enum, size_t N>
constexpr std::string_view EnumName(Enum value, const std::array<std::string_view, N>& names) {
    const auto index = static_cast<size_t>(value);
    return index < N ? names[index] : std::string_view("?");
}

constexpr std::string_view NameOf(Quenda::Crandle::PowerUpType type) {
    return EnumName(type, Quenda::Crandle::kPowerUpTypeNames);
}
constexpr std::string_view NameOf(Quenda::TypeEquipment type) {
    return EnumName(type, Quenda::kTypeEquipmentNames);
}
