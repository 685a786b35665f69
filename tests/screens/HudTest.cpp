/*
 * Checks the in-play HUD against a running level: pause and home, the clock, the tally of babies,
 * the toy counter and the screen areas that marks over the figures keep clear of. Most tests start
 * a level from the lobby, open the HUD by hand and then tap a button, raise an event or call a
 * widget directly. Raising the events by hand tests the widgets as listeners, without playing out
 * a death or a pick-up. The time scale is shared by the whole game, so the pause tests also check
 * that it returns to 1.
 */
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "gameplay/sensors/HudAreas.h"
#include "gameplay/world/toys/ToyDestination.h"
#include "screens/ScreensWorld.h"
#include "screens/hud/KillFeed.h"
#include "screens/hud/UIGameplay.h"
#include "screens/hud/UIKillCounter.h"
#include "screens/hud/UIKillCounterItem.h"
#include "screens/hud/UIToy.h"
#include "screens/hud/UiRemainTimeToPlay.h"
#include "screens/lobby/UiResources.h"

namespace {

class HudTest : public ScreensWorld {
protected:
    // The HUD is shown once the level is in play, and two steps let it take up that level before a
    // test reads or taps it.
    void PlayWithHud() {
        BootWithScreens();
        PlayFromLobby();
        screens.hud->Show(true, true);
        Step(2);
    }

    Joystick& Stick() { return *Quenda::Crandle::CanvasController::Instance()->MovementJoystick; }
};

TEST_F(HudTest, PauseFreezesTheGameUntilResumed) {
    PlayWithHud();
    // As the master scene wires it, so that the manager reaches the coin bar.
    Manager()->uiController = UiController::Instance();
    TapButton("UIGameplay.btnSetting");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(screens.hud->popupGamePause->IsActive());
    EXPECT_FALSE(screens.hud->hud->IsActive()) << "the HUD's views hide behind the popup";
    // Reach is what a finger could hit, so this also covers a button that is hidden through its
    // parent.
    EXPECT_FALSE(CanReach("UIGameplay.btnSetting"));
    const Ref<SceneObject> coins = &UiController::Instance()->uiResources->Object();
    EXPECT_FALSE(coins->IsActive()) << "the coin bar hides while paused";
    TapButton("UIGameplay.btnResume");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(screens.hud->popupGamePause->IsActive());
    EXPECT_TRUE(screens.hud->hud->IsActive());
    EXPECT_TRUE(coins->IsActive());
}

TEST_F(HudTest, HomeEndsInACleanLobbyWithTheControlsOff) {
    PlayWithHud();
    // A Ref turns false once its object is destroyed, which is how the test later sees that the
    // old level is gone.
    const Ref<Character> player = Player();
    TapButton("UIGameplay.btnSetting");
    // The level had asked for the controls once the camera settles; home must win over that.
    Quenda::Crandle::CanvasController::Instance()->WaitForCameraThenSetActive(true);
    TapButton("UIGameplay.btnHome");
    EXPECT_EQ(State(), GameState::LOBBY);
    EXPECT_EQ(Time::Scale(), 1);
    RunUntil(2, [this] { return Level() != nullptr; });
    // A turn-on left pending would have its chance to fire in these steps, with the new level
    // already loaded.
    Step(2);
    EXPECT_EQ(State(), GameState::LOBBY);
    EXPECT_FALSE(player) << "the old level went";
    EXPECT_FALSE(Stick().Enabled()) << "no pending turn-on reached the lobby";
    EXPECT_FALSE(screens.hud->popupGamePause->IsActive());
}

TEST_F(HudTest, ClockAndTallyFollowTheLevel) {
    PlayWithHud();
    UIKillCounter& tally = *screens.killCounter;
    ASSERT_EQ(tally.killCount, 3);
    Run(1);
    const float left = Level()->timeRemainToPlay;
    EXPECT_EQ(screens.clock->txtTime->text, UiRemainTimeToPlay::Format(left));
    // The image fills as time runs out: 0 with the full time left, 0.5 at half of kPlaySeconds and
    // 1 at the end.
    EXPECT_NEAR(screens.clock->imgTimeRunner->fillAmount, 1 - left / kPlaySeconds, 0.02f);

    // The count drops from 3 to 2, and the icon at index 2, the new count, is the one marked dead.
    // A revive takes the same step back and clears that icon.
    Character::OnDie.Raise(Level()->hiders.back());
    EXPECT_EQ(tally.killCount, 2);
    EXPECT_TRUE(tally.killCounterItems[2]->imgDead->Object().IsActive()) << "icons go down from the last";
    EXPECT_FALSE(tally.killCounterItems[1]->imgDead->Object().IsActive());
    Manager()->OnRevive.Raise();
    EXPECT_EQ(tally.killCount, 3);
    EXPECT_FALSE(tally.killCounterItems[2]->imgDead->Object().IsActive());
}

// A name or an emote gives way to each baby icon of the tally, and not to the empty ends of the row they stand in
// nor to its edge a few pixels under them.
TEST_F(HudTest, TheMarksOverTheFiguresGiveWayToTheBabyIconsAndNotToTheRowAroundThem) {
    PlayWithHud();
    const UIKillCounter& tally = *screens.killCounter;
    ASSERT_EQ(tally.killCounterItems.size(), 3u);
    // CanvasRect is in canvas units while the areas are asked about in screen pixels, so position
    // and size are both scaled first.
    const float scale = Canvas::Scale();
    const auto onScreen = [scale](const Ref<UIKillCounterItem>& icon) {
        const Rect rect = icon->Object().Get<RectTransform>()->CanvasRect();
        return Rect{rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale};
    };
    const Rect first = onScreen(tally.killCounterItems.front());
    const Rect middle = onScreen(tally.killCounterItems[1]);
    const Rect last = onScreen(tally.killCounterItems.back());
    // A name's box, kept 2 pixels clear of what it gives way to.
    constexpr Vec2 kName{40, 12};
    constexpr float kGap = 2;
    // The y axis points up. The box under the icons has its top at first.y - 3.5, which leaves 1.5
    // pixels once the gap of 2 is taken. The boxes at the sides stand 60 pixels off the outer
    // icons, where the row's empty ends would catch them if the whole row counted.
    const struct {
        const char* where;
        Vec2 at;  // the name's lower left corner
        bool givesWay;
    } cases[] = {
        {"on the middle icon", middle.Center() - kName / 2.0f, true},
        {"just under the icons", {middle.Center().x, first.y - kGap - 1.5f - kName.y}, false},
        {"beside the last icon, in line with it", {last.Max().x + 60, last.Center().y}, false},
        {"beside the first icon, in line with it", {first.x - 60 - kName.x, first.Center().y}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HudAreas::StandAcross(c.at, c.at + kName, kGap), c.givesWay) << c.where;
    }
}

/// The toy counter opens at one and follows the toy box; a level with no toys shows none.
TEST_F(HudTest, TheToyCounterFollowsTheToyBoxOnlyWhereThereAreToys) {
    for (const int toys : {0, 3}) {
        SCOPED_TRACE(toys);
        // Each pass needs a fresh world, since the toy count is fixed in the level table before
        // the boot that hands the table to the manager.
        Restart();
        for (LevelData& level : table) level.ToyCount = toys;
        PlayWithHud();
        const std::vector<Ref<Quenda::Crandle::UIToy>> counters = Scenes::FindAll<Quenda::Crandle::UIToy>();
        ASSERT_EQ(counters.size(), 1u);
        const Quenda::Crandle::UIToy& counter = *counters.front();
        ASSERT_TRUE(counter.canvas);
        // The counter object exists in both passes; with no toys its canvas is switched off
        // instead.
        EXPECT_EQ(counter.canvas->Enabled(), toys > 0);
        if (toys == 0) continue;
        EXPECT_EQ(counter.txtCount->text, "1/3");
        // The event carries the new number itself and not a step: added to the opening 1, a 2
        // would read 3/3.
        ToyDestination::ToyCountChanged.Raise(2);
        EXPECT_EQ(counter.txtCount->text, "2/3");
    }
}

// 65.4 rounds to 65, one minute and five seconds. The two halves go opposite ways, 2.5 down to 2
// and 3.5 up to 4, so plain rounding up fails the first and cutting off the fraction fails the
// second.
TEST(ClockFormat, ShowsWholeSecondsWithHalvesToEven) {
    for (const auto& [seconds, text] : {std::pair{65.4f, "01:05"}, {2.5f, "00:02"}, {3.5f, "00:04"}, {0.0f, "00:00"}}) {
        EXPECT_EQ(UiRemainTimeToPlay::Format(seconds), text) << seconds;
    }
}

TEST_F(HudTest, TheLastSecondsTurnRedOncePerChange) {
    PlayWithHud();
    UiRemainTimeToPlay& clock = *screens.clock;
    clock.ActiveUI(true);
    clock.SetLayout(6);
    EXPECT_EQ(clock.txtTime->color, kWhite);
    clock.SetLayout(4);
    EXPECT_EQ(clock.txtTime->color, (Color{1, 0, 0, 1}));
    EXPECT_TRUE(Tweens::IsTweening(clock.txtTime->Object()));
    // 3.9 rounds to the same 4 as before. With the running punch killed by hand, a tween found
    // after the next call could only be a new one.
    Tweens::Kill(clock.txtTime->Object());
    clock.SetLayout(3.9f);
    EXPECT_FALSE(Tweens::IsTweening(clock.txtTime->Object())) << "the same second punches once";
    // Time below zero is held at the end: the text stays at zero, and the fill stays at 1 where
    // the plain formula would go past it.
    clock.SetLayout(-2);
    EXPECT_EQ(clock.txtTime->text, "00:00");
    EXPECT_FLOAT_EQ(clock.imgTimeRunner->fillAmount, 1);
}

}  // namespace
