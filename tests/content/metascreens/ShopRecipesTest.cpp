/*
 * Opens the shop and the backpack from the lobby by tapping named buttons, then checks which cards
 * show, where titles and counters lie, and that closing leads back to the lobby. The fixture wires
 * the screens to the small catalogs inherited from its base and leaves the lobby active, so each
 * test starts from there. The shop and the backpack hide the lobby while open, so one has to be
 * closed before the other can be reached. The parameterised suite repeats the layout checks at
 * several window sizes.
 */
#include <algorithm>
#include <string>

#include "content/metascreens/MetaScreenRecipes.h"
#include "content/screens/ScreenRecipes.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "screens/backpack/NewBackpackUI.h"
#include "screens/backpack/NewWeaponBackpackButton.h"
#include "screens/base/LoadingUI.h"
#include "screens/base/NotEnoughCoinPopup.h"
#include "screens/lobby/UiMainLobby.h"
#include "screens/offers/SkinRewardUI.h"
#include "screens/offers/WeaponRewardUI.h"
#include "screens/shop/NewShopUI.h"
#include "screens/shop/NewSkinShopButton.h"
#include "screens/shop/NewTowerShopButton.h"
#include "screens/shop/NewWeaponShopButton.h"
#include "screens/shop/ShopWorld.h"
#include "screens/start/PopupChooseSkin.h"
#include "support/ScreenLayout.h"

namespace {

using namespace Quenda::Garrowen;

/// The lobby with the shop and the backpack as the master scene builds them, over the small catalogs.
class ShopRecipesTest : public ShopWorld {
protected:
    ShopRecipesTest() {
        main = ScreenRecipes::BuildAll({nullptr, nullptr, nullptr});
        main.loading->Object().SetActive(false);
        MetaScreenRecipes::Wiring wiring{nullptr, main.hud, main.lobby, nullptr, {&weapons, &skins, &towers}, {}};
        // Connects the shop to the coin offer built with the main screens. It has to be set before
        // the build below, which takes the wiring.
        wiring.notEnoughCoin = main.notEnoughCoin->notEnoughCoinEvent;
        meta = MetaScreenRecipes::BuildAll(*main.canvas, wiring);
        main.notEnoughCoin->Object().SetActive(false);
        // The shop hides itself after its first frame, so these steps run before the lobby is made
        // active.
        Step(2);
        main.lobby->ActiveMainLobby();
        Step(2);
    }

    void Tap(const std::string& name) {
        std::string error;
        ASSERT_TRUE(UiSystem::Tap(name, error)) << error;
        Step(2);
    }

    // Counts the buttons whose own object is active. Empty references add 0, so a list with unused
    // places can be passed as it is.
    template <class T>
    static int Shown(const std::vector<Ref<T>>& buttons) {
        int shown = 0;
        for (const Ref<T>& button : buttons) shown += button && button->Object().IsActive();
        return shown;
    }

    MasterScreens main;
    MetaScreens meta;
};

TEST_F(ShopRecipesTest, TheLobbyOpensTheShopOnEveryTabAndItClosesBackToTheLobby) {
    ASSERT_TRUE(meta.shop);
    EXPECT_FALSE(meta.shop->Object().IsActive()) << "hidden after its first frame";
    Tap("NewShopUI.shopButton");
    EXPECT_TRUE(meta.shop->Object().IsActive());
    EXPECT_FALSE(main.lobby->Object().IsActive());
    // The shop opens on the guns, before a tab is tapped.
    EXPECT_EQ(Shown(meta.shop->NewWeaponShopButtons), 2);

    struct Case {
        const char* tab;
        int weapons, skins, towers;
    };
    // Guns, traps and special traps share one list of buttons, which shows 2, 4 or 1 of them by
    // tab. The gun tab comes last on purpose of the steps below: they tap the second weapon button
    // and need it to be a gun.
    for (const Case& test :
         {Case{"NewShopUI.tabTrap", 4, 0, 0}, Case{"NewShopUI.tabSpecialTrap", 1, 0, 0},
          Case{"NewShopUI.tabTower", 0, 0, 2}, Case{"NewShopUI.tabSkin", 0, 3, 0}, Case{"NewShopUI.tabGun", 2, 0, 0}}) {
        Tap(test.tab);
        EXPECT_EQ(Shown(meta.shop->NewWeaponShopButtons), test.weapons) << test.tab;
        EXPECT_EQ(Shown(meta.shop->NewSkinShopButtons), test.skins) << test.tab;
        EXPECT_EQ(Shown(meta.shop->NewTowerShopButtons), test.towers) << test.tab;
    }

    // Too few coins for the second gun bring the coin offer up over the shop.
    SetGold(0);
    // The suffix counts from 0, so this is the second gun.
    Tap("NewWeaponShopButton.weaponChooseButton#1");
    Tap("NewShopUI.buyButton");
    EXPECT_TRUE(main.notEnoughCoin->Object().IsActive());
    // The offer lies over the shop and is closed first, or the shop's close button could not be
    // tapped.
    Tap("NotEnoughCoinPopup.closeButton");

    Tap("NewShopUI.closeButton");
    EXPECT_FALSE(meta.shop->Object().IsActive());
    EXPECT_TRUE(main.lobby->Object().IsActive());
}

/// The count of videos watched belongs to the video button: on it, clear of its word and of the price button above,
/// on every shape of screen.
/// The same screens on a window of each size, landscape, 4:3 and portrait.
class ShopSizesTest : public ShopRecipesTest, public testing::WithParamInterface<Vec2Int> {};

TEST_P(ShopSizesTest, KeepEveryTabsButtonsAndTheBackpacksApartOnTheScreenAndBigEnoughToTap) {
    Input::SetScreenSize(Vec2(GetParam()));
    Step(2);
    const std::string size = fmt::format(" at {}x{}", GetParam().x, GetParam().y);
    ExpectLaidOutForAFinger("lobby" + size);
    Tap("NewShopUI.shopButton");
    for (const char* tab : {"NewShopUI.tabGun", "NewShopUI.tabTrap", "NewShopUI.tabSpecialTrap", "NewShopUI.tabTower",
                            "NewShopUI.tabSkin"}) {
        Tap(tab);
        ExpectLaidOutForAFinger(tab + size);
    }
    // Back to the lobby first, because the backpack is opened from there and the open shop hides
    // it.
    Tap("NewShopUI.closeButton");
    Tap("NewBackpackUI.backpackButton");
    ExpectLaidOutForAFinger("backpack" + size);
}

// Switches the roots on directly instead of going through the offers' own opening steps, so this
// covers placement alone.
TEST_P(ShopSizesTest, TitlesStandOverWhatTheyShow) {
    Input::SetScreenSize(Vec2(GetParam()));
    const struct {
        const char* screen;
        SceneObject& root;
        /// The picture or the cards under the title.
        const char* shown;
    } cases[] = {
        {"skin offer", meta.skinOffer->Object(), "skinImageBg"},
        {"gun offer", meta.gunOffer->Object(), "weaponImage"},
        {"looks", main.chooseSkin->Object(), "rectContainer"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.screen);
        test.root.SetActive(true);
        Run(1);
        UiSystem::Layout();
        const Rect title = test.root.Find("title")->Get<RectTransform>()->CanvasRect();
        const Rect shown = test.root.Find(test.shown)->Get<RectTransform>()->CanvasRect();
        // A tall screen's top lies far above what is shown.
        const float apart = std::max({0.0f, title.y - shown.Max().y, shown.y - title.Max().y});
        // The gap is the larger of the two one-sided distances, or 0 when the rectangles overlap
        // in height. With the content from 100 to 300 and a title from 320 to 360, the distances
        // are 20 and -260, so the gap is 20, less than the title's height of 40.
        EXPECT_LT(apart, title.height);
        test.root.SetActive(false);
        Step(2);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShopSizesTest,
                         testing::Values(Vec2Int(1280, 720), Vec2Int(1920, 1080), Vec2Int(800, 600),
                                         Vec2Int(720, 1280)));

TEST_F(ShopRecipesTest, TheVideoCountSitsOnTheVideoButtonClearOfItsWordAndThePrice) {
    Tap("NewShopUI.shopButton");
    Tap("NewWeaponShopButton.weaponChooseButton#1");
    const Ref<NewShopUI> shop = meta.shop;
    ASSERT_TRUE(shop->countRewardText && shop->rewardBuyButton && shop->buyButton && shop->rewardButtonText);
    ASSERT_TRUE(shop->countRewardText->Object().IsActive());
    // The second gun is picked because it is not owned yet; with no video watched its counter
    // starts at 0 of 3.
    EXPECT_EQ(shop->countRewardText->text, "0/3");
    const auto rectOf = [](const Component& part) { return part.Get<RectTransform>()->CanvasRect(); };
    // The comparisons are strict, so rectangles that merely touch, one ending at x = 100 where the
    // other starts, do not count as overlapping.
    const auto overlap = [](const Rect& a, const Rect& b) {
        return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
    };
    // The shop stays open while the window changes, so the same objects are measured in three
    // shapes: 16:9, a wider 20:9 and 4:3.
    for (const Vec2& screen : {Vec2(1280, 720), Vec2(2400, 1080), Vec2(1024, 768)}) {
        Input::SetScreenSize(screen);
        UiSystem::Layout();
        const Rect count = rectOf(*shop->countRewardText);
        const Rect video = rectOf(*shop->rewardBuyButton);
        const std::string at = std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y));
        EXPECT_TRUE(count.x >= video.x && count.y >= video.y && count.Max().x <= video.Max().x &&
                    count.Max().y <= video.Max().y)
            << at;
        EXPECT_FALSE(overlap(count, rectOf(*shop->rewardButtonText))) << at;
        EXPECT_FALSE(overlap(count, rectOf(*shop->buyButton))) << at;
    }
}

TEST_F(ShopRecipesTest, TheBackpackOpensFromTheLobbyWithTheOwnedGunsAndCloses) {
    ASSERT_TRUE(meta.gunBackpack);
    Tap("NewBackpackUI.backpackButton");
    EXPECT_TRUE(meta.gunBackpack->Object().IsActive());
    EXPECT_FALSE(main.lobby->Object().IsActive());
    EXPECT_EQ(Shown(meta.gunBackpack->NewWeaponBackpackButtons), 1) << "only the owned gun";
    std::string error;
    // Calls the tap directly because it is meant to fail; the fixture's helper would report that
    // as an error.
    EXPECT_FALSE(UiSystem::Tap("NewBackpackUI.rightButton", error)) << "no arrow steps to the one gun itself";
    Tap("NewBackpackUI.closeButton");
    EXPECT_FALSE(meta.gunBackpack->Object().IsActive());
    EXPECT_TRUE(main.lobby->Object().IsActive());
}

}  // namespace
