#include "content/levels/LessonMarkers.h"

#include "combat/tutorial/TutorialTrackable.h"
#include "content/props/Prop.h"
#include "engine/modelling/MeshEdit.h"
#include "engine/modelling/Model.h"
#include "engine/modelling/Shapes.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"

namespace LessonMarkers {

namespace {

/// The ring's inner and outer radius and its height over the lawn, and where the arrow hovers.
constexpr float kRingInner = 2.1f;
constexpr float kRingOuter = 2.7f;
constexpr float kRingHeight = 0.12f;
constexpr float kArrowBottom = 3.6f;
constexpr float kArrowHeight = 1.6f;
constexpr float kArrowRadius = 0.9f;

Model MarkerModel(Color color) {
    Surface glow;
    glow.color = color;
    glow.emission = 0.7f;
    glow.outlined = false;
    Model model;
    MeshData ring = Shapes::Lathe(
        {0, 0.02f, 0}, {{kRingInner, 0}, {kRingOuter, 0}, {kRingOuter, kRingHeight}, {kRingInner, kRingHeight}}, 32, 0);
    model.parts.push_back({"ring", glow, std::move(ring)});
    // Point down: the tip on the axis at the bottom, the flat top closed on the axis.
    MeshData arrow =
        Shapes::Lathe({0, kArrowBottom, 0}, {{0, 0}, {kArrowRadius, kArrowHeight}, {0, kArrowHeight}}, 16, 0);
    model.parts.push_back({"arrow", glow, std::move(arrow)});
    return model;
}

}  // namespace

TutorialTrackable& Build(SceneObject& parent, const char* name, Vec3 position, Color color) {
    SceneObject& root = parent.AddChild(name, position);
    // No solids: the baby walks into it.
    Props::SpawnPiece(root, "marker", MarkerModel(color), {});
    SphereCollider& trigger = root.Add<SphereCollider>();
    trigger.isTrigger = true;
    trigger.radius = kReach;
    TutorialTrackable& marker = root.Add<TutorialTrackable>();
    marker.triggerCollider = &trigger;
    return marker;
}

}  // namespace LessonMarkers
