/*
 * Checks the player's permissions to shoot and roll, its skin, its turning, and its death and
 * revival. The fixture provides a rifle before a player is spawned; the tests then change the
 * player's state and read back permissions, active objects or angles. Reading `CanShoot` also
 * updates the crosshair, so the crosshair is checked after a read.
 */
#include "combat/support/CombatWorld.h"
#include "engine/ui/RectTransform.h"

namespace {

class PlayerTest : public CombatWorld {
protected:
    PlayerTest() { AddGun(kRifle); }

    /// The crosshair the shoot gate shows and hides.
    AimUI& AddAim() {
        SceneObject& root = SceneObject::Create("aim");
        AimUI& aim = root.Add<AimUI>();
        aim.parent = &root.AddChild("holder");
        aim.reticle = &aim.parent->Add<RectTransform>();
        return aim;
    }
};

TEST_F(PlayerTest, MayShootOnlyStandingAliveAndFreeAndTheCrosshairSaysSo) {
    AimUI& aim = AddAim();
    Player& player = SpawnPlayer();
    Step();
    EXPECT_FALSE(aim.parent->IsActive()) << "shooting starts off";
    player.SetCanShoot(true);
    ASSERT_TRUE(player.CanShoot());
    EXPECT_TRUE(aim.parent->IsActive());

    player.SetIsRolling(true);
    EXPECT_FALSE(player.CanShoot());
    EXPECT_FALSE(aim.parent->IsActive()) << "every refusing read hides the crosshair";
    player.SetIsRolling(false);

    player.IsCaught = true;
    EXPECT_FALSE(player.CanShoot());
    player.IsCaught = false;

    // The small upward move updates the controller while it hangs clear of the floor; `Ground`
    // brings the player back down before the next permission check.
    player.Object().SetPosition({0, 5, 0});
    player.MotionController()->Move({0, 0.1f, 0});
    EXPECT_FALSE(player.CanShoot()) << "in the air";
    player.Object().SetPosition({0, 0, 0});
    Ground(player);
    EXPECT_TRUE(player.CanShoot());

    player.SetIsAlive(false);
    EXPECT_FALSE(player.CanShoot());
}

TEST_F(PlayerTest, NeverMayRollWhileDisguisedOrCaught) {
    Player& player = SpawnPlayer();
    Step();
    player.SetCanRoll(true);
    EXPECT_TRUE(player.CanRoll());
    player.SetIsTransform(true);
    // The repeated grant shows that a disguise, and later a capture, wins over an explicit
    // permission.
    player.SetCanRoll(true);
    EXPECT_FALSE(player.CanRoll());
    player.SetIsTransform(false);
    player.IsCaught = true;
    player.SetCanRoll(true);
    EXPECT_FALSE(player.CanRoll());
}

TEST_F(PlayerTest, WearsTheChosenSkinOrTheOneInUse) {
    struct Case {
        int chosen, inUse;
        std::vector<int> shown;
    };
    // Skin ids count from 1 and renderers from 0, and -1 means nothing chosen: 3 in use shows
    // index 2, chosen 2 shows index 1. Skin 6 shows index 5 along with 0, and 9, past the six
    // renderers, shows 0 alone.
    for (const Case& c : {Case{-1, 3, {2}}, Case{2, 3, {1}}, Case{6, 1, {0, 5}}, Case{9, 1, {0}}}) {
        Restart();
        AddGun(kRifle);
        *SaveData::SkinIdUsing = c.inUse;
        Player& player = SpawnPlayer();
        Step();
        if (c.chosen != -1) {
            player.PlayerWearingSkin = c.chosen;
            // Switching the object off and on makes the player dress again, since the skin was
            // chosen after its first step.
            player.Object().SetActive(false);
            player.Object().SetActive(true);
        }
        std::vector<int> shown;
        for (int i = 0; i < 6; ++i) {
            if (player.characterRenderers[i]->IsActive()) shown.push_back(i);
        }
        EXPECT_EQ(shown, c.shown) << "skin " << c.chosen << ", in use " << c.inUse;
    }
}

TEST_F(PlayerTest, TurnsToTheCameraTheShortWayRound) {
    Player& player = SpawnPlayer();
    player.Object().SetEuler({0, 10, 0});
    camera->SetEuler({0, 350, 0});
    Step();
    const float first = player.Object().Euler().y;
    // From 10 to 350 is 20 degrees down but 340 up, so the first step must land below 10 or wrap
    // past 350.
    EXPECT_TRUE(first < 10 || first > 350) << "turned down through 0, not up through 180: " << first;
    Run(1);
    EXPECT_NEAR(player.Object().Euler().y, 350, 0.5f);
    EXPECT_NEAR(player.Object().Euler().x, 0, 1e-3f);
    EXPECT_NEAR(player.Object().Euler().z, 0, 1e-3f);
}

TEST_F(PlayerTest, DiesDisarmedAndRevivesArmed) {
    Player& player = SpawnPlayer();
    Step();
    const Ref<Weapon> gun = player.playerAction->CurrentWeapon();
    ASSERT_TRUE(gun);
    EXPECT_TRUE(player.Die({}));
    EXPECT_FLOAT_EQ(player.Face()->LocalPosition().x, 0);
    EXPECT_FALSE(gun->Object().IsActive());
    EXPECT_FALSE(player.Enabled());

    player.Revive();
    EXPECT_FLOAT_EQ(player.Face()->LocalPosition().x, 1.2f);
    EXPECT_FLOAT_EQ(player.Face()->LocalPosition().y, 2);
    EXPECT_TRUE(gun->Object().IsActive());
    EXPECT_TRUE(player.Enabled());
}

TEST_F(PlayerTest, ARefusedDeathLeavesTheBabyArmed) {
    Player& player = SpawnPlayer();
    Step();
    player.SetCanDie(false);
    // A refused death returns false and must skip the disarming, the move of the face and the
    // disabling.
    EXPECT_FALSE(player.Die({}));
    EXPECT_TRUE(player.Enabled());
    EXPECT_TRUE(player.playerAction->CurrentWeapon()->Object().IsActive());
    EXPECT_FLOAT_EQ(player.Face()->LocalPosition().x, 1.2f);
}

}  // namespace
