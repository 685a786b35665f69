/*
 * Drives a scroll list with simulated fingers and direct calls, and measures how far its content
 * moved. The fixture fills the list with ten tappable rows, and the tests compare the content's
 * top edge before and after a drag, a fling, a pull past the end or a jump to a row. Positions are
 * read from rects, so a layout has to run between a change and its measurement.
 */
#include "UiFixture.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiKit.h"

namespace {

/// A list 400 high showing rows of 100 with 16 between, the first at its top.
class ScrollViewTest : public UiTest {
protected:
    ScrollViewTest() : scroll(UiKit::ScrollList(*canvas, "list", {600, 400})) {
        scroll.Get<RectTransform>()->Place(Vec2(0), {100, 100}, {600, 400});
        // Ten rows of 100 with nine gaps of 16 make 1144 units, so 744 of them lie outside the 400
        // high view.
        for (int i = 0; i < 10; ++i) {
            Button& row = UiKit::BigButton(scroll.content->Object(), fmt::format("row {}", i), "Row");
            row.Get<RectTransform>()->sizeDelta.y = 100;
            row.onClick.Subscribe(&row, [this, i] { ++taps[fmt::format("row {}", i)]; });
            rows.push_back(row.Get<RectTransform>().Get());
        }
        // Runs a frame so the rows have their places before a test asks for them.
        Step();
    }

    // Lays out first, so the answer includes scrolling done since the last frame.
    float ContentTop() {
        UiSystem::Layout();
        return scroll.content->CanvasRect().Max().y;
    }

    ScrollView& scroll;
    std::vector<RectTransform*> rows;
};

TEST_F(ScrollViewTest, ADragOnARowScrollsInsteadOfTapping) {
    const float top = ContentTop();
    // Kept as a fixed point, since the row itself moves away during the drag.
    const Vec2 onRow = rows[1]->CanvasCenter();
    Down(1, onRow);
    for (int step = 1; step <= 10; ++step) Move(1, onRow + Vec2(0, 20.0f * step));
    Up(1, onRow + Vec2(0, 200));
    EXPECT_EQ(taps["row 1"], 0) << "the drag also tapped";
    // The threshold's first movement is the scroll view's start.
    EXPECT_NEAR(ContentTop() - top, 200 - 20, 25);
    // The row's centre is read again here because the drag has moved it. The tap shows that the
    // list lets rows be pressed again once the drag is over.
    Tap(rows[3]->CanvasCenter());
    EXPECT_EQ(taps["row 3"], 1);
}

TEST_F(ScrollViewTest, AFlungListGlidesAndSlows) {
    const Vec2 start = rows[1]->CanvasCenter();
    Down(1, start);
    for (int step = 1; step <= 6; ++step) Move(1, start + Vec2(0, 40.0f * step));
    Up(1, start + Vec2(0, 240));
    const float released = ContentTop();
    EXPECT_GT(scroll.Velocity().y, 100);
    Run(0.5);
    const float glided = ContentTop();
    EXPECT_GT(glided, released + 20);
    // The velocity must be exactly zero by now, so the slowing has to end in a full stop and not
    // just fade.
    Run(3);
    EXPECT_EQ(scroll.Velocity(), Vec2(0));
}

TEST_F(ScrollViewTest, PulledPastTheTopItStretchesLessAndSpringsBack) {
    const float top = ContentTop();
    const Vec2 start = rows[0]->CanvasCenter();
    Down(1, start);
    // The finger goes down 300 in all with the list already at its top. The content must follow by
    // more than 20 but less than 270.
    for (int step = 1; step <= 10; ++step) Move(1, start - Vec2(0, 30.0f * step));
    const float pulled = top - ContentTop();
    EXPECT_GT(pulled, 20);
    EXPECT_LT(pulled, 300 - 30) << "no give at the end";
    Up(1, start - Vec2(0, 300));
    Run(1);
    EXPECT_NEAR(ContentTop(), top, 0.5f);
}

TEST_F(ScrollViewTest, ScrollsToARowAndStopsAtTheEnds) {
    // Row 6 spans 696 to 796 below the content's top, so its lower edge meets the view's after
    // scrolling 396. Row 2, at 232 to 332, is then above the view and needs a scroll of 232. That
    // shows 232 to 632, which already holds row 4 at 464 to 564.
    scroll.ScrollTo(*rows[6]);
    UiSystem::Layout();
    const Rect view = scroll.Get<RectTransform>()->CanvasRect();
    EXPECT_NEAR(rows[6]->CanvasRect().Min().y, view.Min().y, 0.5f);
    scroll.ScrollTo(*rows[2]);
    UiSystem::Layout();
    EXPECT_NEAR(rows[2]->CanvasRect().Max().y, view.Max().y, 0.5f) << "a row above comes in at the top";
    scroll.ScrollTo(*rows[4]);
    UiSystem::Layout();
    EXPECT_NEAR(rows[2]->CanvasRect().Max().y, view.Max().y, 0.5f) << "a row in view moved the list";

    // Past the end, the list goes only as far as its last row.
    scroll.SetNormalizedPosition({0, -1});
    Step();
    EXPECT_NEAR(scroll.NormalizedPosition().y, -1, 1e-3f);
    Run(1);
    EXPECT_NEAR(scroll.NormalizedPosition().y, 0, 1e-3f) << "did not spring back from past the end";
}

}  // namespace
