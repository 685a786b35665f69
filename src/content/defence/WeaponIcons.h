#pragma once

#include <string>
#include <vector>

#include "engine/render/Texture.h"

/// The pictures of the guns, traps and towers that the HUD, the popups and the spots show, drawn once for the
/// process with cairo under the names the catalogs give them.
namespace WeaponIcons {

/// Every name `DefineAll` defines.
const std::vector<std::string>& Names();

/// The picture of that name; none for a name it does not draw.
Sprite Draw(const std::string& name);

/// Draws every picture and hands it to `WeaponSprites::Define`.
void DefineAll();

}  // namespace WeaponIcons
