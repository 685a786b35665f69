#pragma once

#include <string>

#include "engine/render/Texture.h"

/// The screens' pictures of skins, toys and rewards, by the names the catalogs and level tables give them. Content
/// draws and defines them; a name nobody defined gives no sprite, and the image keeps its plain colour.
namespace ScreenSprites {

void Define(const std::string& name, Sprite sprite);
Sprite Find(const std::string& name);

}  // namespace ScreenSprites
