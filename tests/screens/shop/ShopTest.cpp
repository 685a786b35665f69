/*
 * Runs the shop screen through its tabs, coin purchases, video purchases and equipping, over the
 * catalogs and wallet of ShopWorld. The fixture wires the shop while it is inactive, activates it,
 * and steps two frames so that its button rows exist before the tests touch them. A test then
 * opens the shop, picks a tab with Setup, chooses an item and presses buy or video. Results are
 * read in three places: the labels on screen, the saved record of the item, and the gold in the
 * profile.
 */
#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "ShopWorld.h"
#include "core/catalogs/SkinSave.h"
#include "core/catalogs/TowerSave.h"
#include "core/catalogs/WeaponSave.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/shop/NewShopUI.h"
#include "screens/shop/NewSkinShopButton.h"
#include "screens/shop/NewTowerShopButton.h"
#include "screens/shop/NewWeaponShopButton.h"

using namespace Quenda::Garrowen;
using Tab = NewShopUI::ShopTabType;

namespace {

// Only T has to be spelled out by the caller; the type of the member pointer is deduced. The
// pointer says which field of T receives the child button, so one function serves the weapon, skin
// and tower buttons, whose fields have different names. It is captured by value, so the builder
// can run after this function has returned.
template <class T, class Choose>
TemplateOf<T> ButtonTemplate(std::string name, Choose choose) {
    return TemplateOf<T>(std::move(name), [choose](SceneObject& root) {
        T& button = root.Add<T>();
        button.*choose = root.AddChild("choose").template Add<Button>();
    });
}

class ShopTest : public ShopWorld {
protected:
    ShopTest() {
        SceneObject& root = SceneObject::Create("Shop");
        root.SetActive(false);
        shop = &root.Add<NewShopUI>();
        shop->weaponDataSo = &weapons;
        shop->skinDataSo = &skins;
        shop->towerDataSo = &towers;
        // Created outside the shop's root, so it stays active and clickable while the shop is
        // hidden.
        shop->shopButton = SceneObject::Create("ShopButton").Add<Button>();
        shop->closeButton = root.AddChild("close").Add<Button>();
        shop->prefabNewWeaponButton =
            ButtonTemplate<NewWeaponShopButton>("WeaponButton", &NewWeaponShopButton::weaponChooseButton);
        shop->prefabNewSkinButton =
            ButtonTemplate<NewSkinShopButton>("SkinButton", &NewSkinShopButton::skinChooseButton);
        shop->prefabNewTowerButton =
            ButtonTemplate<NewTowerShopButton>("TowerButton", &NewTowerShopButton::towerChooseButton);
        shop->contentShop = &root.AddChild("content");
        shop->nameItemText = root.AddChild("name").Add<Label>();
        shop->buyButton = root.AddChild("buy").Add<Button>();
        // The label shares the buy button's own object instead of sitting on a child, so hiding
        // that button hides its text too.
        shop->buyButtonText = shop->buyButton->Object().Add<Label>();
        shop->rewardBuyButton = root.AddChild("video").Add<Button>();
        shop->countRewardText = root.AddChild("count").Add<Label>();
        shop->subInfoText = root.AddChild("sub").Add<Label>();
        root.SetActive(true);
        Step(2);
        // The channel goes to the buttons that exist after the two frames above; ones the shop
        // makes later do not get it here. The gun and skin pressed in the coin tests therefore
        // have to be among these, and tower buttons get none.
        for (const auto& button : shop->NewWeaponShopButtons) button->notEnoughCoinEvent = coinEvent;
        for (const auto& button : shop->NewSkinShopButtons) button->notEnoughCoinEvent = coinEvent;
    }

    /// The buttons on show in the row, in order.
    template <class T>
    static std::vector<Ref<T>> Shown(const std::vector<Ref<T>>& buttons) {
        std::vector<Ref<T>> shown;
        for (const Ref<T>& button : buttons) {
            // A null reference is ruled out first, because the active flag can be read only
            // through a live button.
            if (button && button->Object().IsActive()) shown.push_back(button);
        }
        return shown;
    }

    // The index is a position in the row, and at() throws when the row is shorter, so a missing
    // button fails the test instead of reading past the end.
    Ref<NewWeaponShopButton> WeaponButton(size_t index) { return shop->NewWeaponShopButtons.at(index); }
    std::string BuyText() const { return shop->buyButtonText->text; }
    bool VideoShown() const { return shop->rewardBuyButton->Object().IsActive(); }

    Ref<NewShopUI> shop;
    EventChannel<int> coinEvent;
};

TEST_F(ShopTest, StartsHiddenAndOpensOnTheGunTabWithTheFirstGunChosen) {
    EXPECT_FALSE(shop->Object().IsActive());
    shop->shopButton->Click();
    ASSERT_TRUE(shop->Object().IsActive());
    EXPECT_EQ(Shown(shop->NewWeaponShopButtons).size(), 2u);
    EXPECT_EQ(shop->nameItemText->text, "Gun 1");
    EXPECT_EQ(BuyText(), "Equipped");
    EXPECT_FALSE(VideoShown());

    // Closes the shop from another tab to check that the choice of tab is not kept: reopening
    // shows gun 1 again, and the skin row is left with no button switched on.
    shop->Setup(Tab::Skin);
    shop->closeButton->Click();
    EXPECT_FALSE(shop->Object().IsActive());
    EXPECT_TRUE(Shown(shop->NewSkinShopButtons).empty());
    shop->ShowShopUI();
    EXPECT_EQ(shop->nameItemText->text, "Gun 1");
    // The value 9 matches no tab, and Setup must refuse it with an exception instead of showing an
    // empty row.
    EXPECT_THROW(shop->Setup(static_cast<Tab>(9)), std::invalid_argument);
}

TEST_F(ShopTest, EveryItemOfEveryTabHasExactlyOneButton) {
    shop->ShowShopUI();
    // Longer tabs and the tower tab come after the gun tab and back again, so buttons are made while others show.
    const std::vector<std::pair<Tab, size_t>> tabs = {{Tab::Trap, 4},  {Tab::Gun, 2},  {Tab::SpecialTrap, 1},
                                                      {Tab::Tower, 2}, {Tab::Skin, 3}, {Tab::Trap, 4},
                                                      {Tab::Gun, 2},   {Tab::Tower, 2}};
    for (const auto& [tab, items] : tabs) {
        shop->Setup(tab);
        // Two counts are needed. With trap ids 20, 21, 22 and 22, four buttons would be shown but
        // the set would hold three ids, so a duplicate standing in for a missing item is caught.
        size_t shown = 0;
        std::set<int> ids;
        if (tab == Tab::Tower) {
            for (const auto& button : Shown(shop->NewTowerShopButtons)) ids.insert(button->towerData.id);
            shown = Shown(shop->NewTowerShopButtons).size();
            EXPECT_TRUE(Shown(shop->NewWeaponShopButtons).empty());
        } else if (tab == Tab::Skin) {
            for (const auto& button : Shown(shop->NewSkinShopButtons)) ids.insert(button->skinData.id);
            shown = Shown(shop->NewSkinShopButtons).size();
        } else {
            // Guns, traps and special traps share one row of weapon buttons, so this branch serves
            // three tabs.
            for (const auto& button : Shown(shop->NewWeaponShopButtons)) ids.insert(button->WeaponData.id);
            shown = Shown(shop->NewWeaponShopButtons).size();
            EXPECT_TRUE(Shown(shop->NewSkinShopButtons).empty());
        }
        EXPECT_EQ(shown, items) << static_cast<int>(tab);
        EXPECT_EQ(ids.size(), items) << static_cast<int>(tab);
    }
    // No button stands in a row twice, and the rows made no more than their longest tab.
    const auto& row = shop->NewWeaponShopButtons;
    // Four is the length of the trap tab, the longest one in this row. The gun tab shows two of
    // the four, and returning to traps uses the same buttons again.
    EXPECT_EQ(row.size(), 4u);
    std::set<const NewWeaponShopButton*> distinct;
    // Compares addresses, not ids, since one button listed twice would still leave the row at the
    // expected size.
    for (const auto& button : row) distinct.insert(button.Get());
    EXPECT_EQ(distinct.size(), row.size());
    EXPECT_EQ(shop->NewTowerShopButtons.size(), 2u);
}

TEST_F(ShopTest, BuyingAGunForCoinsEquipsItAloneAndTooFewCoinsOnlyAsks) {
    shop->ShowShopUI();
    int asked = 0;
    // The local is captured by reference, and its starting 0 means that no request has come yet.
    coinEvent.Register(shop.Get(), [&asked](int coins) { asked = coins; });
    SetGold(150);
    WeaponButton(1)->weaponChooseButton->Click();
    EXPECT_EQ(BuyText(), "200");
    EXPECT_EQ(shop->countRewardText->text, "0/3");
    shop->buyButton->Click();
    // The number sent with the event is not the price: gun 2 costs 200, the wallet holds 150, and
    // the event carries 100. The refused purchase must leave both gold and ownership as they were.
    EXPECT_EQ(asked, 100);
    EXPECT_EQ(::Profile().GetGold(), 150);
    EXPECT_FALSE(WeaponSave::Load(weapons.weaponGuns[1])->isOwned);

    SetGold(300);
    shop->buyButton->Click();
    // 300 less the price of 200. The purchase also equips the gun, so the first one loses its flag
    // without a second click.
    EXPECT_EQ(::Profile().GetGold(), 100);
    const OwnedWeapon bought = *WeaponSave::Load(weapons.weaponGuns[1]);
    EXPECT_TRUE(bought.isOwned);
    EXPECT_TRUE(bought.isUsing);
    EXPECT_FALSE(WeaponSave::Load(weapons.weaponGuns[0])->isUsing);
    EXPECT_EQ(BuyText(), "Equipped");
    EXPECT_FALSE(VideoShown());

    // Equipping the first again takes the flag back off the second.
    WeaponButton(0)->weaponChooseButton->Click();
    EXPECT_EQ(BuyText(), "Equip");
    shop->buyButton->Click();
    EXPECT_TRUE(WeaponSave::Load(weapons.weaponGuns[0])->isUsing);
    EXPECT_FALSE(WeaponSave::Load(weapons.weaponGuns[1])->isUsing);
}

TEST_F(ShopTest, TrapsAndTowersAreStockBoughtAgainAndAgain) {
    shop->ShowShopUI();
    SetGold(1000);
    shop->Setup(Tab::Trap);
    // The stock is read first and compared by difference, so the test does not depend on how many
    // traps a new save holds.
    const int before = WeaponSave::Load(weapons.weaponTraps[0])->count;
    shop->buyButton->Click();
    shop->buyButton->Click();
    EXPECT_EQ(WeaponSave::Load(weapons.weaponTraps[0])->count, before + 2);
    // Two traps at 50 each take 1000 down to 900. Stock is counted and never marked as owned,
    // which is what lets the same item be bought again.
    EXPECT_EQ(::Profile().GetGold(), 900);
    EXPECT_FALSE(WeaponSave::Load(weapons.weaponTraps[0])->isOwned);

    shop->Setup(Tab::Tower);
    const int towersBefore = TowerSave::Load(towers.towerDatas[0])->count;
    shop->buyButton->Click();
    EXPECT_EQ(TowerSave::Load(towers.towerDatas[0])->count, towersBefore + 1);
    // One tower at 120 takes 900 down to 780.
    EXPECT_EQ(::Profile().GetGold(), 780);
    EXPECT_EQ(shop->subInfoText->text, fmt::format("<color=#7F7CB3>Count:</color> {0}", towersBefore + 1));

    // Videos add one more each time their count is reached, and the count starts again.
    const int videos = TowerSave::Load(towers.towerDatas[0])->totalReward;
    for (int round = 1; round <= 2; ++round) {
        for (int video = 0; video < videos; ++video) {
            shop->rewardBuyButton->Click();
            WatchVideo();
        }
        // The 1 is the tower bought with coins above, so round 1 expects two more than at the
        // start and round 2 expects three.
        EXPECT_EQ(TowerSave::Load(towers.towerDatas[0])->count, towersBefore + 1 + round);
        EXPECT_EQ(TowerSave::Load(towers.towerDatas[0])->currentReward, 0);
    }
    EXPECT_EQ(::Profile().GetGold(), 780) << "videos cost no coins";
}

TEST_F(ShopTest, TheThirdVideoUnlocksAGunAndCountsShowOnTheWay) {
    shop->ShowShopUI();
    WeaponButton(1)->weaponChooseButton->Click();
    // The label is read before each video, so 2/3 is the last text seen while the gun is still
    // locked. The third video unlocks and equips it and sets the counter back to 0.
    for (const char* shown : {"0/3", "1/3", "2/3"}) {
        EXPECT_EQ(shop->countRewardText->text, shown);
        EXPECT_FALSE(WeaponSave::Load(weapons.weaponGuns[1])->isOwned);
        shop->rewardBuyButton->Click();
        WatchVideo();
    }
    const OwnedWeapon unlocked = *WeaponSave::Load(weapons.weaponGuns[1]);
    EXPECT_TRUE(unlocked.isOwned);
    EXPECT_TRUE(unlocked.isUsing);
    EXPECT_EQ(unlocked.currentReward, 0);
    EXPECT_FALSE(WeaponSave::Load(weapons.weaponGuns[0])->isUsing);
    EXPECT_EQ(BuyText(), "Equipped");
    // This test never sets the gold, so 300 is what the wallet started with, untouched by the
    // videos.
    EXPECT_EQ(::Profile().GetGold(), 300);

    // A single video unlocks a skin, with no count shown.
    shop->Setup(Tab::Skin);
    // Index 2 is skin 3, which needs one video, so the count label is hidden instead of showing
    // 0/1.
    shop->NewSkinShopButtons.at(2)->skinChooseButton->Click();
    EXPECT_FALSE(shop->countRewardText->Object().IsActive());
    shop->rewardBuyButton->Click();
    WatchVideo();
    EXPECT_TRUE(SkinSave::IsOwned(skins.skins[2]));
}

TEST_F(ShopTest, BuyingASkinWearsItAloneAndLacksCoinsForFiveHundred) {
    shop->ShowShopUI();
    int asked = 0;
    coinEvent.Register(shop.Get(), [&asked](int coins) { asked = coins; });
    shop->Setup(Tab::Skin);
    EXPECT_EQ(BuyText(), "Equipped");
    shop->NewSkinShopButtons.at(1)->skinChooseButton->Click();
    // The wallet still holds its starting 300 against a price of 500, so the click sends a request
    // and buys nothing.
    shop->buyButton->Click();
    EXPECT_EQ(asked, 500);
    EXPECT_FALSE(SkinSave::IsOwned(skins.skins[1]));

    SetGold(600);
    shop->buyButton->Click();
    EXPECT_EQ(::Profile().GetGold(), 100);
    // Counting the worn skins proves that exactly one is worn; the check after the loop shows that
    // it is the new one.
    int worn = 0;
    for (const SkinData& skin : skins.skins) worn += SkinSave::Load(skin)->isUsing ? 1 : 0;
    EXPECT_EQ(worn, 1);
    EXPECT_TRUE(SkinSave::Load(skins.skins[1])->isUsing);
}

}  // namespace
