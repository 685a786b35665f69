/*
 * Tests three screens built by ScreenRecipes on one canvas: the role popup, the trap backpack and
 * the countdown. The fixture prepares what they read, which is the saved trap stock and a level
 * with its game modes and seeker roles. Each test shows its screen, steps frames or watches a
 * video, and compares labels, active flags and reported choices. The backpack works from saved
 * records, while the countdown takes its title from the mode of the current level.
 */
#include <set>
#include <string>
#include <vector>

#include "content/screens/ScreenRecipes.h"
#include "core/catalogs/WeaponSave.h"
#include "core/flow/GameManager.h"
#include "core/levels/LevelData.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "screens/shop/ShopWorld.h"
#include "screens/start/BackpackItemButton.h"
#include "screens/start/BackpackUI.h"
#include "screens/start/PopupChooseRole.h"
#include "screens/start/UiTimeCountdown.h"

using Quenda::Garrowen::BackpackItemButton;
using Quenda::Garrowen::BackpackUI;

namespace {

/// The shop's catalogs and ads, a game manager playing a level that offers Daddy and Mommy as seekers, and the
/// screens that no step of the flow opens, as the master scene builds them.
class StartScreensTest : public ShopWorld {
protected:
    StartScreensTest() {
        // Marks the special trap in its saved record and gives the second trap stock. With the
        // first trap left at zero, the three kinds of row in the backpack test are all present.
        OwnedWeapon special = *WeaponSave::Load(weapons.weaponSpecialTraps[0]);
        special.isSpecial = true;
        WeaponSave::Save(special);
        WeaponSave::Update(2, weapons.weaponTraps[1]);

        Quenda::Crandle::LevelData::GameModeData hide;
        hide.GameMode = GameMode::HIDE;
        Quenda::Crandle::LevelData::GameModeData seek;
        seek.GameMode = GameMode::SEEK;
        level.GameModes = {hide, seek};
        level.SeekerRoles = {Role::Daddy, Role::Mommy | Role::Seeker};
        // The scenes exist by name but build nothing, so they add no objects to the ones under
        // test.
        Scenes::AddToBuild("boot", [](Scene&) {});
        Scenes::AddToBuild("master", [](Scene&) {});
        Scenes::AddToBuild("level", [](Scene&) {});
        game = &SceneObject::Create("GameManager").Add<GameManager>();
        game->levelDatas.push_back(level);
        canvas = &ScreenRecipes::ScreensCanvas();
        Step(2);
        // Points the manager at the fixture's own level, so a later SetGameMode on that level is
        // seen by the screens.
        game->LevelData = &level;
    }

    static std::string ChooseText(const BackpackItemButton& row) { return row.textWeaponChoose->text; }

    Quenda::Crandle::LevelData level;
    Ref<GameManager> game;
    Ref<SceneObject> canvas;
};

TEST_F(StartScreensTest, TheRolePopupOffersTheLevelsRolesAndHandsOutTheChoice) {
    PopupChooseRole& popup = ScreenRecipes::ChooseRole(*canvas);
    std::vector<Role> chosen;
    // Every report is appended, NotSet included, so the size of the list tells how often the popup
    // has answered.
    popup.OnRoleChosen.Subscribe(&popup, [&chosen](Role role) { chosen.push_back(role); });
    popup.Object().SetActive(true);
    popup.Show(true, false);
    Step();
    std::set<Role> offered;
    for (const auto& [role, button] : popup.roleButtons) {
        if (button->Object().IsActive()) offered.insert(role);
    }
    // Mommy's entry holds the Seeker bit, which Mommy's button lacks.
    EXPECT_EQ(offered, (std::set<Role>{Role::Daddy}));

    const Ref<Button> daddy = popup.roleButtons.front().second;
    daddy->Click();
    EXPECT_TRUE(chosen.empty()) << "a role costs a video";
    WatchVideo();
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], Role::Daddy);
    EXPECT_EQ(popup.ChosenRole(), Role::Daddy);

    popup.Show(true, false);
    EXPECT_EQ(popup.ChosenRole(), Role::NotSet) << "every showing starts unchosen";
    // Declining also reports, with NotSet and without a video, which brings the list to two.
    popup.btNoThanks->Click();
    EXPECT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[1], Role::NotSet);

    // An entry matches when the asked role holds all of its bits. Daddy with Seeker is found in
    // Daddy, Seeker and Manual together, but not in Daddy alone, which lacks the Seeker bit.
    const Role entries[] = {Role::Daddy | Role::Seeker};
    EXPECT_TRUE(PopupChooseRole::ContainRoleIn(entries, Role::Daddy | Role::Seeker | Role::Manual));
    EXPECT_FALSE(PopupChooseRole::ContainRoleIn(entries, Role::Daddy));
}

TEST_F(StartScreensTest, TheTrapBackpackShowsEachTrapOnceAndAddsOneForAVideo) {
    BackpackUI& backpack = ScreenRecipes::Backpack(*canvas, &weapons);
    const size_t items = weapons.weaponTraps.size() + weapons.weaponSpecialTraps.size();
    // Repeated showings must reuse the rows. Five distinct ids prove that no trap is missing, and
    // a child count of five proves that no old row is left behind.
    for (int showing = 0; showing < 3; ++showing) {
        backpack.Object().SetActive(true);
        backpack.Show(true, false);
        Step();
        std::set<int> ids;
        for (const Ref<BackpackItemButton>& row : backpack.BackpackItemButtons()) {
            if (row->Object().IsActiveInHierarchy()) ids.insert(row->id);
        }
        EXPECT_EQ(ids.size(), items) << "showing " << showing;
        EXPECT_EQ(backpack.content->Object().ChildCount(), items) << "never duplicate rows";
        backpack.HideBackpackUI();
        EXPECT_FALSE(backpack.Object().IsActive());
    }

    backpack.Object().SetActive(true);
    Step();
    const std::vector<Ref<BackpackItemButton>>& rows = backpack.BackpackItemButtons();
    // Rows follow the catalog, with ordinary traps first and the special one last. These
    // references are used again after the reopening below, so the rows must survive it.
    BackpackItemButton& empty = *rows[0];
    BackpackItemButton& stocked = *rows[1];
    BackpackItemButton& special = *rows.back();
    EXPECT_EQ(ChooseText(empty), "Add");
    EXPECT_TRUE(empty.iconAds->Object().IsActive());
    EXPECT_EQ(empty.textCount->text, "x0");
    EXPECT_EQ(ChooseText(stocked), "Use");
    EXPECT_FALSE(stocked.iconAds->Object().IsActive());
    EXPECT_EQ(ChooseText(special), "Buy in shop");
    EXPECT_FALSE(special.iconAds->Object().IsActive());
    EXPECT_FALSE(special.chooseButton->interactable);

    // Traces one row: Add plays a video, the count goes from 0 to 1, and the new trap is chosen at
    // once, so the text becomes Remove.
    empty.chooseButton->Click();
    WatchVideo();
    EXPECT_EQ(WeaponSave::Load(weapons.weaponTraps[0])->count, 1);
    EXPECT_EQ(ChooseText(empty), "Remove");
    EXPECT_EQ(empty.textCount->text, "x1");
    empty.chooseButton->Click();
    EXPECT_EQ(ChooseText(empty), "Use") << "a second tap puts it back, with no video";
    stocked.chooseButton->Click();
    EXPECT_EQ(ChooseText(stocked), "Remove");

    // The choice lasts only while the screen is open, but the stock stays: the row returns to Use,
    // not to Add.
    backpack.Object().SetActive(false);
    backpack.Object().SetActive(true);
    EXPECT_EQ(ChooseText(stocked), "Use") << "reopened, nothing is chosen";
}

TEST_F(StartScreensTest, TheCountdownTicksEachSecondAndHidesOnZero) {
    UiTimeCountdown& countdown = ScreenRecipes::Countdown(*canvas);
    struct Case {
        GameMode mode;
        float seconds;
        std::vector<std::string> shown;
        const char* title;
    };
    // The second case starts at a fraction to show that the last tick stops at 0: 2.5, 1.5, 0.5,
    // then 0 and not -0.5.
    const Case cases[] = {{GameMode::HIDE, 3, {"3", "2", "1", "0"}, "Time to hide"},
                          {GameMode::SEEK, 2.5f, {"2.5", "1.5", "0.5", "0"}, "Starting in"}};
    for (const Case& c : cases) {
        level.SetGameMode(c.mode);
        countdown.Setup(c.seconds);
        EXPECT_TRUE(countdown.Object().IsActive());
        EXPECT_EQ(countdown.txtTitle->text, c.title);
        // The list begins with the text that Setup wrote, before any frame has run, or the
        // starting value would be missed.
        std::vector<std::string> shown{countdown.txtTime->text};
        // The frame limit ends the loop if the countdown never hides. Only changes of text are
        // recorded, so the many frames within one second add a single entry.
        for (int frame = 0; frame < 6 * 60 && countdown.Object().IsActive(); ++frame) {
            Step();
            if (countdown.txtTime->text != shown.back()) shown.push_back(countdown.txtTime->text);
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_FALSE(countdown.Object().IsActive());
    }
}

}  // namespace
