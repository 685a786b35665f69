#pragma once

#include <memory>
#include <vector>

#include "content/models/Adult.h"
#include "engine/base/Ref.h"
#include "engine/modelling/Model.h"

class Animator;
class SceneObject;

/// Builds a character's figure under its root, for the game's templates: an object "Model" with the animator and
/// the bones, and one object a body variant under it, each with the meshes to draw it by, fine and coarse. The
/// animator's events reach the listeners added to the "Model" object. Meshes are made once a run and shared.
namespace CharacterFigures {

struct Variant {
    /// Shown or hidden to choose the body; it follows the bones through the skin weights of its meshes.
    Ref<SceneObject> object;
    std::shared_ptr<const Model> fine;
    std::shared_ptr<const Model> coarse;
};

struct Figure {
    Ref<SceneObject> model;
    Ref<Animator> animator;
    /// In the order the meshes' skin weights index.
    std::vector<Ref<SceneObject>> bones;
    std::vector<Variant> variants;
};

/// The baby in its eight skins, variant = skin id - 1, all but the first hidden. Variant 5 is the costume, worn over
/// variant 0: show both.
Figure Baby(SceneObject& root);
/// A seeker or thief of one look, its one variant shown.
Figure Adult(SceneObject& root, Adult::Kind kind);
Figure Thief(SceneObject& root);

}  // namespace CharacterFigures
