/*
 * Checks the pose spawned for a dead character, the blood that grows around it, a splash that
 * plays on being shown and an indicator that hides itself. The fixture puts one pose recipe into a
 * prefab storage and hangs that storage on the player data, which is how the static spawn call can
 * reach it. The tests then let simulated time pass and read scales and active flags.
 */
#include "core/cosmetics/PrefabStorage.h"
#include "core/level/LevelManager.h"
#include "core/progress/PlayerDataManager.h"
#include "engine/animation/SkeletonAnimation2D.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/effects/BloodController.h"
#include "gameplay/effects/DiePoser.h"
#include "gameplay/effects/FxBlood.h"
#include "gameplay/effects/Indicator.h"
#include "gameplay/support/AIWorld.h"

namespace {

class DeathPoseTest : public AIWorld {
protected:
    DeathPoseTest() {
        level = &SceneObject::Create("level").Add<LevelManager>();
        data = &SceneObject::Create("PlayerDataManager").Add<PlayerDataManager>();
        data->PrefabStorage = &props;
        // The links between poser, controller, pool and splash are set by hand here, because the
        // checks below follow them from the spawned pose.
        props.DiePosers.emplace_back("pose", [](SceneObject& root) {
            DiePoser& poser = root.Add<DiePoser>();
            SceneObject& jam = root.AddChild("jam");
            BloodController& blood = jam.Add<BloodController>();
            blood.blood = &jam.AddChild("pool");
            blood.bloodSplashFX = &jam.AddChild("splash").Add<ParticleSystem>();
            poser.bloodController = &blood;
        });
    }

    PrefabStorage props;
    Ref<LevelManager> level;
    Ref<PlayerDataManager> data;
};

TEST_F(DeathPoseTest, APoseLiesWhereTheCharacterDiedWithItsJamAndGoesWhenItIsRenewed) {
    Character& hider = Spawn(kAIHider, {4, 0, 2});
    hider.Object().SetEuler({0, 90, 0});
    // Kept as a Ref because the last check asks whether the pose still exists.
    const Ref<DiePoser> pose = DiePoser::SpawnDiePoser({}, &hider);
    ASSERT_TRUE(pose);
    EXPECT_TRUE(pose->Object().IsActive());
    EXPECT_TRUE(IsNear(pose->Object().Position(), {4, 0, 2}));
    EXPECT_NEAR(pose->Object().Euler().y, 90, 0.01f);
    EXPECT_TRUE(pose->Object().Parent() == &level->Object()) << "it hangs under the level runtime";
    EXPECT_TRUE(pose->decendent == &hider);
    const Ref<BloodController> blood = pose->bloodController;
    EXPECT_TRUE(blood->character == &hider);

    EXPECT_TRUE(IsNear(blood->blood->LocalScale(), Vec3(0)));
    EXPECT_TRUE(blood->bloodSplashFX->IsPlaying()) << "the first splash at once";
    EXPECT_TRUE(IsNear(blood->bloodSplashFX->Object().LocalScale(), Vec3(3)));
    // Time since the spawn is 0.35 s after this run, then 0.45, 1.45 and 2.45 s. The splash is
    // seen at scale 3, 2 and 0.7 in turn, and the pool has reached its full 1.5 by the end.
    Run(0.35);
    EXPECT_TRUE(IsNear(blood->blood->LocalScale(), Vec3(0))) << "the pool waits 0.38 s";
    Run(0.1);
    EXPECT_TRUE(IsNear(blood->bloodSplashFX->Object().LocalScale(), Vec3(2)));
    Run(1.0);
    EXPECT_TRUE(IsNear(blood->bloodSplashFX->Object().LocalScale(), Vec3(0.7f)));
    Run(1.0);
    EXPECT_TRUE(IsNear(blood->blood->LocalScale(), {1.5f, 1, 1.5f}));

    hider.Renew(false);
    Step();
    EXPECT_FALSE(pose) << "renewing the character removes its pose";
}

TEST_F(DeathPoseTest, AStandAloneSplashBurstsWhenShownAndAnIndicatorHidesAfterItsTime) {
    SceneObject& splashObject = SceneObject::Create("fx");
    // Switched off first, so that the splash is already linked when activation, the event under
    // test, comes.
    splashObject.SetActive(false);
    FxBlood& fx = splashObject.Add<FxBlood>();
    fx.bloodSplashFX = &splashObject.AddChild("splash").Add<ParticleSystem>();
    splashObject.SetActive(true);
    EXPECT_TRUE(fx.bloodSplashFX->IsPlaying());

    SceneObject& marker = SceneObject::Create("indicator");
    Indicator& indicator = marker.Add<Indicator>();
    indicator.animation = &marker.Add<SkeletonAnimation2D>();
    Step();
    Run(1.5);
    // Without a restart the indicator would be 3 s old at the next check; counted from here it is
    // 1.5 s old, and 2.1 s old at the one after.
    marker.SetActive(false);
    marker.SetActive(true);
    Run(1.5);
    EXPECT_TRUE(marker.IsActive()) << "showing it again restarts its 2 s";
    Run(0.6);
    EXPECT_FALSE(marker.IsActive());

    indicator.ShowFor(0.1f);
    Run(3.4);
    EXPECT_TRUE(marker.IsActive()) << "three replays, whatever the seconds asked";
    Run(0.2);
    EXPECT_FALSE(marker.IsActive());
}

}  // namespace
