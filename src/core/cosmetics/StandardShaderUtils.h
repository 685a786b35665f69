#pragma once

#include "engine/render/Material.h"

/// Switches a lit material between opaque and see-through, as the fader of walls in front of the camera needs.
namespace StandardShaderUtils {

/// Its "_Surface" is 1.
bool IsTransparency(const Material& material);
/// Transparent picks alpha blending.
void ChangeTransparency(Material& material, bool transparent);
/// Sets blending, depth writing, queue and shadow casting from "_Surface", "_Blend" and "_AlphaClip". A null
/// material is an argument error.
void SetupMaterialBlendMode(Material* material);

}  // namespace StandardShaderUtils
