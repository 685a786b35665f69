/*
 * Spawns recipe models and wires them to usable objects. Model puts the spawned tree on one layer,
 * and Highlight uses it for the arrow that it hands, with the outline, to an Effector, both
 * switched off at first. HintHeightUnder works out a height to pass to Highlight from the same bob
 * constant, so the two must agree.
 */
#include "content/world/WorldParts.h"

#include "content/world/HintGiveWay.h"
#include "content/world/WorldModels.h"
#include "core/GameLayers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Outline.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "gameplay/world/usable/Effector.h"

namespace WorldParts {

namespace {

void SetLayerBelow(SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (SceneObject* child : object.Children()) SetLayerBelow(*child, layer);
}

/// The hint's bob, units and seconds.
constexpr float kBobHeight = 0.5f;
constexpr float kBobSeconds = 0.6f;
/// Room left between a hint's dot and the ceiling over it.
constexpr float kUnderCeiling = 0.3f;

}  // namespace

SceneObject& Model(SceneObject& parent, const PropRecipe& recipe, Vec3 localPosition, float yaw) {
    SceneObject& model = Props::Spawn(parent, recipe, localPosition, yaw);
    SetLayerBelow(model, Layers::kInteractable);
    return model;
}

std::vector<Ref<Collider>> SolidsOf(const SceneObject& model) {
    std::vector<Ref<Collider>> solids;
    // Solids under inactive objects count too, while triggers are left out.
    for (const Ref<Collider>& collider : model.GetAllInChildren<Collider>(Search::IncludeInactive)) {
        if (!collider->isTrigger) solids.push_back(collider);
    }
    return solids;
}

void MakeUsable(SceneObject& object, Vec3 centre, Vec3 size) {
    object.SetLayer(Layers::kInteractable);
    BoxCollider& volume = object.Add<BoxCollider>();
    volume.isTrigger = true;
    volume.center = centre;
    volume.size = size;
}

void Highlight(Effector& effector, float hintHeight, SceneObject* under) {
    Outline& outline = effector.Object().Add<Outline>();
    outline.SetEnabled(false);
    effector.outline = &outline;
    SceneObject& hint = (under ? *under : effector.Object()).AddChild("hint", {0, hintHeight, 0});
    hint.Add<HintGiveWay>().model = &Model(hint, WorldModels::HintArrow);
    // Swings without end between `hintHeight` and half a unit above it, 0.6 seconds each way.
    Tweens::LocalMove(hint, {0, hintHeight + kBobHeight, 0}, kBobSeconds).SetLoops(-1, LoopType::Yoyo);
    hint.SetActive(false);
    effector.tutorialObject = &hint;
}

float HintHeightUnder(float ceiling) {
    // Takes off the gap, the bob and the arrow's own height: under a ceiling of 9 the tip hangs at
    // 5.05, rises to 5.55, and the dot's top reaches 8.7.
    return ceiling - kUnderCeiling - kBobHeight - WorldModels::kHintArrowHeight;
}

}  // namespace WorldParts
