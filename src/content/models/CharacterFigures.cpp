/*
 * Puts a character's figure together under a root object from meshes made at the first request and
 * kept in function statics. Each public function gathers its bodies as fine and coarse models,
 * then passes them with a rig and an animator controller to one assembling step. That step hangs
 * the bones, the bodies and the animator under a new "Model" object, so figures differ in their
 * scene objects but share their meshes.
 */
#include "content/models/CharacterFigures.h"

#include <array>
#include <functional>
#include <string>

#include "content/animators/CharacterAnimators.h"
#include "content/models/Baby.h"
#include "content/models/Thief.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"

namespace CharacterFigures {

namespace {

using Maker = std::function<Model(ModelDetail)>;

struct Made {
    std::shared_ptr<const Model> fine;
    std::shared_ptr<const Model> coarse;
};

Made Make(const Maker& make) {
    return {std::make_shared<const Model>(make(ModelDetail::Fine)),
            std::make_shared<const Model>(make(ModelDetail::Coarse))};
}

Figure Assemble(SceneObject& root, const Rig& rig, const std::vector<Made>& bodies,
                std::shared_ptr<const AnimatorController> controller) {
    Figure figure;
    SceneObject& model = root.AddChild("Model");
    figure.model = &model;
    figure.bones = rig.Build(model);
    for (size_t i = 0; i < bodies.size(); ++i) {
        SceneObject& body = model.AddChild("Body" + std::to_string(i));
        // Body 0 alone starts shown; a caller picks another by switching the objects in
        // `variants`.
        body.SetActive(i == 0);
        figure.variants.push_back({&body, bodies[i].fine, bodies[i].coarse});
    }
    figure.animator = &model.Add<Animator>(std::move(controller));
    return figure;
}

}  // namespace

Figure Baby(SceneObject& root) {
    static const std::vector<Made> bodies = [] {
        std::vector<Made> made;
        for (int i = 0; i < Baby::kSkinCount; ++i) {
            const BabyLook look = Baby::Looks()[i];
            // The costume takes slot 5 in place of a whole baby, so an index here stays the skin
            // id less one.
            made.push_back(i == Baby::kCostumeVariant ? Make(Baby::BuildCostume)
                                                      : Make([look](ModelDetail d) { return Baby::Build(look, d); }));
        }
        return made;
    }();
    static const Rig rig = Baby::BuildRig();
    return Assemble(root, rig, bodies, CharacterAnimators::Baby());
}

Figure Adult(SceneObject& root, Adult::Kind kind) {
    static std::array<std::vector<Made>, 4> bodies;
    std::vector<Made>& made = bodies[static_cast<int>(kind)];
    // Each kind is meshed when first asked for. The array needs one slot for each value of `Kind`.
    if (made.empty()) made.push_back(Make([kind](ModelDetail d) { return Adult::Build(kind, d); }));
    static const Rig rig = Adult::BuildRig();
    return Assemble(root, rig, made, CharacterAnimators::Adult());
}

Figure Thief(SceneObject& root) {
    static const std::vector<Made> bodies{Make(Thief::Build)};
    static const Rig rig = Adult::BuildRig();
    return Assemble(root, rig, bodies, CharacterAnimators::Adult());
}

}  // namespace CharacterFigures
