#pragma once

#include <memory>

#include "content/models/ModelDetail.h"
#include "engine/modelling/Model.h"
#include "engine/modelling/Rig.h"
#include "engine/render/Texture.h"

/// The thief: 7 units tall, feet at the origin, facing +Z. Striped jumper, red beanie, black mask, a sack on the back.
namespace Thief {

inline constexpr float kHeight = 7;

/// The bone tree of every adult, `Adult::BuildRig`.
Rig BuildRig();

Model Build(ModelDetail detail);

/// The jumper's stripes, dark and cream, which its parts map along their length.
std::shared_ptr<const Texture> JumperTexture();

}  // namespace Thief
