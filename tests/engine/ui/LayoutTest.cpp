/*
 * Lays interface elements out and compares the resulting canvas rectangles with ones worked out by
 * hand. The first half covers the canvas scale, anchors and the re-layout of changed elements; the
 * second covers rows, columns, grids and fitters, which place or size their children. Elements are
 * set up first, and their rectangles are read only after UiSystem::Layout has run. Canvas y runs
 * up, so the first child of a column has the highest y.
 */
#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"

namespace {

class LayoutTest : public UiTest {};

// Compares the lower left corners and the sizes, each by distance, so the tolerance covers both
// axes together. On failure it prints both rectangles, which a bare comparison would not.
testing::AssertionResult IsRect(Rect actual, Rect expected, float tolerance = 0.01f) {
    if (glm::distance(actual.Min(), expected.Min()) <= tolerance &&
        glm::distance(actual.Size(), expected.Size()) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "{" << actual.x << ", " << actual.y << ", " << actual.width << ", "
                                       << actual.height << "} is not {" << expected.x << ", " << expected.y << ", "
                                       << expected.width << ", " << expected.height << "}";
}

TEST_F(LayoutTest, ScalesTheReferenceScreenSoThatNothingIsCutOff) {
    struct Case {
        Vec2 screen;
        float scale;
        Vec2 canvas;
    };
    // Wide screens match the height and show more at the sides; narrow ones match the width.
    for (const Case& c : {Case{{1280, 720}, 2.0f / 3, {1920, 1080}}, Case{{1920, 1080}, 1, {1920, 1080}},
                          Case{{2400, 1080}, 1, {2400, 1080}}, Case{{1024, 768}, 1024.0f / 1920, {1920, 1440}}}) {
        Input::SetScreenSize(c.screen);
        EXPECT_NEAR(Canvas::Scale(), c.scale, 1e-5f);
        EXPECT_NEAR(Canvas::Size().x, c.canvas.x, 0.01f);
        EXPECT_NEAR(Canvas::Size().y, c.canvas.y, 0.01f);
    }
}

TEST_F(LayoutTest, AnchorsHoldToTheirCornersAtEverySize) {
    RectTransform& topRight = UiSystem::AddElement(*canvas, "top right");
    // The offset is measured from the canvas corner to the same corner of the element: its right
    // edge is 20 in and its top 30 down, which puts its lower left at (width - 220, 1080 - 130).
    topRight.Place(Vec2(1, 1), {-20, -30}, {200, 100});
    RectTransform& band = UiSystem::AddElement(*canvas, "band");
    band.anchorMin = Vec2(0, 0);
    band.anchorMax = Vec2(1, 0.25f);
    // Where the anchors span a range, sizeDelta is added to that span: the full width less 100,
    // and exactly a quarter of the height, 270.
    band.sizeDelta = Vec2(-100, 0);
    RectTransform& inner = UiSystem::AddElement(band.Object(), "inner");
    inner.Stretch(10);
    band.Object().SetLocalScale(Vec3(2, 1, 1));

    for (const Vec2& screen : {Vec2(1280, 720), Vec2(2400, 1080)}) {
        Input::SetScreenSize(screen);
        UiSystem::Layout();
        const float width = Canvas::Size().x;
        EXPECT_TRUE(IsRect(topRight.CanvasRect(), {width - 220, 1080 - 130, 200, 100})) << screen.x;
        // The band is 100 short of the full width and doubled about its centre.
        EXPECT_TRUE(IsRect(band.CanvasRect(), {width / 2 - (width - 100), 0, 2 * (width - 100), 270})) << screen.x;
        EXPECT_TRUE(IsRect(inner.CanvasRect(), {width / 2 - (width - 120), 10, 2 * (width - 120), 250})) << screen.x;
    }
}

/// Laid out again after any one thing it stands on changed, an element comes out as one laid out afresh does.
TEST_F(LayoutTest, LaysAnElementOutAnewWhenAnythingItStandsOnChanges) {
    struct Case {
        const char* name;
        std::function<void(RectTransform& element, RectTransform& parent)> change;
    };
    const std::vector<Case> cases = {
        {"position", [](RectTransform& e, RectTransform&) { e.anchoredPosition += Vec2(7, -3); }},
        {"size", [](RectTransform& e, RectTransform&) { e.sizeDelta += Vec2(20, 0); }},
        {"pivot", [](RectTransform& e, RectTransform&) { e.pivot = Vec2(0, 1); }},
        {"anchors", [](RectTransform& e, RectTransform&) { e.anchorMax = Vec2(0.9f, 0.5f); }},
        {"scale", [](RectTransform& e, RectTransform&) { e.Object().SetLocalScale(Vec3(1.5f, 0.5f, 1)); }},
        {"turn", [](RectTransform& e, RectTransform&) { e.Object().SetLocalRotation(FromEuler(0, 0, 30)); }},
        {"pressed", [](RectTransform& e, RectTransform&) { e.SetFeedbackScale(0.9f); }},
        {"placed",
         [](RectTransform& e, RectTransform&) {
             e.Place(Vec2(1), {-5, -5}, {40, 40});
         }},
        {"parent's size", [](RectTransform&, RectTransform& p) { p.sizeDelta += Vec2(-30, 10); }},
        {"parent's place", [](RectTransform&, RectTransform& p) { p.anchoredPosition += Vec2(11, 0); }},
        {"screen",
         [](RectTransform&, RectTransform&) {
             Input::SetScreenSize({2400, 1080});
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Puts back what the "screen" case changes, so each case starts from the same layout.
        Input::SetScreenSize({1280, 720});
        RectTransform& parent = UiSystem::AddElement(*canvas, "parent");
        parent.anchorMin = Vec2(0.1f, 0.2f);
        parent.anchorMax = Vec2(0.8f, 0.9f);
        parent.sizeDelta = Vec2(0);
        // The same element, kept out of the layouts until it is compared.
        RectTransform* made[2];
        for (const char* name : {"element", "fresh"}) {
            RectTransform& rect = UiSystem::AddElement(parent.Object(), name);
            rect.anchorMin = Vec2(0.2f, 0.1f);
            rect.anchorMax = Vec2(0.6f, 0.4f);
            rect.anchoredPosition = Vec2(12, 8);
            rect.sizeDelta = Vec2(30, 10);
            // The comparison gives index 0 for "element" and 1 for "fresh".
            made[name[0] == 'f'] = &rect;
        }
        RectTransform& element = *made[0];
        RectTransform& fresh = *made[1];
        fresh.Object().SetActive(false);
        RectTransform& aside = UiSystem::AddElement(*canvas, "aside");
        aside.Object().SetActive(false);
        // Two layouts let the element settle, so that the one after the change starts from results
        // already worked out.
        UiSystem::Layout();
        UiSystem::Layout();

        test.change(element, parent);
        test.change(fresh, aside);
        UiSystem::Layout();
        fresh.Object().SetActive(true);
        UiSystem::Layout();
        // Compared exactly: both elements have the same inputs, so even a small difference means
        // that something old was kept.
        EXPECT_EQ(element.ToCanvas(), fresh.ToCanvas());
        EXPECT_EQ(element.Size(), fresh.Size());
        EXPECT_EQ(element.LocalRect().Min(), fresh.LocalRect().Min());
        parent.Object().DestroyNow();
        aside.Object().DestroyNow();
    }
}

TEST_F(LayoutTest, SizeSetsTheLaidOutSizeWhateverTheAnchors) {
    RectTransform& rect = UiSystem::AddElement(*canvas, "half");
    rect.anchorMin = Vec2(0.25f, 0);
    rect.anchorMax = Vec2(0.75f, 1);
    rect.sizeDelta = Vec2(0);
    UiSystem::Layout();
    // The anchors alone already span half the width and the full height, so the size given has to
    // be reached by taking the rest away: on a 1920 wide canvas, 300 needs a sizeDelta of 300 -
    // 960 = -660.
    rect.SetSize({300, 200});
    UiSystem::Layout();
    EXPECT_EQ(rect.Size(), Vec2(300, 200));
}

class LayoutGroupTest : public UiTest {
protected:
    // Sits in the lower left corner of the canvas, so canvas coordinates are also coordinates
    // within the group.
    RectTransform& Group(Vec2 size) {
        RectTransform& rect = UiSystem::AddElement(*canvas, "group");
        rect.Place(Vec2(0), Vec2(0), size);
        return rect;
    }
    RectTransform& Child(RectTransform& group, Vec2 size) {
        RectTransform& rect = UiSystem::AddElement(group.Object(), "child");
        rect.sizeDelta = size;
        return rect;
    }
};

TEST_F(LayoutGroupTest, RowPlacesChildrenWithPaddingSpacingAndAlignment) {
    RectTransform& row = Group({1000, 200});
    HorizontalLayoutGroup& layout = row.Object().Add<HorizontalLayoutGroup>();
    layout.padding = {10, 10, 20, 20};
    layout.spacing = 5;
    layout.childAlignment = Alignment::MiddleCenter;
    RectTransform& a = Child(row, {100, 50});
    RectTransform& b = Child(row, {200, 80});
    // An inactive child must take neither room nor spacing; if counted, it would shift the centred
    // row to the left.
    Child(row, {50, 50}).Object().SetActive(false);
    UiSystem::Layout();
    // 305 of 980 used: the row starts 337.5 in, and each child is centred on the height.
    EXPECT_TRUE(IsRect(a.CanvasRect(), {10 + 337.5f, 75, 100, 50}));
    EXPECT_TRUE(IsRect(b.CanvasRect(), {10 + 337.5f + 105, 60, 200, 80}));
}

TEST_F(LayoutGroupTest, ColumnSharesSpareRoomAmongControlledChildren) {
    RectTransform& column = Group({400, 1000});
    VerticalLayoutGroup& layout = column.Object().Add<VerticalLayoutGroup>();
    layout.spacing = 10;
    layout.controlChildWidth = layout.controlChildHeight = true;
    layout.forceExpandWidth = true;
    RectTransform& fixed = Child(column, {0, 0});
    LayoutElement& fixedSize = fixed.Object().Add<LayoutElement>();
    fixedSize.preferredHeight = 100;
    RectTransform& stretchy = Child(column, {0, 0});
    LayoutElement& grows = stretchy.Object().Add<LayoutElement>();
    grows.preferredHeight = 50;
    // Only this child asks for spare room. The preferred heights and the gap use 100 + 50 + 10 =
    // 160 of 1000, so it takes all of the other 840 and becomes 890 high.
    grows.flexibleHeight = 1;
    UiSystem::Layout();
    EXPECT_TRUE(IsRect(fixed.CanvasRect(), {0, 900, 400, 100}));
    EXPECT_TRUE(IsRect(stretchy.CanvasRect(), {0, 0, 400, 890}));
}

TEST_F(LayoutGroupTest, GridFillsRowsAndAFitterSizesTheContent) {
    RectTransform& grid = Group({0, 0});
    GridLayoutGroup& layout = grid.Object().Add<GridLayoutGroup>();
    layout.cellSize = {100, 50};
    layout.spacing = {10, 20};
    layout.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout.constraintCount = 3;
    ContentSizeFitter& fitter = grid.Object().Add<ContentSizeFitter>();
    fitter.horizontalFit = fitter.verticalFit = ContentSizeFitter::Fit::PreferredSize;
    std::vector<RectTransform*> cells;
    // Their own size of 1 x 1 must give way to the cell size.
    for (int i = 0; i < 7; ++i) cells.push_back(&Child(grid, {1, 1}));
    UiSystem::Layout();
    // Seven cells in three columns need three rows: 3 * 100 + 2 * 10 = 320 wide and 3 * 50 + 2 *
    // 20 = 190 high.
    EXPECT_EQ(grid.Size(), Vec2(320, 190));
    // Row by row from the top left: the fifth is in the second row's middle, the seventh alone in the third.
    EXPECT_TRUE(IsRect(cells[4]->CanvasRect(), {110, 70, 100, 50}));
    EXPECT_TRUE(IsRect(cells[6]->CanvasRect(), {0, 0, 100, 50}));
}

TEST_F(LayoutGroupTest, FitterFollowsAColumnAsRowsComeAndGo) {
    RectTransform& column = Group({300, 0});
    column.Object().Add<VerticalLayoutGroup>().spacing = 10;
    column.Object().Add<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
    RectTransform& first = Child(column, {300, 40});
    Child(column, {300, 60});
    UiSystem::Layout();
    // Both rows and the gap between them: 40 + 10 + 60. With the first row hidden its gap goes as
    // well, which leaves 60 and not 70.
    EXPECT_EQ(column.Size().y, 110);
    first.Object().SetActive(false);
    UiSystem::Layout();
    EXPECT_EQ(column.Size().y, 60);
}

}  // namespace
