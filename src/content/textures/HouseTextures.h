#pragma once

#include "engine/render/Texture.h"

/// What a room's walls are papered with.
enum class Paper { MintStars, CoralStripes, LemonDots, SkyChecks, Cream };

/// What a room's floor is laid with. Lawn is for yards and gardens.
enum class Flooring { Planks, Tiles, Carpet, Lawn };

/// The pictures that cover walls and floors, drawn once a run and shared. Each tiles with itself.
namespace HouseTextures {

std::shared_ptr<const Texture> Wallpaper(Paper paper);
std::shared_ptr<const Texture> Floor(Flooring flooring);
/// The outside of a house's walls, one storey high from the bottom of the picture to its top: a plinth of rosy
/// stone, warm painted boards above it and a cream trim under the wall's top.
std::shared_ptr<const Texture> Siding();

/// How many units of wall or floor one copy of the picture covers.
float TileSize(Paper paper);
float TileSize(Flooring flooring);

}  // namespace HouseTextures
