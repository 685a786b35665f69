#pragma once

#include <string>

#include "engine/render/Texture.h"

/// The pictures of the guns and traps, by the names the catalog gives them. Content draws and defines them; a name
/// nobody defined gives a sprite of that name with no picture, which draws as plain colour.
namespace WeaponSprites {

void Define(const std::string& name, Sprite sprite);
Sprite Find(const std::string& name);

}  // namespace WeaponSprites
