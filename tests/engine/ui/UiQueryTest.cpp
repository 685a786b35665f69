/*
 * Checks what the UI system reports about a whole screen, namely which buttons a finger could
 * press and which texts are in view, and that a tap by name lands where a finger would. Each test
 * builds elements on the fixture's canvas, then compares the returned lists or the fixture's tap
 * counters. The last test crowds the canvas with many component classes to strain how labels are
 * told from the rest.
 */
#include <utility>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"

namespace {

/// Stands for a screen that holds its buttons in fields.
class UiLobbyFake : public Component {};

/// Classes by the hundred, labels and not, for the layout to tell apart.
template <int N>
class NumberedLabel : public Label {};
template <int N>
class NumberedPart : public Component {};

class UiQueryTest : public UiTest {};

TEST_F(UiQueryTest, ListsTheButtonsAFingerCanReachByTheirHolders) {
    UiLobbyFake& lobby = canvas->Add<UiLobbyFake>();
    CountingButton(*canvas, "play", {400, 400}).NameBy(lobby, "btnPlay");
    Button& covered = CountingButton(*canvas, "covered", {800, 400});
    covered.NameBy(lobby, "btnCovered");
    Box(*canvas, "cover", {800, 400}, {300, 300});
    CountingButton(*canvas, "locked", {1200, 400}).interactable = false;
    CountingButton(*canvas, "off screen", {3000, 400});
    // Three buttons at x 300, 600 and 900 share one holder name, so the list has to number them
    // from #0.
    for (int i = 0; i < 3; ++i) CountingButton(*canvas, "item", {300.0f + 300 * i, 900}).SetHolderName("Item.btnUse");
    CountingButton(*canvas, "hidden", {1600, 900}).Object().SetActive(false);
    CountingButton(*canvas, "unnamed", {1600, 200});

    // The comparison covers order as well as content: names come in the order the buttons were
    // made, and one without a holder goes by its object's name.
    EXPECT_EQ(UiSystem::ReachableButtons(), (std::vector<std::string>{"UiLobbyFake.btnPlay", "Item.btnUse#0",
                                                                      "Item.btnUse#1", "Item.btnUse#2", "unnamed"}));
    // A group on the canvas itself switches off everything below it, so the buttons listed a
    // moment ago drop out.
    canvas->Add<CanvasGroup>().interactable = false;
    EXPECT_TRUE(UiSystem::ReachableButtons().empty());
}

TEST_F(UiQueryTest, TapsANamedButtonAsAFingerWould) {
    CountingButton(*canvas, "a", {400, 400}).SetHolderName("Screen.a");
    CountingButton(*canvas, "b", {900, 400}).SetHolderName("Screen.b");
    std::string error;
    ASSERT_TRUE(UiSystem::Tap("Screen.b", error)) << error;
    Step(2);
    EXPECT_EQ(taps["b"], 1);
    EXPECT_EQ(taps["a"], 0);

    // Spans 250 to 550 both ways and is made later, so it lies over all of button a, which runs
    // from 300 to 500 and 350 to 450.
    Box(*canvas, "cover", {400, 400}, {300, 300});
    EXPECT_FALSE(UiSystem::Tap("Screen.a", error));
    EXPECT_FALSE(UiSystem::Tap("Screen.none", error));
    EXPECT_NE(error.find("Screen.none"), std::string::npos);
    Step(2);
    EXPECT_EQ(taps["a"], 0);
}

TEST_F(UiQueryTest, ListsTheLabelsInViewWithTheirMarkup) {
    const auto label = [this](const char* text, Vec2 center) -> Label& {
        RectTransform& rect = UiSystem::AddElement(*canvas, "label");
        rect.Place(Vec2(0), center, {300, 80});
        Label& made = rect.Object().Add<Label>();
        made.text = text;
        return made;
    };
    label("<color=red>0</color>/12", {200, 200});
    label("off screen", {-500, 200});
    label("", {400, 200});
    label("faded", {600, 200}).color.a = 0;
    label("hidden", {800, 200}).Object().SetActive(false);
    EXPECT_EQ(UiSystem::VisibleTexts(), std::vector<std::string>{"<color=red>0</color>/12"});
}

// The layout asks what each component is by its class once and keeps the answers in a few slots: with more classes
// than slots some share one, and each must still be told for what it is, frame after frame.
TEST_F(UiQueryTest, TellsEveryClassOfWidgetForWhatItIsAmongMany) {
    std::vector<std::string> expected;
    // The fold over the comma runs the inner lambda for N = 0 to 119 in order, so the expected
    // texts follow the order in which the elements are made.
    [&]<int... N>(std::integer_sequence<int, N...>) {
        (
            [&] {
                RectTransform& rect = UiSystem::AddElement(*canvas, "label");
                // Centres run from x = 20 to 20 + 15 * 119 = 1805; at 10 wide, neighbours keep a
                // gap of 5.
                rect.Place(Vec2(0), {20 + 15 * N, 500}, {10, 10});
                rect.Object().Add<NumberedPart<N>>();
                rect.Object().Add<NumberedLabel<N>>().text = std::to_string(N);
                expected.push_back(std::to_string(N));
            }(),
            ...);
    }
    (std::make_integer_sequence<int, 120>());
    for (int pass = 0; pass < 3; ++pass) EXPECT_EQ(UiSystem::VisibleTexts(), expected) << "pass " << pass;
}

}  // namespace
