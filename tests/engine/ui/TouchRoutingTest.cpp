/*
 * Sends simulated fingers to overlapping widgets and checks which one reacts. Most tests place
 * boxes or counting buttons around known points, press, move and lift by finger number, then read
 * the tap counts or the widget's own state. Who gets a touch depends on canvas order, sibling
 * order, masks and groups, and a widget that has taken a finger follows that one until it lifts.
 * The last test leaves touches aside and checks the order in which widgets tick.
 */
#include <deque>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DragArea.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace {

class TouchRoutingTest : public UiTest {};

TEST_F(TouchRoutingTest, AButtonFiresOnReleaseInsideOnly) {
    CountingButton(*canvas, "play", {400, 400});
    Down(1, {400, 400});
    EXPECT_EQ(taps["play"], 0) << "fired on the press";
    // Lifting a little away from the press still counts, as long as it is on the button.
    Up(1, {420, 410});
    EXPECT_EQ(taps["play"], 1);

    Down(1, {400, 400});
    // The finger leaves the button before it lifts, which cancels the tap.
    Move(1, {900, 900});
    Up(1, {900, 900});
    EXPECT_EQ(taps["play"], 1) << "fired though released outside";
}

TEST_F(TouchRoutingTest, TheLaterSiblingDrawsOnTopAndTakesTheTouch) {
    CountingButton(*canvas, "under", {400, 400});
    RectTransform& cover = Box(*canvas, "cover", {450, 400}, {200, 200});
    Tap({400, 400});
    EXPECT_EQ(taps["under"], 0) << "a covered button fired";

    // A cover that lets touches through, or is hidden, no longer blocks.
    cover.Object().Add<CanvasGroup>().blocksRaycasts = false;
    Tap({400, 400});
    EXPECT_EQ(taps["under"], 1);
    // Blocking is switched back on first, so the next tap can get through only because the cover
    // is hidden.
    cover.Object().Get<CanvasGroup>()->blocksRaycasts = true;
    cover.Object().SetActive(false);
    Tap({400, 400});
    EXPECT_EQ(taps["under"], 2);
}

TEST_F(TouchRoutingTest, HigherCanvasesTakeTouchesFirst) {
    // Its button is made before the lobby's at the same point, so it can win only by the canvas's
    // higher order, not by coming later.
    SceneObject& popup = UiSystem::CreateCanvas("popup", 10);
    CountingButton(popup, "popup button", {400, 400});
    CountingButton(*canvas, "lobby button", {400, 400});
    Tap({400, 400});
    EXPECT_EQ(taps["popup button"], 1);
    EXPECT_EQ(taps["lobby button"], 0);
}

TEST_F(TouchRoutingTest, CanvasesOfEqualOrderStackInTheOrderTheyCameIntoView) {
    // Canvases made in turn with these sort orders, and one of them hidden and shown again: it comes into view
    // anew, so over the others of its order. The fixture's own canvas, at 0 and under all, holds nothing there.
    struct Case {
        std::vector<int> orders;
        int shownAgain;  // -1 for none
        // Index of the canvas that should get the tap.
        int onTop;
    };
    // In {5, 0, 5, 0} the later of the two fives, canvas 2, wins. Showing canvas 0 of {3, 3, 1}
    // again lifts it over canvas 1, but showing canvas 1 of {3, 3, 7} again doesn't lift it over
    // the higher order of canvas 2.
    const Case cases[] = {
        {{0, 0, 0}, -1, 2}, {{5, 0, 5, 0}, -1, 2}, {{0, 0, 0}, 0, 0}, {{3, 3, 1}, 0, 0}, {{3, 3, 7}, 1, 2},
    };
    // The buttons count their taps by these names, so they stay put for the whole test.
    std::deque<std::string> names;
    for (size_t c = 0; c < std::size(cases); ++c) {
        const Case& each = cases[c];
        std::vector<SceneObject*> made;
        for (size_t i = 0; i < each.orders.size(); ++i) {
            const std::string& name = names.emplace_back(fmt::format("case {} canvas {}", c, i));
            made.push_back(&UiSystem::CreateCanvas(name, each.orders[i]));
            CountingButton(*made.back(), name.c_str(), {400, 400});
        }
        if (each.shownAgain >= 0) {
            made[each.shownAgain]->SetActive(false);
            made[each.shownAgain]->SetActive(true);
        }
        Tap({400, 400});
        // Every canvas of the case is checked, so a tap that also reached a lower one would fail.
        for (size_t i = 0; i < made.size(); ++i) {
            EXPECT_EQ(taps[fmt::format("case {} canvas {}", c, i)], static_cast<int>(i) == each.onTop ? 1 : 0)
                << "case " << c << ", canvas " << i;
        }
        // Hidden so they can't take the next case's tap: a canvas of order 5 left in view would
        // cover new ones of order 0.
        for (SceneObject* object : made) object->SetActive(false);
    }
}

TEST_F(TouchRoutingTest, TwoFingersPressTwoButtonsAtOnce) {
    CountingButton(*canvas, "left", {300, 300});
    CountingButton(*canvas, "right", {1500, 300});
    Down(1, {300, 300});
    Down(2, {1500, 300});
    // Finger 2 lifts first and must fire only its own button, while the left one stays held by
    // finger 1.
    Up(2, {1500, 300});
    EXPECT_EQ(taps["right"], 1);
    EXPECT_EQ(taps["left"], 0);
    Up(1, {300, 300});
    EXPECT_EQ(taps["left"], 1);
}

TEST_F(TouchRoutingTest, ALockedButtonBlocksButDoesNotFire) {
    CountingButton(*canvas, "under", {400, 400});
    Button& locked = CountingButton(*canvas, "locked", {400, 400});
    locked.interactable = false;
    Tap({400, 400});
    // The sum covers both ways to fail: the locked button firing, or letting the tap through to
    // the one under it.
    EXPECT_EQ(taps["locked"] + taps["under"], 0);

    // The button's own flag is restored, so only the group can hold it back now.
    locked.interactable = true;
    locked.Object().Add<CanvasGroup>().interactable = false;
    Tap({400, 400});
    EXPECT_EQ(taps["locked"], 0) << "a group that is not interactable let it fire";
}

TEST_F(TouchRoutingTest, ButtonsDestroyedWhileHeldLetTheFingerGo) {
    Button& button = CountingButton(*canvas, "gone", {400, 400});
    Down(1, {400, 400});
    button.Object().Destroy();
    // A frame passes before the lift, so the finger comes up when its button is already gone.
    Step();
    Up(1, {400, 400});
    EXPECT_EQ(taps["gone"], 0);
}

TEST_F(TouchRoutingTest, MasksCutTouchesOutsideThem) {
    RectTransform& window = Box(*canvas, "window", {400, 400}, {200, 200});
    window.Object().Add<RectMask>();
    // The window's own image stops taking touches, so what is tested is the mask's cut and not the
    // image.
    window.Object().Get<UiImage>()->raycastTarget = false;
    RectTransform& row = UiSystem::AddElement(window.Object(), "row");
    // The row is 600 wide in a window that spans x 300 to 500. The tap at 650 is on the row but
    // outside the mask, and the one at 450 is inside both.
    row.sizeDelta = {600, 100};
    Button& button = row.Object().Add<Button>();
    row.Object().Add<UiImage>();
    button.onClick.Subscribe(&button, [this] { ++taps["row"]; });
    Tap({650, 400});
    EXPECT_EQ(taps["row"], 0) << "tapped where the mask hides it";
    Tap({450, 400});
    EXPECT_EQ(taps["row"], 1);
}

TEST_F(TouchRoutingTest, TogglesInAGroupKeepOneOn) {
    ToggleGroup& group = canvas->Add<ToggleGroup>();
    Toggle& music = Box(*canvas, "music", {300, 300}, {100, 100}).Object().Add<Toggle>();
    Toggle& sound = Box(*canvas, "sound", {600, 300}, {100, 100}).Object().Add<Toggle>();
    music.SetIsOn(true);
    music.SetGroup(group);
    sound.SetGroup(group);
    std::vector<bool> told;
    // Subscribed after the toggles joined the group, so only changes made by the taps below are
    // recorded.
    sound.onValueChanged.Subscribe(&sound, [&told](bool on) { told.push_back(on); });

    Tap({600, 300});
    EXPECT_TRUE(sound.IsOn());
    EXPECT_FALSE(music.IsOn());
    Tap({600, 300});
    EXPECT_TRUE(sound.IsOn()) << "the group was left with none on";
    group.allowSwitchOff = true;
    Tap({600, 300});
    EXPECT_FALSE(group.AnyOn());
    // Three taps give two reports: the second was refused by the group, changed nothing and so
    // told nothing.
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

TEST_F(TouchRoutingTest, AStickFollowsItsFingerWithinItsRim) {
    RectTransform& area = Box(*canvas, "stick", {400, 400}, {300, 300});
    RectTransform& background = Box(area.Object(), "background", {150, 150}, {200, 200});
    // Centred in the area at {400, 400} and 200 wide, which gives the stick a radius of 100.
    background.Place(Vec2(0.5f), Vec2(0), {200, 200});
    background.Object().Get<UiImage>()->raycastTarget = false;
    Joystick& stick = area.Object().Add<Joystick>();
    stick.background = background;
    stick.deadZone = 0.2f;

    // 50 of the radius of 100 reads as 0.5. The dead zone of 0.2 isn't taken off the value.
    Down(1, {400 + 50, 400});
    EXPECT_TRUE(IsNear(Vec3(stick.Value(), 0), {0.5f, 0, 0}));
    // 10 each way is about 14 from the centre, or 0.14, which is under 0.2 and so reads as zero.
    Move(1, {400 + 10, 400 + 10});
    EXPECT_EQ(stick.Value(), Vec2(0)) << "inside the dead zone";
    // 500 is five times the radius, but the value's length is held to 1.
    Move(1, {400, 400 - 500});
    EXPECT_TRUE(IsNear(Vec3(stick.Value(), 0), {0, -1, 0})) << "past the rim";
    // A second finger on the stick changes nothing; the first one's lift lets it go.
    Down(2, {400 + 100, 400});
    EXPECT_TRUE(IsNear(Vec3(stick.Value(), 0), {0, -1, 0}));
    Up(1, {400, 400});
    EXPECT_EQ(stick.Value(), Vec2(0));
}

TEST_F(TouchRoutingTest, AFloatingStickCentresWhereTheFingerLands) {
    RectTransform& area = Box(*canvas, "stick", {500, 500}, {800, 800});
    RectTransform& background = Box(area.Object(), "background", {0, 0}, {200, 200});
    background.Object().Get<UiImage>()->raycastTarget = false;
    Joystick& stick = area.Object().Add<Joystick>();
    stick.background = background;
    stick.mode = Joystick::Mode::Floating;

    Down(1, {300, 300});
    // The background moves under the finger, so a press away from the area's centre still starts
    // at zero. Moving 100 up from there is a full radius.
    EXPECT_EQ(stick.Value(), Vec2(0));
    Move(1, {300, 400});
    EXPECT_TRUE(IsNear(Vec3(stick.Value(), 0), {0, 1, 0}));
    // The background's new place shows in its rect only once the layout has run.
    UiSystem::Layout();
    EXPECT_TRUE(IsNear(Vec3(background.CanvasCenter(), 0), {300, 300, 0}));
}

TEST_F(TouchRoutingTest, ADragAreaTellsOneFingersMovesAndIgnoresOthers) {
    DragArea& pad = Box(*canvas, "pad", {960, 540}, {1920, 1080}).Object().Add<DragArea>();
    std::vector<int> downs;
    pad.onDown.Subscribe(&pad, [&downs](int finger) { downs.push_back(finger); });
    Down(3, {500, 500});
    Move(3, {530, 500});
    // The delta is in screen pixels, so the 30 canvas units are multiplied by the scale.
    EXPECT_NEAR(pad.Delta().x, 30 * Canvas::Scale(), 1e-3f);
    Step();
    EXPECT_EQ(pad.Delta(), Vec2(0)) << "a finger at rest still reads as moving";
    // While finger 3 is held, another finger neither takes over the pad nor ends the hold, and
    // onDown isn't told of it.
    Down(4, {800, 500});
    Up(4, {800, 500});
    EXPECT_TRUE(pad.IsHeld());
    EXPECT_EQ(pad.Finger(), 3);
    Up(3, {530, 500});
    EXPECT_FALSE(pad.IsHeld());
    EXPECT_EQ(downs, std::vector<int>{3});
}

}  // namespace

namespace {

/// Writes its name down at each tick.
class NamedTicker : public Component, public UiTicking {
public:
    NamedTicker(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void Tick(float /*seconds*/) override { log_.push_back(name_); }

private:
    // Kept by reference, so the log must live for as long as the widget ticks.
    std::vector<std::string>& log_;
    std::string name_;
};

}  // namespace

// Widgets that move on their own tick in the order they stand, each itself, also when the order changes or one
// leaves and another comes in its place.
TEST_F(TouchRoutingTest, EachTickingWidgetTicksItselfInTheOrderTheyStand) {
    std::vector<std::string> log;
    SceneObject& a = UiSystem::AddElement(*canvas, "a").Object();
    a.Add<NamedTicker>(log, "a");
    SceneObject& b = UiSystem::AddElement(*canvas, "b").Object();
    b.Add<NamedTicker>(log, "b");
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    log.clear();
    // Puts b in front of a, so the next frame must tick them in the new order.
    b.SetSiblingIndex(0);
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
    log.clear();
    // One ticker leaves and another arrives with no frame between, so there are still two. A list
    // of tickers refreshed only when their number changes would miss the swap.
    b.DestroyNow();
    UiSystem::AddElement(*canvas, "c").Object().Add<NamedTicker>(log, "c");
    a.SetSiblingIndex(0);
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));
}
