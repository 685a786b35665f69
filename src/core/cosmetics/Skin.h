#pragma once

#include <cstdint>

namespace Quenda {

/// A skin's code: 12 colour skins (0 to 11), then 21 character skins (12 to 32). A code indexes the skin textures.
enum class Skin : int32_t {
    Color0,
    Color1,
    Color2,
    Color3,
    Color4,
    Color5,
    Color6,
    Color7,
    Color8,
    Color9,
    Color10,
    Color11,
    Character0,
    Character1,
    Character2,
    Character3,
    Character4,
    Character5,
    Character6,
    Character7,
    Character8,
    Character9,
    Character10,
    Character11,
    Character12,
    Character13,
    Character14,
    Character15,
    Character16,
    Character17,
    Character18,
    Character19,
    Character20
};

/// A hat's code; 21 of them.
enum class TypeHat : int32_t {
    Hat0,
    Hat1,
    Hat2,
    Hat3,
    Hat4,
    Hat5,
    Hat6,
    Hat7,
    Hat8,
    Hat9,
    Hat10,
    Hat11,
    Hat12,
    Hat13,
    Hat14,
    Hat15,
    Hat16,
    Hat17,
    Hat18,
    Hat19,
    Hat20
};

inline constexpr int kHatCount = 21;

}  // namespace Quenda
