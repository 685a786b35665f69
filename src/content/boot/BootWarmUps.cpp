#include "content/boot/BootScene.h"
#include "content/models/CharacterFigures.h"
#include "content/rooms/Room.h"
#include "content/scenes/Cottage.h"
#include "content/scenes/CottagePlan.h"
#include "engine/scene/SceneObject.h"

namespace BootScene {

namespace {

/// Builds under an inactive root, so that nothing made there starts, and takes it all away again.
void MakeAndDiscard(const std::function<void(SceneObject& root)>& make) {
    SceneObject& root = SceneObject::Create("WarmUp");
    root.SetActive(false);
    make(root);
    root.DestroyNow();
}

}  // namespace

std::vector<std::function<void()>> WarmUps() {
    return {
        [] { MakeAndDiscard([](SceneObject& root) { CharacterFigures::Baby(root); }); },
        [] { MakeAndDiscard([](SceneObject& root) { CharacterFigures::Thief(root); }); },
        [] {
            // The cottage's living room: its papers, planks and furniture are the ones most rooms are made of.
            MakeAndDiscard([](SceneObject& root) {
                Room room(root, "living room", CottagePlan::kLivingRoom,
                          {CottagePlan::kRoomWidth, CottagePlan::kRoomDepth});
                Cottage::FurnishLivingRoom(room);
                room.Build();
            });
        },
    };
}

}  // namespace BootScene
