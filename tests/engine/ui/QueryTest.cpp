/*
 * Puts small screens on the fixture's canvas and asks UiSystem what a player could press or read
 * there, or has it tap a button by name. Each screen mixes entries that belong in the answer with
 * ones that don't, and the whole list is compared, so a wrong extra fails as surely as a missing
 * entry.
 */
#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"

namespace {

/// Stands for a screen that holds its buttons in fields.
class UiLobbyFake : public Component {};

class QueryTest : public UiTest {};

TEST_F(QueryTest, ListsTheButtonsAFingerCanReachByTheirHolders) {
    UiLobbyFake& lobby = canvas->Add<UiLobbyFake>();
    CountingButton(*canvas, "play", {400, 400}).NameBy(lobby, "btnPlay");
    Button& covered = CountingButton(*canvas, "covered", {800, 400});
    covered.NameBy(lobby, "btnCovered");
    // Added after "covered" and centred on the same point, so it lies on top and takes that button
    // out of the list.
    Box(*canvas, "cover", {800, 400}, {300, 300});
    CountingButton(*canvas, "locked", {1200, 400}).interactable = false;
    CountingButton(*canvas, "off screen", {3000, 400});
    // Three buttons share one holder name, which is why the expected list tells them apart as #0,
    // #1 and #2, while a name used once has no suffix.
    for (int i = 0; i < 3; ++i) CountingButton(*canvas, "item", {300.0f + 300 * i, 900}).SetHolderName("Item.btnUse");
    CountingButton(*canvas, "hidden", {1600, 900}).Object().SetActive(false);
    CountingButton(*canvas, "unnamed", {1600, 200});

    EXPECT_EQ(UiSystem::ReachableButtons(), (std::vector<std::string>{"UiLobbyFake.btnPlay", "Item.btnUse#0",
                                                                      "Item.btnUse#1", "Item.btnUse#2", "unnamed"}));
    // A group on the canvas root reaches the buttons below it, so this one flag empties the list.
    canvas->Add<CanvasGroup>().interactable = false;
    EXPECT_TRUE(UiSystem::ReachableButtons().empty());
}

TEST_F(QueryTest, TapsANamedButtonAsAFingerWould) {
    CountingButton(*canvas, "a", {400, 400}).SetHolderName("Screen.a");
    CountingButton(*canvas, "b", {900, 400}).SetHolderName("Screen.b");
    std::string error;
    ASSERT_TRUE(UiSystem::Tap("Screen.b", error)) << error;
    Step(2);
    EXPECT_EQ(taps["b"], 1);
    EXPECT_EQ(taps["a"], 0);

    Box(*canvas, "cover", {400, 400}, {300, 300});
    EXPECT_FALSE(UiSystem::Tap("Screen.a", error));
    EXPECT_FALSE(UiSystem::Tap("Screen.none", error));
    EXPECT_NE(error.find("Screen.none"), std::string::npos);
    // The same two frames the successful tap was given, so a refused tap that still got through
    // would show in the count.
    Step(2);
    EXPECT_EQ(taps["a"], 0);
}

TEST_F(QueryTest, ListsTheLabelsInViewWithTheirMarkup) {
    const auto label = [this](const char* text, Vec2 center) -> Label& {
        RectTransform& rect = UiSystem::AddElement(*canvas, "label");
        rect.Place(Vec2(0), center, {300, 80});
        Label& made = rect.Object().Add<Label>();
        made.text = text;
        return made;
    };
    label("<color=red>0</color>/12", {200, 200});
    // A label 300 wide placed at x -500 ends left of the canvas edge at 0.
    label("off screen", {-500, 200});
    label("", {400, 200});
    label("faded", {600, 200}).color.a = 0;
    label("hidden", {800, 200}).Object().SetActive(false);
    EXPECT_EQ(UiSystem::VisibleTexts(), std::vector<std::string>{"<color=red>0</color>/12"});
}

}  // namespace
