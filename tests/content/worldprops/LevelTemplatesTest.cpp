/*
 * Spawns the death poses, the pick-ups and the overhead marker and checks that they are wired and
 * keep their timing. The timed tests run the world in short stretches and look in between, so each
 * expectation depends on the sum of the runs before it.
 */
#include "content/worldprops/LevelTemplates.h"

#include "core/flow/GameManager.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/collectibles/Collectible.h"
#include "gameplay/collectibles/CollectibleContainer.h"
#include "gameplay/collectibles/CollectibleParameter.h"
#include "gameplay/effects/BloodController.h"
#include "gameplay/effects/DiePoser.h"
#include "gameplay/effects/Indicator.h"
#include "support/EngineTest.h"

namespace {

using LevelTemplatesTest = EngineTest;

TEST_F(LevelTemplatesTest, APoseLiesInItsJamWhichSpreadsAndSplashes) {
    for (const Template& pose : LevelTemplates::DeathPoses()) {
        SCOPED_TRACE(pose.Name());
        SceneObject& laid = pose.Spawn();
        const Ref<DiePoser> poser = laid.Get<DiePoser>();
        ASSERT_TRUE(poser && poser->animator && poser->bloodController);
        BloodController& blood = *poser->bloodController;
        ASSERT_TRUE(blood.blood && blood.bloodSplashFX);
        blood.SplashBlood();
        Run(0.2);
        EXPECT_LT(blood.blood->LocalScale().x, 0.01f) << "the pool starts to spread only after the first splash";
        Run(2);
        // Reached 2.2 seconds after SplashBlood: the pool was still near nothing at 0.2 and has
        // now grown to its full 1.5.
        EXPECT_NEAR(blood.blood->LocalScale().x, 1.5f, 1e-3f);
        // Face up: the figure's front looks at the sky.
        EXPECT_GT(laid.Find("pose")->Forward().y, 0.99f);
    }
}

TEST_F(LevelTemplatesTest, EveryPickUpHasItsOwnKindAndTheContainerFindsIt) {
    GameManager& game = SceneObject::Create("GameManager").Add<GameManager>();
    // The container below is handed no pick-ups of its own, so they are set on the game manager
    // before it is asked.
    game.collectiblePrefabs = LevelTemplates::PickUps();
    CollectibleContainer container;
    for (const Template& source : game.collectiblePrefabs) {
        SCOPED_TRACE(source.Name());
        const Ref<Collectible> shown = source.Spawn().Get<Collectible>();
        ASSERT_TRUE(shown && shown->parameter && shown->model);
        EXPECT_TRUE(shown->IsAlive());
        const Ref<Collectible> found = container.GetCollectible(*shown->parameter, true);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->parameter->Resources().front().Type(), shown->parameter->Resources().front().Type());
    }
}

TEST_F(LevelTemplatesTest, TheOverheadMarkerPopsUpForTwoSecondsOrThreeShowings) {
    SceneObject& marker = LevelTemplates::OverheadMarker().Spawn();
    const Ref<SceneObject> arrow = marker.Find("arrow");
    ASSERT_TRUE(arrow);
    // Switching off and on again starts a fresh showing. The runs then add up to 0.05, 0.45 and
    // 2.15 seconds, the last just past the two-second limit.
    marker.SetActive(false);
    marker.SetActive(true);
    Run(0.05);
    EXPECT_LT(arrow->LocalScale().x, 1.0f) << "it grows in";
    Run(0.4);
    EXPECT_NEAR(arrow->LocalScale().x, 1, 0.05f);
    Run(1.7);
    EXPECT_FALSE(marker.IsActive()) << "gone two seconds after it showed";

    marker.Get<Indicator>()->ShowFor(1);
    // ShowFor outlasts the plain showing: still up at 3.3 seconds, gone by 3.7.
    Run(3.3);
    EXPECT_TRUE(marker.IsActive());
    Run(0.4);
    EXPECT_FALSE(marker.IsActive());
}

}  // namespace
