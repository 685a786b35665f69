/*
 * Drives the skin offer, the gun offer and the weapon backpack by clicking their buttons and
 * letting local ads play, then checks the saved records, stored keys and label texts. An offer is
 * built inactive, wired, and then activated, and activating it is what starts a showing. Progress
 * and ownership live in KeyValueStore, SkinSave and WeaponSave, so a second showing continues from
 * what the first one left there. The backpack tests share a fixture that opens the screen once
 * over four guns, with an unowned one among them.
 */
#include <algorithm>

#include "ShopWorld.h"
#include "core/catalogs/SkinSave.h"
#include "core/catalogs/WeaponSave.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "screens/backpack/NewBackpackUI.h"
#include "screens/backpack/NewWeaponBackpackButton.h"
#include "screens/offers/SkinRewardUI.h"
#include "screens/offers/WeaponRewardUI.h"

using namespace Quenda::Garrowen;

namespace {

class OffersTest : public ShopWorld {
protected:
    // The root is made inactive before the component is added, so every reference is in place
    // before Open activates the offer for the first time.
    SkinRewardUI& MakeSkinOffer() {
        SceneObject& root = SceneObject::Create("SkinRewardUI");
        root.SetActive(false);
        SkinRewardUI& offer = root.Add<SkinRewardUI>();
        offer.skinDataSo = &skins;
        offer.rewardButton = root.AddChild("video").Add<Button>();
        offer.skipButton = root.AddChild("skip").Add<Button>();
        offer.skinImageFill = root.AddChild("fill").Add<UiImage>();
        return offer;
    }

    /// Shows the offer as the post-win chain does.
    static void Open(SkinRewardUI& offer) { offer.Object().SetActive(true); }
};

// Skin 1 is owned from the start, so the offer begins at id 2. Each showing adds half: 0.5 on the
// first, where the video button stays hidden, and 1 on the second, where it appears. Skipping at
// 0.5 keeps the stored id at 2, while earning the skin moves it on to 3.
TEST_F(OffersTest, ASkinFillsOverTwoWinsThenAVideoWearsItAloneAndTheNextIsOffered) {
    SkinRewardUI& offer = MakeSkinOffer();
    Open(offer);
    EXPECT_EQ(KeyValueStore::Current().GetInt(SkinRewardUI::IdSkinToUnlockKey, 0), 2);
    EXPECT_EQ(offer.id, 2);
    EXPECT_FLOAT_EQ(offer.progress, 0.5f);
    EXPECT_FALSE(offer.rewardButton->Object().IsActive());
    offer.skipButton->Click();
    EXPECT_FALSE(offer.Object().IsActive());
    EXPECT_EQ(KeyValueStore::Current().GetInt(SkinRewardUI::IdSkinToUnlockKey, 0), 2);

    Open(offer);
    EXPECT_FLOAT_EQ(offer.progress, 1);
    ASSERT_TRUE(offer.rewardButton->Object().IsActive());
    offer.rewardButton->Click();
    WatchVideo();
    EXPECT_FALSE(offer.Object().IsActive());
    // Ids start at 1 and indexes at 0, so skins[1] is the skin with id 2 that was just earned.
    EXPECT_TRUE(SkinSave::IsOwned(skins.skins[1]));
    // Only the earned skin is worn, so a restart cannot bring the old one back.
    EXPECT_TRUE(SkinSave::Load(skins.skins[1])->isUsing);
    EXPECT_FALSE(SkinSave::Load(skins.skins[0])->isUsing);
    EXPECT_FALSE(SkinSave::Load(skins.skins[2])->isUsing);
    EXPECT_EQ(KeyValueStore::Current().GetInt(SkinRewardUI::IdSkinToUnlockKey, 0), 3);
}

TEST_F(OffersTest, OwnedSkinsArePassedOverSkippingMovesOnAndNoneLeftCloses) {
    // Owning skin 2 beforehand makes the search pass over it, so the first offer is already skin
    // 3.
    OwnedSkin second = *SkinSave::Load(skins.skins[1]);
    SkinSave::UpdateBuy(true, second);
    SkinRewardUI& offer = MakeSkinOffer();
    Open(offer);
    EXPECT_EQ(offer.id, 3);
    EXPECT_EQ(KeyValueStore::Current().GetInt(SkinRewardUI::IdSkinToUnlockKey, 0), 3);
    // This skip comes at half progress and changes nothing lasting, so the next Open offers skin 3
    // again and fills it.
    offer.skipButton->Click();
    Open(offer);
    offer.skipButton->Click();  // full now: skips skin 3 for good
    EXPECT_EQ(KeyValueStore::Current().GetInt(SkinRewardUI::IdSkinToUnlockKey, 0), 4);
    EXPECT_FLOAT_EQ(KeyValueStore::Current().GetFloat("unlock_skin_3", 0), 1);
    // The stored id is now 4 and the catalog ends at 3, so the offer closes itself as it is
    // activated.
    Open(offer);
    EXPECT_FALSE(offer.Object().IsActive());
}

TEST_F(OffersTest, TheGunOfferAsksForOneVideoHoweverOftenSetUpAndClosesAfterIt) {
    SceneObject& root = SceneObject::Create("WeaponRewardUI");
    root.SetActive(false);
    WeaponRewardUI& offer = root.Add<WeaponRewardUI>();
    offer.weaponDataSo = &weapons;
    offer.rewardButton = root.AddChild("video").Add<Button>();
    offer.skipButton = root.AddChild("skip").Add<Button>();
    offer.weaponImage = root.AddChild("picture").Add<UiImage>();
    root.SetActive(true);
    // The first activation ends with the root inactive again, which is why it is activated once
    // more before Setup.
    EXPECT_FALSE(root.IsActive());

    root.SetActive(true);
    // Setup takes a gun's id, not its index: 2 means weaponGuns[1]. The second call must not add a
    // second reaction to the click, since one click and one video have to be enough.
    offer.Setup(2);
    offer.Setup(2);
    offer.rewardButton->Click();
    WatchVideo();
    EXPECT_TRUE(WeaponSave::Load(weapons.weaponGuns[1])->isOwned);
    // Closing is not expected at once after the reward; the test requires it only after this wait.
    Run(1.6);
    EXPECT_FALSE(root.IsActive());
}

class BackpackTest : public ShopWorld {
protected:
    BackpackTest() {
        weapons.weaponGuns.push_back(Gun(3, 100, 1, false));
        weapons.weaponGuns.push_back(Gun(4, 100, 1, false));
        // The base constructor loaded the saves while there were two guns, so they are loaded
        // again before the records of guns 3 and 4 are read.
        SaveData{&skins, &weapons, &towers}.Load();
        // These are indexes, so guns 3 and 4 become owned and gun 2, at index 1, stays as the gap
        // that the arrows must jump.
        for (size_t owned : {size_t{2}, size_t{3}}) {
            OwnedWeapon record = *WeaponSave::Load(weapons.weaponGuns[owned]);
            WeaponSave::UpdateBuy(true, record);
        }
        SceneObject& root = SceneObject::Create("Backpack");
        root.SetActive(false);
        backpack = &root.Add<NewBackpackUI>();
        backpack->weaponDataSo = &weapons;
        // The opening button is an object of its own, not a child of the root, so it stays active
        // while the backpack is hidden.
        backpack->backpackButton = SceneObject::Create("BackpackButton").Add<Button>();
        backpack->leftButton = root.AddChild("left").Add<Button>();
        backpack->rightButton = root.AddChild("right").Add<Button>();
        backpack->prefabNewWeaponButton = TemplateOf<NewWeaponBackpackButton>("BackpackButton", [](SceneObject& r) {
            r.Add<NewWeaponBackpackButton>().weaponChooseButton = r.AddChild("choose").Add<Button>();
        });
        backpack->contentBackpack = &root.AddChild("content");
        backpack->nameItemText = root.AddChild("name").Add<Label>();
        backpack->levelInfoText = root.AddChild("level").Add<Label>();
        backpack->mainInfoText = root.AddChild("damage").Add<Label>();
        backpack->upgradeButton = root.AddChild("upgrade").Add<Button>();
        backpack->useButton = root.AddChild("use").Add<Button>();
        backpack->useButtonText = backpack->useButton->Object().Add<Label>();
        root.SetActive(true);
        Step(2);
        backpack->backpackButton->Click();
    }

    Ref<NewBackpackUI> backpack;
};

TEST_F(BackpackTest, ArrowsStepOverGunsNotOwnedAndWrap) {
    ASSERT_TRUE(backpack->Object().IsActive());
    EXPECT_EQ(backpack->nameItemText->text, "Gun 1");
    // Going right from gun 1 jumps gun 2 and lands on 3, then 4, then wraps to 1. Going left runs
    // the same ring backwards, so its first step wraps from 1 to 4.
    const std::vector<std::pair<bool, const char*>> moves = {{true, "Gun 3"},  {true, "Gun 4"},  {true, "Gun 1"},
                                                             {false, "Gun 4"}, {false, "Gun 3"}, {false, "Gun 1"}};
    for (const auto& [right, name] : moves) {
        (right ? backpack->rightButton : backpack->leftButton)->Click();
        EXPECT_EQ(backpack->nameItemText->text, name) << (right ? "right" : "left");
    }
}

TEST_F(BackpackTest, ArrowsShowOnlyWhenThereIsAnotherGunToStepTo) {
    // Guns owned besides the first, and whether the arrows show on opening.
    const std::vector<std::pair<std::vector<size_t>, bool>> cases = {{{}, false}, {{3}, true}, {{2, 3}, true}};
    for (const auto& [extra, shown] : cases) {
        for (size_t gun : {size_t{2}, size_t{3}}) {
            OwnedWeapon record = *WeaponSave::Load(weapons.weaponGuns[gun]);
            // A gun missing from the case is written back as not owned, because the constructor
            // gave both away and the previous case may have too.
            WeaponSave::UpdateBuy(std::find(extra.begin(), extra.end(), gun) != extra.end(), record);
        }
        // The fixture leaves the backpack open, so it is hidden and opened again to have the
        // arrows decided afresh for this ownership.
        backpack->HideBackpackUI();
        backpack->backpackButton->Click();
        EXPECT_EQ(backpack->leftButton->Object().IsActive(), shown) << extra.size();
        EXPECT_EQ(backpack->rightButton->Object().IsActive(), shown) << extra.size();
    }
}

TEST_F(BackpackTest, AVideoUpgradesTheChosenGunAndEquippingClearsTheOthers) {
    // One step right from gun 1 chooses gun 3, so the records checked below are those at index 2.
    backpack->rightButton->Click();
    EXPECT_EQ(backpack->levelInfoText->text, "0");
    EXPECT_EQ(backpack->mainInfoText->text, " 40.0");
    // Each upgrade adds 12, which is 30% of the base damage of 40, and does not compound: 40, 52,
    // 64, where compounding would give 67.6 on the second.
    for (const char* damage : {" 52.0", " 64.0"}) {
        backpack->upgradeButton->Click();
        WatchVideo();
        EXPECT_EQ(backpack->mainInfoText->text, damage);
    }
    EXPECT_EQ(backpack->levelInfoText->text, "2");
    EXPECT_EQ(WeaponSave::Load(weapons.weaponGuns[2])->levelUpgrade, 2);

    EXPECT_EQ(backpack->useButtonText->text, "Equip");
    backpack->useButton->Click();
    EXPECT_EQ(backpack->useButtonText->text, "Equipped");
    // Checks the whole catalog, so a flag left on the gun used before would show up as well as a
    // missing one on gun 3.
    for (size_t gun = 0; gun < weapons.weaponGuns.size(); ++gun) {
        EXPECT_EQ(WeaponSave::Load(weapons.weaponGuns[gun])->isUsing, gun == 2) << gun;
    }

    // A video cut short changes nothing.
    backpack->upgradeButton->Click();
    // The ad is closed partway through, and the extra frames let the outcome reach the backpack
    // before the level is read; it must still be 2.
    Run(1);
    AdScreen::ForRun().Close();
    Step(3);
    EXPECT_EQ(WeaponSave::Load(weapons.weaponGuns[2])->levelUpgrade, 2);
}

}  // namespace
