#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DriverSteps.h"
#include "MetaSteps.h"
#include "core/progress/PowerUpData.h"
#include "playtest/Driver.h"
#include "support/ScreenLayout.h"

namespace {

using namespace MetaSteps;

/// Tiny, none at all (as a minimised window may report), very wide, very tall, and back.
struct Size {
    const char* text;
    /// Whether a finger can be expected to reach a button; at a pixel or none nothing can be aimed at.
    bool aimable;
};
constexpr Size kSizes[] = {{"64x64", true},    {"1x1", false},     {"0x0", false},
                           {"4000x240", true}, {"240x4000", true}, {"1280x720", true}};

/// The window resized through all of `kSizes` while `button` is on view: every size draws without a fault, the
/// button stays where a finger reaches it, and the state shows it again at the end.
void Squeeze(playtest::Driver& driver, const std::string& where, const std::string& button) {
    for (const Size& size : kSizes) {
        SCOPED_TRACE(where + " at " + size.text);
        Answer(driver, std::string("size ") + size.text);
        Answer(driver, "draw 0.05");
        const Json state = Answer(driver, "state");
        EXPECT_EQ(state["faults"], 0);
        if (size.aimable) {
            EXPECT_TRUE(Has(state["buttons"], button)) << state.dump();
        }
    }
}

TEST(WindowSizeTest, EveryScreenDrawsAtAnyWindowSizeAndLaysOutAgainWhereAFingerReachesIt) {
    playtest::Driver driver({});
    ASSERT_TRUE(Has(ReachLobby(driver)["buttons"], "UiMainLobby.btnTapToPlay"));
    Squeeze(driver, "the lobby", "UiMainLobby.btnTapToPlay");

    ASSERT_TRUE(Has(StartLevel(driver)["buttons"], "UIGameplay.btnSetting"));
    Squeeze(driver, "play", "UIGameplay.btnSetting");
    Answer(driver, "tap UIGameplay.btnSetting");
    RunUntilButton(driver, "UIGameplay.btnResume", 2);
    Squeeze(driver, "the pause popup", "UIGameplay.btnResume");
    Answer(driver, "tap UIGameplay.btnResume");

    Answer(driver, "key K");
    const Json won = RunUntilButton(driver, "UiWin.btnCollectGold", 12);
    ASSERT_TRUE(Has(won["buttons"], "UiWin.btnCollectGold")) << won.dump();
    Squeeze(driver, "the win screen", "UiWin.btnCollectGold");
}

TEST(WindowSizeTest, PlayKeepsItsButtonsApartOnTheScreenAndBigEnoughToTapAtEveryWindowSize) {
    playtest::Driver driver({});
    // The cottage's level, with the whole HUD: gun, disguise, roll and power-ups.
    DriverSteps::SaveAtLevel(2);
    Quenda::Crandle::PowerUpData::SetEyeCount(1);
    Quenda::Crandle::PowerUpData::SetInvisibleCount(1);
    Quenda::Crandle::PowerUpData::SetSprintCount(1);
    ASSERT_TRUE(Has(ReachLobby(driver)["buttons"], "UiMainLobby.btnTapToPlay"));
    ASSERT_TRUE(Has(StartLevel(driver)["buttons"], "UIGameplay.btnSetting"));
    // Until the controls have come up behind the camera's first move.
    const Json playing = RunUntilButton(driver, "JumpJoystick.button", 5);
    ASSERT_TRUE(Has(playing["buttons"], "UIGameplay.invisibleButton")) << playing.dump();
    for (const char* size : {"1280x720", "1920x1080", "800x600", "720x1280"}) {
        Answer(driver, std::string("size ") + size);
        Answer(driver, "run 0.5");
        // In play the coin bar shrinks with the screen's aspect by a rule of its own.
        ExpectLaidOutForAFinger(std::string("play at ") + size, {"UiResources.earnCoinButton"});
    }
}

}  // namespace
