#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/RunContent.h"
#include "combat/popups/UpgradeTowerPopup.h"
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
#include "core/progress/PowerUpData.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "gameplay/panel/UiInteractInput.h"
#include "screens/breaks/AdsAlert.h"
#include "screens/hud/KillFeed.h"
#include "screens/hud/UIToy.h"
#include "screens/powerups/PowerUpButton.h"
#include "screens/radar/UIRadar.h"
#include "support/EngineTest.h"

namespace {

class MasterSceneTest : public EngineTest {};

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
}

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

/// Standing at a tower brings its upgrade card up beside everything else on the right of the HUD: the power-ups,
/// the toy counter and the ride or hide button each stay clear of it, on every shape of screen.
TEST_F(MasterSceneTest, TheTowerUpgradeCardStandsClearOfTheRightHandHud) {
    RunContent::Define();
    Scenes::Load(1);
    for (int frame = 0; frame < 600 && !(GameManager::Instance && GameManager::Instance->currentLevelManager); ++frame)
        Step();
    const Ref<UpgradeTowerPopup> card = Scenes::FindFirst<UpgradeTowerPopup>(Search::IncludeInactive);
    ASSERT_TRUE(card);
    std::vector<std::pair<std::string, Ref<RectTransform>>> others;
    for (const Ref<Quenda::Crandle::PowerUpButton>& button :
         Scenes::FindAll<Quenda::Crandle::PowerUpButton>(Search::IncludeInactive)) {
        others.emplace_back(button->Object().Name(), button->Get<RectTransform>());
    }
    ASSERT_EQ(others.size(), 3u);
    const Ref<Quenda::Crandle::UIToy> toys = Scenes::FindFirst<Quenda::Crandle::UIToy>(Search::IncludeInactive);
    const Ref<UiInteractInput> panel = Scenes::FindFirst<UiInteractInput>(Search::IncludeInactive);
    ASSERT_TRUE(toys && panel && panel->hideBtn);
    others.emplace_back("toy counter", toys->Get<RectTransform>());
    others.emplace_back("ride button", panel->hideBtn->Get<RectTransform>());
    // Laid out as in play, with every screen that holds them shown and the power-ups won.
    Quenda::Crandle::PowerUpData::SetEyeCount(1);
    Quenda::Crandle::PowerUpData::SetSprintCount(1);
    Quenda::Crandle::PowerUpData::SetInvisibleCount(1);
    others.emplace_back("upgrade card", card->Get<RectTransform>());
    for (const auto& [name, rect] : others) {
        for (Ref<SceneObject> shown = &rect->Object(); shown; shown = shown->Parent()) shown->SetActive(true);
    }
    others.pop_back();
    for (const Vec2& screen : {Vec2(1280, 720), Vec2(2400, 1080), Vec2(1024, 768)}) {
        Input::SetScreenSize(screen);
        UiSystem::Layout();
        const Rect mine = card->Get<RectTransform>()->CanvasRect();
        for (const auto& [name, rect] : others) {
            ASSERT_TRUE(rect) << name;
            EXPECT_FALSE(Overlap(mine, rect->CanvasRect())) << name << " at " << screen.x << "x" << screen.y;
        }
    }
}

/// The alert line under the top of the HUD, that tells of a locked door or of thieves gone wild, stands in the gap
/// between the corners: clear of the kill feed's column and the break banner on the left, and of the radar and the
/// toy counter on the right, on every shape of screen.
TEST_F(MasterSceneTest, TheAlertLineStandsBetweenTheHudsCorners) {
    RunContent::Define();
    Scenes::Load(1);
    for (int frame = 0; frame < 600 && !(GameManager::Instance && GameManager::Instance->currentLevelManager); ++frame)
        Step();
    const Ref<UiInteractInput> panel = Scenes::FindFirst<UiInteractInput>(Search::IncludeInactive);
    const Ref<Quenda::UIRadar> radar = Scenes::FindFirst<Quenda::UIRadar>(Search::IncludeInactive);
    const Ref<Quenda::Crandle::UIToy> toys = Scenes::FindFirst<Quenda::Crandle::UIToy>(Search::IncludeInactive);
    const Ref<Quenda::AdsAlert> breaks = Scenes::FindFirst<Quenda::AdsAlert>(Search::IncludeInactive);
    const Ref<Quenda::Crandle::KillFeed> feed = Scenes::FindFirst<Quenda::Crandle::KillFeed>(Search::IncludeInactive);
    ASSERT_TRUE(panel && panel->textLookDoor && radar && toys && breaks && breaks->CooldownAlert && feed);
    const Ref<Label> alert = panel->textLookDoor;
    std::vector<std::pair<std::string, Ref<RectTransform>>> corners = {
        {"radar", radar->Get<RectTransform>()},
        {"toy counter", toys->Get<RectTransform>()},
        {"break banner", breaks->CooldownAlert->Get<RectTransform>()},
    };
    for (const auto& [name, rect] : corners) {
        ASSERT_TRUE(rect) << name;
        for (Ref<SceneObject> shown = &rect->Object(); shown; shown = shown->Parent()) shown->SetActive(true);
    }
    // Scaled down to nothing until a level starts.
    radar->Object().SetLocalScale(1);
    for (Ref<SceneObject> shown = &alert->Object(); shown; shown = shown->Parent()) shown->SetActive(true);
    // The feed's lines drift down its column as long as they last: one is as wide as any.
    for (Ref<SceneObject> shown = &feed->Object(); shown; shown = shown->Parent()) shown->SetActive(true);
    feed->AddMessage("<color=\"red\">Cheeky Chick</color> was caught");
    ASSERT_EQ(feed->actives.size(), 1u);
    const Ref<RectTransform> feedLine = (*feed->actives.begin())->Rect();
    const char* texts[] = {"<color=\"red\">Doors</color> unlocks at <color=\"red\">level 12</color>",
                           "<color=\"red\">WARNING: Thieves got Crazy</color>"};
    for (const Vec2& screen : {Vec2(1280, 720), Vec2(2400, 1080), Vec2(1024, 768), Vec2(720, 1280)}) {
        Input::SetScreenSize(screen);
        for (const char* text : texts) {
            alert->text = text;
            UiSystem::Layout();
            const Rect box = alert->Rect()->CanvasRect();
            const Vec2 used = alert->Layout().size;
            const Rect drawn{box.Center().x - used.x / 2, box.Center().y - used.y / 2, used.x, used.y};
            const std::string at = fmt::format("\"{}\" at {}x{}", text, screen.x, screen.y);
            EXPECT_TRUE(used.x <= box.width + 4 && used.y <= box.height + 4) << at << " spills out of its box";
            for (const auto& [name, rect] : corners) {
                EXPECT_FALSE(Overlap(drawn, rect->CanvasRect())) << at << " runs across the " << name;
            }
            EXPECT_GT(drawn.x, feedLine->CanvasRect().Max().x) << at << " meets the kill feed's column";
        }
    }
}

}  // namespace
