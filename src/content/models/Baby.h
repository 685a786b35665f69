#pragma once

#include <array>

#include "content/models/ModelDetail.h"
#include "engine/math/Color.h"
#include "engine/modelling/Model.h"
#include "engine/modelling/Rig.h"

/// What tells one baby skin from another: the colours of its suit, skin, hair and eyes.
struct BabyLook {
    Color suit;
    Color skin;
    Color hair;
    Color eyes;
};

/// The baby: 3 units tall, feet at the origin, facing +Z. A big head with a curl, a romper with a star, a nappy.
namespace Baby {

inline constexpr float kHeight = 3;
inline constexpr int kSkinCount = 8;

/// One look a skin, in the order of the skin ids from 1.
const std::array<BabyLook, kSkinCount>& Looks();

/// The bone tree every baby shares. Its anchors are named in CharacterParts.
Rig BuildRig();

Model Build(const BabyLook& look, ModelDetail detail);

/// The skin that is worn over the first: a dinosaur suit's hood with its spikes, and a tail. Alone it is only the
/// costume; show it together with the body of skin 0.
inline constexpr int kCostumeVariant = 5;
Model BuildCostume(ModelDetail detail);

}  // namespace Baby
