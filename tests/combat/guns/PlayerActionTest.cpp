/*
 * Follows the baby's weapons and roll through PlayerAction: which gun is in hand, which wait as
 * spares, when a roll may start, and when a gun is offered in a bubble. The catalog holds three
 * guns, and a Step after spawning arms the baby with the one in use. Swaps are judged by the ids
 * in hand and among the spares, along with the redraw signal. The roll tests build a small panel
 * whose button raises the same rollEvent the player action was given.
 */
#include "combat/support/CombatWorld.h"
#include "combat/ui/ActionUI.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"

namespace {

class PlayerActionTest : public CombatWorld {
protected:
    PlayerActionTest() {
        AddGun(kRifle);
        AddGun(15);
        AddGun(kGatling);
    }

    // Keeps the spares' order, so the tests can check where a swap puts a gun and not just which
    // guns are there.
    static std::vector<int> SpareIds(const PlayerAction& action) {
        std::vector<int> ids;
        for (const Ref<Weapon>& gun : action.anotherGuns) ids.push_back(gun->WeaponData().id);
        return ids;
    }
};

TEST_F(PlayerActionTest, ArmsTheBabyWithTheGunInUseAndHidesTheRest) {
    Player& player = SpawnPlayer(15);
    Step();
    PlayerAction& action = *player.playerAction;
    ASSERT_TRUE(action.CurrentWeapon());
    EXPECT_EQ(action.CurrentWeapon()->WeaponData().id, 15);
    EXPECT_TRUE(action.CurrentWeapon()->Object().IsUnder(*player.hand));
    EXPECT_EQ(SpareIds(action), (std::vector<int>{kRifle, kGatling}));
    for (const Ref<Weapon>& spare : action.anotherGuns) EXPECT_FALSE(spare->Object().IsActive());
    EXPECT_TRUE(player.IsHasGun());
    EXPECT_EQ(level->PlayerAction, Ref<PlayerAction>(&action));
}

TEST_F(PlayerActionTest, SwapsToTheAskedGunOrAtRandomWhenItIsMissing) {
    Player& player = SpawnPlayer();
    Step();
    PlayerAction& action = *player.playerAction;
    int redraws = 0;
    hub->GunUiUpdateAction.Subscribe(camera, [&redraws] { ++redraws; });

    action.SwapWeapon(kGatling);
    EXPECT_EQ(action.CurrentWeapon()->WeaponData().id, kGatling);
    EXPECT_TRUE(action.CurrentWeapon()->Object().IsActive());
    // The gun put away goes to the end of the list: with the rifle in hand the spares were 15 and
    // 16, and taking 16 leaves 15 followed by the rifle.
    EXPECT_EQ(SpareIds(action), (std::vector<int>{15, kRifle}));
    EXPECT_EQ(redraws, 1);

    Log::Reset();
    // No gun has id 99, so the action logs that and draws from the spares. The Gatling is in hand
    // and not among them, so it can't be the result.
    action.SwapWeapon(99);
    EXPECT_EQ(Log::CountRecent("Not found weapon id: 99"), 1);
    EXPECT_NE(action.CurrentWeapon()->WeaponData().id, kGatling) << "swapped at random instead";
    EXPECT_EQ(action.anotherGuns.size(), 2u);
    EXPECT_EQ(redraws, 2);

    // With the spares gone, a swap without an id must leave the held gun where it is.
    action.anotherGuns.clear();
    const Ref<Weapon> held = action.CurrentWeapon();
    action.SwapWeapon();
    EXPECT_EQ(action.CurrentWeapon(), held) << "no spares, no swap";
}

TEST_F(PlayerActionTest, RollsForwardOnlyWhenAllowedAndTheButtonCoolsDown) {
    Player& player = SpawnPlayer();
    SceneObject& panel = SceneObject::Create("panel");
    ActionUI& ui = panel.Add<ActionUI>();
    ui.rollEvent = rollEvent;
    ui.rollButton = &panel.AddChild("roll").Add<Button>();
    ui.fadeImage = &panel.AddChild("fade").Add<UiImage>();
    Step(2);

    // A tap while the baby may not roll still cools the button down.
    player.SetCanRoll(false);
    ui.Roll();
    Step();
    EXPECT_FALSE(player.IsRolling());
    EXPECT_FALSE(ui.rollButton->interactable);
    EXPECT_TRUE(ui.fadeImage->Object().IsActive());
    // The cooldown takes 10 seconds: the fade is half full after 5, and the further 5.1 pass its
    // end.
    Run(5);
    EXPECT_NEAR(ui.fadeImage->fillAmount, 0.5f, 0.02f);
    Run(5.1);
    EXPECT_TRUE(ui.rollButton->interactable);
    EXPECT_FALSE(ui.fadeImage->Object().IsActive());

    player.SetCanRoll(true);
    player.SetCanShoot(true);
    // Proves that shooting was allowed before the tap, so the refusal below comes from the roll
    // itself.
    ASSERT_TRUE(player.CanShoot());
    const float startZ = player.Object().Position().z;
    ui.Roll();
    Step();
    EXPECT_TRUE(player.IsRolling());
    EXPECT_FALSE(player.CanShoot()) << "no shooting mid-roll";
    // The roll lasts a second, so 1.1 seconds see it finished.
    Run(1.1);
    EXPECT_FALSE(player.IsRolling());
    // Twice the baby's 12 units a second, for a second.
    EXPECT_NEAR(player.Object().Position().z - startZ, 24, 1);
}

TEST_F(PlayerActionTest, ARollTapInTheAirDoesNothing) {
    Player& player = SpawnPlayer();
    SceneObject& panel = SceneObject::Create("panel");
    ActionUI& ui = panel.Add<ActionUI>();
    ui.rollEvent = rollEvent;
    ui.rollButton = &panel.AddChild("roll").Add<Button>();
    Step(2);
    // Raising the baby is not enough by itself: the small upward Move makes the capsule find that
    // no floor is under it.
    player.Object().SetPosition({0, 5, 0});
    player.MotionController()->Move({0, 0.1f, 0});
    player.SetCanRoll(true);
    ui.Roll();
    Step();
    EXPECT_FALSE(player.IsRolling());
    // Unlike a tap while rolling is forbidden, a tap in the air starts no cooldown.
    EXPECT_TRUE(ui.rollButton->interactable);
}

TEST_F(PlayerActionTest, BubbleOffersAreCappedAndEndWithTheirCarrier) {
    Player& player = SpawnPlayer();
    Step();
    PlayerAction& action = *player.playerAction;
    // At most one offer in 10 seconds. A timeStone far in the past lets the first offer through at
    // once, and the second, asked for in the same frame, falls to the cap.
    action.cappingShowBubble = 10;
    action.timeStone = -100;
    std::vector<FloatingBubbleData> offers;
    action.startSpawningEvent.Register(camera, [&offers](FloatingBubbleData offer) { offers.push_back(offer); });

    action.OnShowBubble(kGatling);
    action.OnShowBubble(15);
    // 1.4 seconds stop just short of the 1.5 second delay, and the next 0.2 pass it.
    Run(1.4);
    EXPECT_TRUE(offers.empty()) << "shown 1.5 s later";
    Run(0.2);
    ASSERT_EQ(offers.size(), 1u) << "the second offer came too soon";
    EXPECT_EQ(offers[0].Icon.name, "gun-16");

    offers[0].CallbackOnClick();
    EXPECT_EQ(action.CurrentWeapon()->WeaponData().id, kGatling);

    // An offer still waiting when the level is decided is never shown, nor one when the level goes.
    Run(11);
    action.OnShowBubble(15);
    level->Result = Quenda::LevelResult::Lose;
    Run(2);
    EXPECT_EQ(offers.size(), 1u) << "an offer flew over the end of the level";
    level->Result = Quenda::LevelResult::NotDecided;
    // The cap is waited out again, so this time the carrier's destruction is what ends the waiting
    // offer.
    Run(11);
    action.OnShowBubble(15);
    player.Object().Destroy();
    Run(2);
    EXPECT_EQ(offers.size(), 1u);
}

TEST_F(PlayerActionTest, GunsDestroyedWithTheirLevelNoLongerHearTheReloadButton) {
    Player& player = SpawnPlayer();
    Step();
    Ref<Gun> gun = GunInHand(player);
    // First shows that the gun does hear the button while it lives, or the silence after its
    // destruction would prove nothing.
    gun->SetCurrentMagazine(0);
    reloadEvent.Raise();
    EXPECT_EQ(gun->CurrentMagazine(), 10);
    player.Object().Destroy();
    // The spares are destroyed one by one as well as the baby, so no gun of this level is left to
    // hear the event.
    for (const Ref<Weapon>& spare : player.playerAction->anotherGuns) spare->Object().Destroy();
    Step();
    reloadEvent.Raise();
    rollEvent.Raise();
    // The Ref is still held here but reads as empty once its object is gone.
    EXPECT_FALSE(gun);
}

}  // namespace
