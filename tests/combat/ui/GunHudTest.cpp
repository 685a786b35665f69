/*
 * Checks the gun panel and the crosshair against real guns in the combat yard. `AddPanel` spawns a
 * panel wired to the reload event, and the tests change the ammunition, raise the update event or
 * fire, then compare the label's exact rich text. The crosshair test stands apart and follows the
 * size frame by frame.
 */
#include "combat/support/CombatWorld.h"
#include "combat/ui/ActionUI.h"
#include "combat/ui/WeaponSprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace {

class GunHudTest : public CombatWorld {
protected:
    ActionUI& AddPanel() {
        const Template panel("panel", [this](SceneObject& root) {
            ActionUI& ui = root.Add<ActionUI>();
            ui.reloadEvent = reloadEvent;
            ui.reloadButton = &root.AddChild("reload").Add<Button>();
            ui.weaponImage = &root.AddChild("picture").Add<UiImage>();
            ui.magazineText = &root.AddChild("count").Add<Label>();
            // The infinity sign is expected at size 46 beside this 36, so the two numbers must be
            // changed together.
            ui.magazineText->fontSize = 36;
        });
        return *panel.Spawn().Get<ActionUI>();
    }
};

TEST_F(GunHudTest, ShowsTheGunInHandAndItsAmmunition) {
    // 10 in the magazine and 12 in reserve. Reloading an empty magazine takes 10 of the 12, which
    // leaves the 2 expected below.
    AddGun(kRifle, 10, 12);
    AddGun(kGatling).infinityBullet = true;
    ActionUI& ui = AddPanel();
    Player& player = SpawnPlayer();
    Step(2);
    EXPECT_EQ(ui.weaponImage->sprite.name, "gun-1");
    EXPECT_EQ(ui.magazineText->text, "<color=green>10</color>/<color=green>12</color>");

    GunInHand(player)->SetCurrentMagazine(0);
    // Setting the magazine is followed by an explicit update; the reload and the swap further down
    // redraw without one.
    hub->GunUiUpdateAction.Raise();
    EXPECT_EQ(ui.magazineText->text, "<color=red>0</color>/<color=green>12</color>");

    // The reload button reloads, and the panel follows.
    ui.reloadButton->Click();
    EXPECT_EQ(ui.magazineText->text, "<color=green>10</color>/<color=green>2</color>");

    player.playerAction->SwapWeapon(kGatling);
    EXPECT_EQ(ui.weaponImage->sprite.name, "gun-16");
    EXPECT_EQ(ui.magazineText->text, "<color=green>10</color>/<size=46><color=yellow>∞</color></size>");
}

TEST_F(GunHudTest, ShotsRedrawTheCount) {
    // No reserve, so that the second count shows in red while the magazine, one shot down from 10,
    // stays green.
    AddGun(kRifle, 10, 0);
    ActionUI& ui = AddPanel();
    Player& player = SpawnPlayer();
    SpawnThief(15);
    Step(2);
    player.SetCanShoot(true);
    Step();
    EXPECT_EQ(ui.magazineText->text, "<color=green>9</color>/<color=red>0</color>");
}

TEST_F(GunHudTest, HidesReloadWithNoGunInHand) {
    AddGun(kRifle);
    ActionUI& ui = AddPanel();
    // A rifle exists in the yard, but this baby holds no gun, so the update must hide the button.
    SpawnPlayer(42);
    Step(2);
    hub->GunUiUpdateAction.Raise();
    EXPECT_FALSE(ui.reloadButton->Object().IsActive());
    EXPECT_FALSE(ui.CanUpdateWeaponUI());
}

TEST_F(GunHudTest, CrosshairClosesAShareOfTheGapEachFrame) {
    SceneObject& root = SceneObject::Create("aim");
    AimUI& aim = root.Add<AimUI>();
    aim.reticle = &root.AddChild("reticle").Add<RectTransform>();
    Step();
    ASSERT_FLOAT_EQ(aim.CurrentSize(), 50);
    *AimUI::IsShooting = true;
    Step();
    // 3 a second at 60 frames a second: 5 % of the 50 to go.
    EXPECT_NEAR(aim.CurrentSize(), 52.5f, 1e-3f);
    // The drawn reticle has to follow the computed size within the same frame.
    EXPECT_NEAR(aim.reticle->Size().x, 52.5f, 1e-3f);
    *AimUI::IsShooting = false;
    // The flag is static and shared, so it is also put back for later tests. At 5 % a frame the
    // extra 2.5 falls below 0.1 after about 63 frames, and 5 s gives 300.
    Run(5);
    EXPECT_NEAR(aim.CurrentSize(), 50, 0.1f);
}

}  // namespace
