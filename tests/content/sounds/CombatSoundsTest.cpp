/*
 * Checks that combat effects, building and coin gains are heard when they should be, and are
 * silent when they should not. Each check follows the same pattern: stop the effects channel, do
 * one thing, then ask whether the channel is playing, so a sound left over from an earlier step
 * cannot pass for a new one. Clips are gathered in sets to tell whether kinds share a sound or
 * have their own. The last checks change the level's result or the time scale, which decide
 * whether a sound is wanted at all.
 */
#include <gtest/gtest.h>

#include <set>

#include "combat/characters/AnimatorConstant.h"
#include "combat/guns/Bullet.h"
#include "combat/spots/GoldCollect.h"
#include "combat/support/DefenceWorld.h"
#include "combat/towers/Tower.h"
#include "combat/towers/TowerBullet.h"
#include "combat/traps/Trap.h"
#include "content/defence/DefenceTemplates.h"
#include "content/sounds/EffectSound.h"
#include "content/sounds/RewardJingle.h"
#include "content/sounds/SoundResources.h"
#include "content/templates/EffectTemplates.h"
#include "content/templates/GunTemplates.h"
#include "core/cosmetics/PrefabStorage.h"
#include "core/sound/SoundManager.h"
#include "core/wallet/Profile.h"
#include "engine/time/Time.h"
#include "services/utilities/SimplePool.h"

namespace {

/// The combat yard with the game's own sound player and its effect templates.
class CombatSoundsTest : public DefenceWorld {
protected:
    // The templates and sound resources are defined before the player is asked for, and one step
    // then lets the new objects start before a test uses them.
    CombatSoundsTest() {
        DefenceTemplates::Define();
        GunTemplates::Define();
        DefineSoundResources();
        sound = SoundManager::Instance();
        Step();
    }

    Ref<SoundManager> sound;
};

/// The clip an effect template sounds, after checking that spawning it plays that clip on the effects channel.
AudioClipPtr Sounds(const Template& effect, SoundManager& sound, const std::string& what) {
    // A missing effect fails the test but does not end it, so the remaining kinds are still
    // checked. The null returned goes into the caller's set like a clip.
    if (!effect) {
        ADD_FAILURE() << what << " has no effect";
        return nullptr;
    }
    // Without this, a clip still sounding from the previous effect would satisfy the check below.
    sound.fxSound->Stop();
    SceneObject& spawned = SimplePool::Spawn(effect, {}, {});
    const Ref<EffectSound> heard = spawned.Get<EffectSound>();
    EXPECT_TRUE(heard && heard->clip) << what << " is silent";
    EXPECT_TRUE(sound.fxSound->IsPlaying()) << what << " did not play as it came on";
    SimplePool::Despawn(&spawned);
    return heard ? heard->clip : nullptr;
}

TEST_F(CombatSoundsTest, EveryShotHitBuildCatchAndCoinSoundsAsItsEffectComesOn) {
    // The sets compare clip pointers, not samples: two clips with equal samples in separate
    // objects count as two.
    std::set<AudioClipPtr> shots;
    std::set<AudioClipPtr> hits;
    for (const char* name : {"BulletRiffle", "BulletSniper", "BulletOther", "BulletGatling"}) {
        SCOPED_TRACE(name);
        const Ref<Bullet> bullet = GunTemplates::BulletNamed(name).Spawn();
        ASSERT_TRUE(bullet);
        shots.insert(Sounds(bullet->muzzleParticle, *sound, "the flash"));
        hits.insert(Sounds(bullet->impactParticle, *sound, "the splat"));
        bullet->Object().DestroyNow();
    }
    EXPECT_EQ(shots.size(), 4u) << "each firing kind has a shot of its own";
    for (const char* name : {"TowerBulletGun", "TowerBulletThrow", "TowerBulletStraightWay"}) {
        SCOPED_TRACE(name);
        SceneObject& made = Resources::Find(name).Spawn();
        const Ref<TowerBullet> bullet = made.Get<TowerBullet>();
        ASSERT_TRUE(bullet);
        // Only checked for being heard: unlike the gun shots, tower shots may share a clip, so the
        // result is dropped.
        Sounds(bullet->startPs, *sound, "the shot");
        hits.insert(Sounds(bullet->endPs, *sound, "the landing"));
        made.DestroyNow();
    }
    // Four gun splats and three tower landings went in, and all seven must be the very same clip
    // object.
    EXPECT_EQ(hits.size(), 1u) << "a hit sounds the same from a gun as from a tower";

    // Towers and traps are heard as they are set down, traps again as they catch and towers as they go up.
    std::set<AudioClipPtr> builds;
    for (const std::string& name : DefenceTemplates::Names()) {
        const Template made = Resources::Find(name);
        sound->fxSound->Stop();
        SceneObject& placed = SimplePool::Spawn(made, {}, {});
        const Ref<Tower> tower = placed.Get<Tower>();
        const Ref<Trap> trap = placed.Get<Trap>();
        // A name that yields neither a tower nor a trap is only spawned and destroyed, with
        // nothing asked of it.
        if (tower || trap) {
            SCOPED_TRACE(name);
            EXPECT_TRUE(sound->fxSound->IsPlaying()) << "set down in silence";
            if (const Ref<EffectSound> heard = placed.Get<EffectSound>()) builds.insert(heard->clip);
        }
        if (trap) Sounds(trap->fxHit, *sound, name + "'s catch");
        if (tower) {
            // Silences the sound of being set down, so only the upgrade can be what is heard next.
            sound->fxSound->Stop();
            tower->UpgradeTower();
            EXPECT_TRUE(sound->fxSound->IsPlaying()) << name << " went up a level in silence";
        }
        placed.DestroyNow();
    }
    // Exactly one also rules out an empty set, which would mean that no tower or trap carried an
    // effect sound.
    EXPECT_EQ(builds.size(), 1u);

    SceneObject& coin = Resources::Find(DefenceTemplates::kGold).Spawn();
    const Ref<GoldCollect> gold = coin.Get<GoldCollect>();
    ASSERT_TRUE(gold && gold->prefabStorage);
    Sounds(gold->prefabStorage->FxPickUp, *sound, "a coin taken");
    Sounds(EffectTemplates::BigGoldBurst(), *sound, "a heap of gold taken");

    // Once the level is lost, a gun still firing at a thief behind the end screen is not heard.
    ASSERT_EQ(LevelManager::Instance, level);
    level->Result = Quenda::LevelResult::Lose;
    const Ref<Bullet> bullet = GunTemplates::BulletNamed("BulletRiffle").Spawn();
    sound->fxSound->Stop();
    // Spawned directly, since the Sounds helper would fail the test on silence.
    SimplePool::Spawn(bullet->muzzleParticle, {}, {});
    EXPECT_FALSE(sound->fxSound->IsPlaying());
}

TEST_F(CombatSoundsTest, AThiefCriesOutEachTimeAFallThrowsItDown) {
    Enemy& thief = SpawnThief();
    thief.fxFall = EffectTemplates::FallDust(thief.Object(), {});
    Step();
    // Repeating the fall shows that the cry comes back each time, not just on the first use of the
    // dust effect.
    for (int fall = 0; fall < 3; ++fall) {
        SCOPED_TRACE(fall);
        sound->fxSound->Stop();
        thief.SetFall(0);
        // The fall's clip meets the ground on its way down.
        thief.ShowFxFall();
        EXPECT_TRUE(sound->fxSound->IsPlaying());
        // Half a second beyond the fall's length lets the thief get up, so the next round starts
        // from the normal state.
        Run(AnimatorConstant::DurationFall + 0.5f);
        ASSERT_EQ(thief.GetState(), StateEnemy::Normal);
    }
}

TEST_F(CombatSoundsTest, CoinsGainedOutsidePlayAreHeardAndCoinsSpentAreNot) {
    SceneObject::Create("jingle").Add<RewardJingle>();
    Step();
    // No frame is stepped between the change and the question, so the jingle has to start within
    // the wallet call itself.
    const auto heard = [this](auto change) {
        sound->fxSound->Stop();
        change();
        return sound->fxSound->IsPlaying();
    };
    ::Profile wallet;
    ASSERT_TRUE(level->isActualPlaying);
    EXPECT_FALSE(heard([&] { wallet.AddGold(50, "test"); })) << "a coin picked up in play chinks on its own";
    // The break's card stops the game and pays what its reel lands on, or three times that after a video.
    Time::SetScale(0);
    // The level still counts as being played here. Compared with the silent 50 above, what differs
    // is the stopped clock and the reason given for the gold.
    EXPECT_TRUE(heard([&] { wallet.AddGold(60, "in_game_gold"); })) << "the break's coins are heard";
    Time::SetScale(1);
    // The result stays a win for the rest of the test, so the silence of the spending and of the
    // zero gain below is not due to play going on.
    level->Result = Quenda::LevelResult::Win;
    EXPECT_TRUE(heard([&] { wallet.AddGold(100, "end_game"); })) << "the end of a level pays out";
    EXPECT_FALSE(heard([&] { wallet.RemoveGold(30, "shop"); }));
    EXPECT_FALSE(heard([&] { wallet.AddGold(0, "test"); })) << "nothing gained";
    EXPECT_TRUE(heard([&] { wallet.AddGold(10, "wheel"); }));
}

}  // namespace
