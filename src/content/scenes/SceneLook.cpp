#include "content/scenes/SceneLook.h"

#include <vector>

#include "content/levels/WalkableMeshBaker.h"
#include "core/GameLayers.h"
#include "engine/render/Light.h"
#include "engine/render/LodGroup.h"
#include "engine/render/StillMeshes.h"
#include "engine/scene/SceneObject.h"

namespace SceneLook {

namespace {

const Vec3 kTowardSun = Normalized(Vec3(0.7f, 0.9f, -0.62f));
constexpr float kFineScreenHeight = 0.35f;
constexpr float kNeverFine = 10;
/// Below this share of the view's height a prop is not drawn at all: a block or a tuft across the grounds.
constexpr float kLeastScreenHeight = 0.012f;
/// Square units: more than the top of a bed, less than the smallest room's floor.
constexpr float kLeastWalkableArea = 60;

void Coarsen(SceneObject& under, float fineScreenHeight) {
    std::vector<Ref<LodGroup>> groups;
    under.CollectInChildren(groups, Search::IncludeInactive);
    for (const Ref<LodGroup>& group : groups) {
        if (group->levels.size() < 2) continue;
        group->levels.front().screenHeight = fineScreenHeight;
        // What never goes out of view, such as a window filling its hole, stays so.
        if (group->levels.back().screenHeight >= 0) group->levels.back().screenHeight = kLeastScreenHeight;
    }
}

}  // namespace

void KeepStill(SceneObject& root, std::initializer_list<std::string_view> parts) {
    for (const std::string_view name : parts) {
        if (const Ref<SceneObject> part = root.Find(name)) part->Add<StillMeshes>();
    }
}

void AddSun(SceneObject& root) {
    SceneObject& sun = root.AddChild("sun");
    sun.Add<Light>();
    sun.SetForward(-kTowardSun);
}

void CoarsenDetail(SceneObject& root) {
    Coarsen(root, kFineScreenHeight);
    if (const Ref<SceneObject> horizon = root.Find("horizon")) Coarsen(*horizon, kNeverFine);
}

void BakeWalkableMesh(SceneObject& root, const char* cacheKey) {
    WalkableMeshBaker& baker = root.Add<WalkableMeshBaker>();
    baker.cacheKey = cacheKey;
    baker.mask = LayerMask::Of(Layers::kDefault, Layers::kFoliage, Layers::kInteractable);
    // The tops of tables, beds and hide boxes are islands no one walks up to: left in, the AI would pick points on
    // them that it can never reach.
    baker.settings.minRegionArea = kLeastWalkableArea;
}

}  // namespace SceneLook
