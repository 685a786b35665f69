#pragma once

#include "content/models/CharacterFigures.h"

/// Dresses a figure's bodies for drawing: each body variant gets its fine meshes near and its coarse ones far, bent
/// by the figure's bones, with the character outline and a blob shadow under its root.
namespace FigureLooks {

/// The figure's bones must stand in their rest pose: the meshes are bound to them as they stand. The camera follows
/// the user's own figure a few units off, where the coarse rows would show in every look: it keeps its fine meshes
/// until it stands small on screen. Answers the blob shadow's object.
SceneObject& Dress(const CharacterFigures::Figure& figure, float height, bool isUser = false);

}  // namespace FigureLooks
