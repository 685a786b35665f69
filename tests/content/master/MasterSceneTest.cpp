#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/RunContent.h"
#include "content/master/ScreenHooks.h"
#include "core/camera/CameraController.h"
#include "core/flow/GameFSM.h"
#include "core/flow/GameManager.h"
#include "core/flow/PlayActions.h"
#include "core/flow/PreGameActions.h"
#include "core/flow/UiController.h"
#include "core/joysticks/CanvasController.h"
#include "core/joysticks/RotationJoystick.h"
#include "core/progress/PlayerDataManager.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiImage.h"
#include "support/EngineTest.h"

namespace {

class MasterSceneTest : public EngineTest {};

/// Loaded alone, as the boot hands over: the manager, the store and the hub are wired, the first level scene comes
/// up in the lobby with the controls off, and the machine's card fades get the role card.
TEST_F(MasterSceneTest, LoadsWiredWithTheControlsOffAndTheCardFadesHandedOver) {
    RunContent::Define();
    Scenes::Load(1);
    Step(2);
    const Ref<GameManager> game = GameManager::Instance;
    ASSERT_TRUE(game);
    for (int frame = 0; frame < 600 && !game->currentLevelManager; ++frame) Step();
    Step(2);
    ASSERT_TRUE(game->currentLevelManager);
    EXPECT_TRUE(game->StartupError().empty()) << game->StartupError();
    EXPECT_TRUE(PlayerDataManager::Instance);
    EXPECT_TRUE(game->fxWinPrefab && game->objFxBigGold) << "a win and a heap of gold are seen";
    ASSERT_TRUE(game->uiController);
    EXPECT_TRUE(game->uiController->UiMainLobby && game->uiController->UiShowRole && game->uiController->UiWin &&
                game->uiController->UiLose && game->uiController->uiResources);
    ASSERT_TRUE(game->mainCamera);
    EXPECT_TRUE(game->mainCamera->FreeLookCamera && game->mainCamera->CameraBrain);
    // The orbit's collision keeps a ball around the eye out of the scenery: the near plane's corners must lie
    // inside it at the widest screen, or a wall beside the camera shows its inside.
    if (const Ref<Camera> eye = game->mainCamera->Object().Get<Camera>()) {
        const float halfHeight = eye->nearClip * std::tan(glm::radians(eye->fieldOfView) / 2);
        const float halfWidth = halfHeight * 2400.0f / 1080.0f;
        const float corner = std::sqrt(eye->nearClip * eye->nearClip + halfHeight * halfHeight + halfWidth * halfWidth);
        EXPECT_LT(corner, game->mainCamera->FreeLookCamera->collision.radius * 0.9f);
    } else {
        ADD_FAILURE() << "the main camera has no camera";
    }

    const Ref<Quenda::Crandle::CanvasController> controls = Quenda::Crandle::CanvasController::Instance();
    ASSERT_TRUE(controls && controls->MovementJoystick && controls->RotationJoystick);
    EXPECT_EQ(Joystick::Named(Quenda::Crandle::CanvasController::kMovement), controls->MovementJoystick);
    EXPECT_FALSE(controls->MovementJoystick->Enabled());
    EXPECT_FALSE(controls->RotationJoystick->Active());

    ASSERT_TRUE(game->GameStateController);
    // The machine was made after the controls: both joystick switches hold the stick's images, and turn them off
    // and on again.
    ASSERT_FALSE(game->GameStateController->PreStart().joystickImages.empty());
    EXPECT_EQ(game->GameStateController->Revive().joystickImages, game->GameStateController->PreStart().joystickImages);
    const auto& images = game->GameStateController->PreStart().joystickImages;
    game->GameStateController->PreStart().ShowJoystick(false);
    EXPECT_TRUE(std::ranges::none_of(images, [](const Ref<UiImage>& image) { return image->Enabled(); }));
    game->GameStateController->Revive().ShowJoystick(true);
    EXPECT_TRUE(std::ranges::all_of(images, [](const Ref<UiImage>& image) { return image->Enabled(); }));

    Ref<ScreenHooks> hooks;
    for (const Ref<Scene>& scene : Scenes::Open()) {
        for (SceneObject* root : scene->Roots()) {
            if (!hooks) hooks = root->Get<ScreenHooks>();
        }
    }
    ASSERT_TRUE(hooks);
    EXPECT_TRUE(hooks->IsWired());
    EXPECT_TRUE(hooks->roleCard);
}

}  // namespace
