#include <functional>

#include "combat/support/CombatWorld.h"
#include "content/animators/CharacterAnimation.h"
#include "content/animators/CharacterAnimators.h"
#include "content/animators/ReloadMotion.h"

namespace {

using namespace CharacterAnimation;

/// The armed baby with its animator and the reload motion watching its hands.
class ReloadMotionTest : public CombatWorld {
protected:
    Player& Armed(int magazine, int reserve) {
        AddGun(kRifle, magazine, reserve);
        AddGun(kGatling);
        Player& player = SpawnPlayer();
        player.AliveAnimator()->SetController(CharacterAnimators::Baby());
        player.Object().Add<ReloadMotion>().player = &player;
        Step();
        player.SetCanShoot(true);
        return player;
    }

    static bool Reloading(Player& player) {
        Animator& animator = *player.AliveAnimator();
        return animator.CurrentStateInfo(animator.LayerIndex(kReloadState)).IsName(kReloadState);
    }
};

/// Filled by the button or on running dry, the gun in hand is seen being reloaded; nothing moved, or another gun
/// taken in hand, is no reload.
TEST_F(ReloadMotionTest, TheBabyShowsItsGunBeingFilledAndNothingElse) {
    struct Case {
        const char* name;
        int magazine, reserve, left;
        std::function<void(Player&)> act;
        bool seen;
    };
    const auto button = [this](Player&) { reloadEvent.Raise(); };
    const Case cases[] = {
        {"the button after some shots", 10, 20, 4, button, true},
        {"the button on a full magazine", 10, 20, 10, button, false},
        {"the button with no reserve", 10, 0, 4, button, false},
        {"running dry with a thief in sight", 10, 20, 1, [this](Player&) { SpawnThief(15); }, true},
        {"a swap to the other gun", 10, 20, 4, [](Player& player) { player.playerAction->SwapWeapon(); }, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Restart();
        Player& player = Armed(test.magazine, test.reserve);
        GunInHand(player)->SetCurrentMagazine(test.left);
        Run(0.3);
        ASSERT_FALSE(Reloading(player));
        test.act(player);
        Run(0.3);
        EXPECT_EQ(Reloading(player), test.seen);
        EXPECT_TRUE(GunInHand(player)) << "the gun stays in hand";
    }
}

}  // namespace
