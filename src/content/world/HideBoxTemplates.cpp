#include <algorithm>

#include "content/rooms/Room.h"
#include "content/world/WorldModels.h"
#include "content/world/WorldParts.h"
#include "content/world/WorldTemplates.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/world/boxes/HideBox.h"

namespace WorldTemplates {

namespace {

/// A pushed-out hider lands this far in front of the box's face: an agent's radius and a step more.
constexpr float kExitGap = 2.3f;
/// The box's trigger is this much wider, taller and deeper than its solid, so that sensors meet it a little early.
constexpr float kReachMargin = 0.6f;
constexpr float kHintAbove = 1.5f;

/// The box, its seat and its exit, from the body's model: its solid gives the reach and the exit.
HideBox& MakeBox(SceneObject& root, const PropRecipe& body, Vec3 seat) {
    SceneObject& model = WorldParts::Model(root, body);
    const PropSolid& solid = Props::SolidsOf(body).front();
    const Vec3 middle = Vec3(solid.transform[3]);
    WorldParts::MakeUsable(root, middle, solid.halfSize * 2.0f + Vec3(kReachMargin));
    HideBox& box = root.Add<HideBox>();
    box.colliderIgnoreCamera = WorldParts::SolidsOf(model);
    box.sitPos = &root.AddChild("sitPos", seat);
    box.outPos = &root.AddChild("outPos", {0, 0, middle.z + solid.halfSize.z + kExitGap});
    // Boxes stand in rooms: over a tall one the hint hangs lower, or its dot would bob through the ceiling.
    const float hint =
        std::min(middle.y + solid.halfSize.y + kHintAbove, WorldParts::HintHeightUnder(Room::kWallHeight));
    WorldParts::Highlight(box, hint);
    return box;
}

}  // namespace

const TemplateOf<HideBox>& HideChest() {
    static const TemplateOf<HideBox> chest("HideChest", [](SceneObject& root) {
        HideBox& box = MakeBox(root, WorldModels::ChestBody, {0, 0.4f, 0});
        box.boxLid1 = &root.AddChild("boxLid1", WorldModels::kChestHinge);
        WorldParts::Model(*box.boxLid1, WorldModels::ChestLid);
        box.boxLid1Rotate = {-105, 0, 0};
    });
    return chest;
}

const TemplateOf<HideBox>& LaundryBasket() {
    static const TemplateOf<HideBox> basket("LaundryBasket", [](SceneObject& root) {
        HideBox& box = MakeBox(root, WorldModels::BasketBody, {0, 0.3f, 0});
        box.boxLid1 = &root.AddChild("boxLid1", WorldModels::kBasketHinge);
        WorldParts::Model(*box.boxLid1, WorldModels::BasketLid);
        box.boxLid1Rotate = {-110, 0, 0};
    });
    return basket;
}

const TemplateOf<HideBox>& Cupboard() {
    static const TemplateOf<HideBox> cupboard("Cupboard", [](SceneObject& root) {
        // The hider stands behind the sliding half.
        HideBox& box = MakeBox(root, WorldModels::CupboardBody, {WorldModels::kCupboardDoorShut.x, 0.5f, 0});
        box.boxSlide1 = &root.AddChild("boxSlide1", WorldModels::kCupboardDoorShut);
        WorldParts::Model(*box.boxSlide1, WorldModels::CupboardDoor);
        box.boxSlide1Origin = WorldModels::kCupboardDoorShut;
        box.boxSlide1Distance = WorldModels::kCupboardDoorSlide;
    });
    return cupboard;
}

}  // namespace WorldTemplates
