#include <string>

#include "content/metascreens/MetaScreenRecipes.h"
#include "content/screens/ScreenRecipes.h"
#include "engine/ui/UiSystem.h"
#include "screens/backpack/NewBackpackUI.h"
#include "screens/backpack/NewWeaponBackpackButton.h"
#include "screens/base/LoadingUI.h"
#include "screens/base/NotEnoughCoinPopup.h"
#include "screens/lobby/UiMainLobby.h"
#include "screens/shop/NewShopUI.h"
#include "screens/shop/NewSkinShopButton.h"
#include "screens/shop/NewTowerShopButton.h"
#include "screens/shop/NewWeaponShopButton.h"
#include "screens/shop/ShopWorld.h"

namespace {

using namespace Quenda::Garrowen;

/// The lobby with the shop and the backpack as the master scene builds them, over the small catalogs.
class ShopRecipesTest : public ShopWorld {
protected:
    ShopRecipesTest() {
        main = ScreenRecipes::BuildAll({nullptr, nullptr, nullptr});
        main.loading->Object().SetActive(false);
        MetaScreenRecipes::Wiring wiring{nullptr, main.hud, main.lobby, nullptr, {&weapons, &skins, &towers}, {}};
        wiring.notEnoughCoin = main.notEnoughCoin->notEnoughCoinEvent;
        meta = MetaScreenRecipes::BuildAll(*main.canvas, wiring);
        main.notEnoughCoin->Object().SetActive(false);
        Step(2);
        main.lobby->ActiveMainLobby();
        Step(2);
    }

    void Tap(const std::string& name) {
        std::string error;
        ASSERT_TRUE(UiSystem::Tap(name, error)) << error;
        Step(2);
    }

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
    EXPECT_EQ(Shown(meta.shop->NewWeaponShopButtons), 2);

    struct Case {
        const char* tab;
        int weapons, skins, towers;
    };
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
    Tap("NewWeaponShopButton.weaponChooseButton#1");
    Tap("NewShopUI.buyButton");
    EXPECT_TRUE(main.notEnoughCoin->Object().IsActive());
    Tap("NotEnoughCoinPopup.closeButton");

    Tap("NewShopUI.closeButton");
    EXPECT_FALSE(meta.shop->Object().IsActive());
    EXPECT_TRUE(main.lobby->Object().IsActive());
}

TEST_F(ShopRecipesTest, TheBackpackOpensFromTheLobbyWithTheOwnedGunsAndCloses) {
    ASSERT_TRUE(meta.gunBackpack);
    Tap("NewBackpackUI.backpackButton");
    EXPECT_TRUE(meta.gunBackpack->Object().IsActive());
    EXPECT_FALSE(main.lobby->Object().IsActive());
    EXPECT_EQ(Shown(meta.gunBackpack->NewWeaponBackpackButtons), 1) << "only the owned gun";
    Tap("NewBackpackUI.rightButton");
    Tap("NewBackpackUI.closeButton");
    EXPECT_FALSE(meta.gunBackpack->Object().IsActive());
    EXPECT_TRUE(main.lobby->Object().IsActive());
}

}  // namespace
