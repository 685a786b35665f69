/*
 * Tests the rule that picks up to three items for a choice, then the tower and trap popups that
 * show the result. ChoiceRuleTest feeds PickChoices plain id lists. The popup tests write stock
 * into the saves, show a popup, click its buttons and read the saves again to see what was spent.
 * Both popups hide themselves at their start step, so the fixture takes hold of them before the
 * first Step. The last test checks that the end of a level closes whichever popup is open.
 */
#include <set>
#include <vector>

#include "combat/popups/ChoiceRule.h"
#include "combat/popups/TowerChooseButton.h"
#include "combat/popups/TowerChoosePopup.h"
#include "combat/popups/WeaponChooseButton.h"
#include "combat/popups/WeaponChoosePopup.h"
#include "combat/spots/TrapSpot.h"
#include "content/screens/ScreenRecipes.h"
#include "core/catalogs/TowerSave.h"
#include "core/catalogs/WeaponSave.h"
#include "core/level/LevelManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "gameplay/trackers/Warning.h"
#include "screens/shop/ShopWorld.h"

namespace {

TEST(ChoiceRuleTest, OwnStockFirstWithOneMissingItemAmongThreeWhenAnyIsMissing) {
    using List = std::vector<int>;
    struct Case {
        List have;
        List dontHave;
        List shown;
    };
    // Two of one's own and one missing is the usual three, so owning 1 to 4 and missing 5 and 6
    // shows 1, 2 and 5. With fewer of one's own, missing items fill the gap: owning 1 gives 1, 5
    // and 6. With nothing missing, a third owned item takes the place.
    const Case cases[] = {
        {{}, {5, 6, 7, 8}, {5, 6, 7}},
        {{1}, {5, 6, 7}, {1, 5, 6}},
        {{1, 2}, {5, 6}, {1, 2, 5}},
        {{1, 2}, {}, {1, 2}},
        {{1, 2, 3, 4}, {5, 6}, {1, 2, 5}},
        {{1, 2, 3, 4}, {}, {1, 2, 3}},
        {{}, {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(PickChoices(c.have, c.dontHave), c.shown);
}

/// The shop's catalogs with five towers, four of them in stock, and four traps: one for inside only in stock, one
/// empty, two in stock, and one special with an empty stock. The choice popups are built as play builds them.
class ChoicePopupsTest : public ShopWorld {
protected:
    ChoicePopupsTest() {
        towers.towerDatas.clear();
        for (int id = 1; id <= 5; ++id) towers.towerDatas.push_back(Tower(id, 100));
        weapons.weaponTraps[0].trapPosition = TrapPosition::OnlyInHouse;
        weapons.weaponTraps.push_back(Trap(40, 90));
        SaveData{&skins, &weapons, &towers}.Load();
        // Towers 1 to 4 get one each and tower 5 gets none, so it is the missing item in each
        // tower choice.
        for (int i = 0; i < 4; ++i) TowerSave::Update(1, towers.towerDatas[static_cast<size_t>(i)]);
        // Stock is written by place in the catalog: place 0 is the trap for inside, place 1 is
        // left without stock, and places 2 and 3 hold two and one.
        WeaponSave::Update(1, weapons.weaponTraps[0]);
        WeaponSave::Update(2, weapons.weaponTraps[2]);
        WeaponSave::Update(1, weapons.weaponTraps[3]);
        // This is a copy of the saved entry, so the special mark counts only once it is saved
        // back.
        OwnedWeapon special = *WeaponSave::Load(weapons.weaponTraps[4]);
        special.isSpecial = true;
        WeaponSave::Save(special);
        ScreenRecipes::DefencePopups(ScreenRecipes::ScreensCanvas(), &towers, &weapons);
        // Taken while they stand active, before their start step hides them.
        towerPopup = TowerChoosePopup::Instance();
        trapPopup = WeaponChoosePopup::Instance();
        Step(2);
    }

    // Counts the buttons the player can see. A picked button may still be hidden, so the size of
    // Shown() alone would count too many.
    template <class Popup>
    static int Visible(const Popup& popup) {
        int visible = 0;
        for (const auto& button : popup.Shown()) visible += button->Object().IsActive() ? 1 : 0;
        return visible;
    }

    Ref<TowerChoosePopup> towerPopup;
    Ref<WeaponChoosePopup> trapPopup;
};

TEST_F(ChoicePopupsTest, BothStartHiddenAndATowerChoiceSpendsOneFromTheStock) {
    ASSERT_TRUE(towerPopup && trapPopup);
    EXPECT_FALSE(towerPopup->Object().IsActive());
    EXPECT_FALSE(trapPopup->Object().IsActive());
    EXPECT_EQ(towerPopup->TowerChooseButtons().size(), 5u);

    // Several showings are tried because the rule must hold for each draw, not just for the first.
    // Closing in between leaves the stock as it was.
    for (int showing = 0; showing < 5; ++showing) {
        towerPopup->ShowPopup(nullptr);
        ASSERT_EQ(towerPopup->Shown().size(), 3u);
        int owned = 0;
        for (const Ref<TowerChooseButton>& button : towerPopup->Shown()) {
            EXPECT_TRUE(button->Object().IsActive());
            // A button shows either the video icon or its count, never both: the icon at zero
            // stock, the count above zero.
            EXPECT_EQ(button->iconAds->Object().IsActive(), button->Count() <= 0);
            EXPECT_EQ(button->textCount->Object().IsActive(), button->Count() > 0);
            owned += button->Count() > 0 ? 1 : 0;
        }
        EXPECT_EQ(owned, 2) << "two of the stock and the missing one";
        towerPopup->ClosePopup();
    }

    towerPopup->ShowPopup(nullptr);
    Step();
    Ref<TowerChooseButton> missing;
    Ref<TowerChooseButton> stocked;
    // The condition chooses which of the two Refs is assigned, so one pass finds a stocked button
    // and the missing one. With two stocked buttons the later one is kept.
    for (const Ref<TowerChooseButton>& button : towerPopup->Shown()) (button->Count() > 0 ? stocked : missing) = button;
    missing->chooseButton->Click();
    EXPECT_TRUE(towerPopup->Object().IsActive()) << "an empty stock offers nothing";
    // The count is read just before the click, so the check holds whichever stocked tower was
    // drawn.
    const int before = TowerSave::Load(stocked->Data())->count;
    stocked->chooseButton->Click();
    EXPECT_EQ(TowerSave::Load(stocked->Data())->count, before - 1);
    EXPECT_FALSE(towerPopup->Object().IsActive());
}

TEST_F(ChoicePopupsTest, ATrapChoiceFitsTheSpotAndAnEmptyOneIsAddedForAVideo) {
    TrapSpot& spot = SceneObject::Create("garden spot").Add<TrapSpot>();
    spot.mapPosition = MapPosition::Outside;
    std::set<int> seen;
    for (int showing = 0; showing < 8; ++showing) {
        // A reload is forced before each showing, and the ids seen over eight showings are
        // gathered, which is enough for each trap that fits to turn up.
        trapPopup->SetNeedForceLoadData(true);
        trapPopup->ShowPopup(&spot);
        EXPECT_TRUE(trapPopup->CurrentTrapSpot() == &spot);
        EXPECT_GE(Visible(*trapPopup), 2) << "a special trap with no stock hides among the three";
        for (const Ref<WeaponChooseButton>& button : trapPopup->Shown()) {
            // A hidden button is skipped here, so an id enters the set only if the player could
            // have chosen it.
            if (!button->Object().IsActive()) continue;
            seen.insert(button->Data().id);
            EXPECT_EQ(button->textWeaponChoose->text, button->Count() > 0 ? "Use" : "Add");
            EXPECT_EQ(button->iconAds->Object().IsActive(), button->Count() <= 0);
        }
        trapPopup->ClosePopup(false);
        EXPECT_FALSE(trapPopup->Object().IsActive());
    }
    EXPECT_EQ(seen, (std::set<int>{21, 22, 23})) << "never the trap for inside, never the empty special one";

    trapPopup->ShowPopup(&spot);
    Step();
    Ref<WeaponChooseButton> empty;
    for (const Ref<WeaponChooseButton>& button : trapPopup->Shown()) {
        // The hidden special trap has no stock either, so the check for an active object keeps it
        // from being taken for the empty trap on offer.
        if (button->Object().IsActive() && button->Count() <= 0) empty = button;
    }
    ASSERT_TRUE(empty);
    empty->chooseButton->Click();
    EXPECT_TRUE(trapPopup->Object().IsActive());
    WatchVideo();
    // The stock goes from 0 to 1 for the video and back to 0 for the use.
    EXPECT_EQ(WeaponSave::Load(empty->Data())->count, 0) << "one added for the video and used at once";
    EXPECT_FALSE(trapPopup->Object().IsActive());
    EXPECT_TRUE(trapPopup->CurrentTrapSpot() == nullptr);
}

TEST_F(ChoicePopupsTest, DecidingTheLevelClosesEitherChoiceAndHidesTheChaseWarning) {
    SceneObject& sign = SceneObject::Create("warning");
    Warning& warning = sign.Add<Warning>();
    warning.spriteRenderer = &sign.AddChild("sprite").Add<SpriteRenderer>();
    // The sprite starts hidden, so the warning shows only because of the SetActive call below.
    warning.spriteRenderer->Object().SetActive(false);
    TrapSpot& spot = SceneObject::Create("spot").Add<TrapSpot>();
    for (const bool towerChoice : {false, true}) {
        SCOPED_TRACE(towerChoice ? "tower choice" : "trap choice");
        // Each round gets a level of its own, destroyed at the end of the round, so the second
        // popup is not closed by what the first level did.
        LevelManager& level = SceneObject::Create("level").Add<LevelManager>();
        if (towerChoice) {
            towerPopup->ShowPopup(nullptr);
        } else {
            trapPopup->ShowPopup(&spot);
        }
        warning.SetActive(true);
        ASSERT_TRUE(warning.IsShowWarning());
        Step();
        // No Step follows, so the popups and the warning must be gone by the time EndGame returns.
        level.EndGame(Quenda::LevelResult::Win);
        EXPECT_FALSE(towerPopup->Object().IsActive());
        EXPECT_FALSE(trapPopup->Object().IsActive());
        EXPECT_FALSE(warning.IsShowWarning());
        level.Object().Destroy();
        Step();
    }
}

}  // namespace
