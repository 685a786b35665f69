#pragma once

#include <vector>

#include "content/props/Prop.h"
#include "engine/scene/Component.h"

class Collider;
class Effector;
class SceneObject;

/// What the templates of usable things share: models whose solids keep the sight lines to them clear, the trigger
/// volume that characters' sensors meet, the outline and the hint over them.
namespace WorldParts {

/// Builds the model under `parent`, the whole of it on the "Interactable" layer: a usable object's own solids must
/// not stand between a character and the object.
SceneObject& Model(SceneObject& parent, const PropRecipe& recipe, Vec3 localPosition = {}, float yaw = 0);

/// The model's solids, for the camera to look through while the user is inside.
std::vector<Ref<Collider>> SolidsOf(const SceneObject& model);

/// Puts `object` on the "Interactable" layer with a trigger box that sensors meet, centred and sized in its space.
void MakeUsable(SceneObject& object, Vec3 centre, Vec3 size);

/// The outline, off until the user comes near, and a hint bobbing `hintHeight` over the object (or over `under`),
/// hidden until the ride's hint counter shows it.
void Highlight(Effector& effector, float hintHeight, SceneObject* under = nullptr);

/// The highest a hint may hang with its arrow clear of a ceiling `ceiling` over the floor at the top of its bob.
float HintHeightUnder(float ceiling);

}  // namespace WorldParts
