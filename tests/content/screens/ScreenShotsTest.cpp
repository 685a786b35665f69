/*
 * Builds the game's screens once for each window size, brings them up one after another, saves a
 * picture of each and checks that what is on show is laid out for a finger. A single helper takes
 * every shot: it shows a screen, lets time run, draws and reads back one frame, runs the checks,
 * then hides the screen. The shots share one scene, so each must undo what it showed, and the HUD
 * and pause shots work as a pair. Windows outlive the tests, while the graphics and screens are
 * made anew for each size.
 */
#include <cstdlib>
#include <functional>
#include <map>

#include "content/screens/ScreenRecipes.h"
#include "core/catalogs/SkinData.h"
#include "core/progress/PlayerDataManager.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/Window.h"
#include "screens/base/LoadingUI.h"
#include "screens/base/NotEnoughCoinPopup.h"
#include "screens/end/UIVictorySpeedRun.h"
#include "screens/end/UiLose.h"
#include "screens/hud/UIGameplay.h"
#include "screens/lobby/UiMainLobby.h"
#include "screens/lobby/UiResources.h"
#include "screens/start/PopupChooseSkin.h"
#include "screens/start/UiShowRole.h"
#include "screens/win/UiWin.h"
#include "support/EngineTest.h"
#include "support/ScreenLayout.h"

namespace {

/// One offscreen window for each size, kept for the process: closing an offscreen context leaves the driver's
/// allocations behind.
Window* WindowOfSize(Vec2Int size, std::string& error) {
    // The map is reached through a pointer that is never deleted, so no static destructor closes
    // the windows at exit.
    static auto* windows = new std::map<std::pair<int, int>, Window*>;
    // The reference points into the map, where a new size starts as null. A failed open leaves it
    // null, so the next call for that size tries again.
    Window*& window = (*windows)[{size.x, size.y}];
    if (!window) {
        // SDL picks its video driver when video starts, so this has to be set before the window
        // opens.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        window = Window::Open({"screens", size, false}, error).release();
    }
    return window;
}

class ScreenShotsTest : public EngineTest, public testing::WithParamInterface<Vec2Int> {};

TEST_P(ScreenShotsTest, DrawsEveryScreenAtEverySize) {
    const Vec2Int size = GetParam();
    std::string error;
    Window* window = WindowOfSize(size, error);
    ASSERT_TRUE(window) << error;
    Graphics graphics(GraphicsSetting::Low);
    Input::SetScreenSize(Vec2(window->DrawableSize()));

    SkinDataSO skins;
    for (int id = 1; id <= 8; ++id)
        skins.skins.push_back({id, fmt::format("Skin {}", id), "", fmt::format("skin-{}", id)});
    PlayerDataManager& data = SceneObject::Create("PlayerDataManager").Add<PlayerDataManager>();
    MasterScreens screens = ScreenRecipes::BuildAll({nullptr, nullptr, data, &skins, nullptr});
    // These two get their turns last and would otherwise be up during the other shots.
    screens.loading->Object().SetActive(false);
    screens.notEnoughCoin->Object().SetActive(false);

    const char* folder = std::getenv("TIPTOE_UI_SHOTS");
    const auto shoot = [&](const std::string& name, const std::function<void()>& show,
                           const std::function<void()>& hide, double wait = 0.1) {
        show();
        Run(wait);
        Image shot;
        // The frame is drawn and read back within the same step, so the picture holds exactly what
        // was just drawn.
        engine_->Step(kFrame, [&] {
            graphics.RenderFrame(window->DrawableSize(), &UiSystem::DrawList());
            shot = graphics.ReadScreen(window->DrawableSize());
        });
        EXPECT_EQ(shot.width, size.x);
        // The HUD at the first size is saved as "hud-1280x720.png", in the test's temporary folder
        // when the variable is not set.
        shot.SavePng(fmt::format("{}/{}-{}x{}.png", folder ? folder : testing::TempDir(), name, size.x, size.y));
        // In play the coin bar shrinks with the screen's aspect by a rule of its own.
        ExpectLaidOutForAFinger(name, {"UiResources.earnCoinButton"});
        hide();
        Step();
    };

    shoot(
        "lobby", [&] { screens.lobby->ActiveMainLobby(); }, [&] { screens.lobby->Show(false, true); });
    // Nothing is hidden afterwards: the pause popup is shot over this HUD, and that shot's hide
    // step takes both down and puts the coins back.
    shoot(
        "hud",
        [&] {
            screens.hud->Show(true, true);
            screens.resources->UpdateCoinPosition(false);
        },
        [] {}, 0.5);
    shoot(
        "pause", [&] { screens.hud->ShowPopupGamePause(true); },
        [&] {
            screens.hud->ShowPopupGamePause(false);
            screens.hud->Show(false, true);
            screens.resources->UpdateCoinPosition(true);
        });
    shoot(
        "role", [&] { screens.showRole->Show(true, true); }, [&] { screens.showRole->Show(false, true); });
    shoot(
        "skins", [&] { screens.chooseSkin->Show(true, true); }, [&] { screens.chooseSkin->Show(false, true); });
    shoot(
        "win",
        [&] {
            screens.win->Show(true, true);
            screens.win->Init(100);
        },
        [&] { screens.win->Show(false, true); }, 2.6);
    shoot(
        "speedrun", [&] { screens.speedRunWin->Show(true, true); }, [&] { screens.speedRunWin->Show(false, true); }, 3);
    shoot(
        "lose", [&] { screens.lose->Show(true, true); }, [&] { screens.lose->Show(false, true); }, 2);
    shoot(
        "coins", [&] { screens.notEnoughCoin->Show(500); }, [&] { screens.notEnoughCoin->Hide(); });
    shoot(
        "loading", [&] { screens.loading->ShowLoadingUI(true); }, [&] { screens.loading->ShowLoadingUI(false); });
}

// Width over height runs from 1.78 (twice) through 1.33 to 0.56, so wide, squarer and upright
// layouts are all covered.
INSTANTIATE_TEST_SUITE_P(Sizes, ScreenShotsTest,
                         testing::Values(Vec2Int(1280, 720), Vec2Int(1920, 1080), Vec2Int(800, 600),
                                         Vec2Int(720, 1280)));

}  // namespace
