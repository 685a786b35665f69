#pragma once

#include <initializer_list>
#include <string_view>

class SceneObject;

/// What every outdoor level scene shares: the sun, and meshes coarsened to suit a view over the whole place.
namespace SceneLook {

/// The sun high over the south-east, as in the game's pictures.
void AddSun(SceneObject& root);

/// Props keep their fine meshes only when they fill much of the view's height; on the horizon they never do.
void CoarsenDetail(SceneObject& root);

/// The first object under `root` of each name stands still, such as a house, its yard or the hills: drawing merges
/// what looks alike beneath it. A name found nowhere is passed over.
void KeepStill(SceneObject& root, std::initializer_list<std::string_view> parts);

/// Bakes the walkable mesh round the solids of the walls, props and usable things, under this cache key.
void BakeWalkableMesh(SceneObject& root, const char* cacheKey);

}  // namespace SceneLook
