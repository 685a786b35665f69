/*
 * Tests that the invisibility and eye power-ups last no longer than the level they were used in.
 * Each test applies its button twice: once to see the effect end in play, and once with the level
 * destroyed while it is still running. The counts start at 2 and must end at 0, so each use is
 * paid for.
 */
#include "combat/support/CombatWorld.h"
#include "core/GameLayers.h"
#include "core/progress/PlayerDataManager.h"
#include "core/progress/PowerUpData.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "gameplay/characters/Collector.h"
#include "screens/powerups/PowerUpButtons.h"

namespace {

using Quenda::Crandle::EyeButton;
using Quenda::Crandle::InvisibleButton;
using Quenda::Crandle::PowerUpData;

class PowerUpLevelTest : public CombatWorld {};

TEST_F(PowerUpLevelTest, TheInvisibilityTimerEndsInItsLevelOrGoesWithIt) {
    SceneObject::Create("PlayerDataManager").Add<PlayerDataManager>();
    Player& baby = SpawnPlayer();
    level->player = &baby;
    Step();
    InvisibleButton& button = SceneObject::Create("button").Add<InvisibleButton>();
    PowerUpData::SetInvisibleCount(2);
    button.ApplyPowerUp();
    EXPECT_EQ(baby.Collector().CountProcessor(CollectibleType::Invisible), 1);
    Run(InvisibleButton::kSeconds + 0.5);
    EXPECT_EQ(baby.Collector().CountProcessor(CollectibleType::Invisible), 0) << "the timer runs out in play";

    // A level that ends first takes the timer along: nothing of it reaches what comes next.
    button.ApplyPowerUp();
    level->Object().DestroyNow();
    // Time runs past the point where the timer would have fired, to show that it does nothing with
    // the level gone.
    Run(InvisibleButton::kSeconds + 0.5);
    EXPECT_EQ(PowerUpData::InvisibleCount(), 0);
}

TEST_F(PowerUpLevelTest, TheEyeMarksOthersByTheirSideUntilTheyDieOrTheLevelGoes) {
    SceneObject::Create("PlayerDataManager").Add<PlayerDataManager>();
    Player& baby = SpawnPlayer();
    Enemy& thief = SpawnThief();
    level->player = &baby;
    baby.SetRole(Role::Hider);
    thief.SetRole(Role::Seeker);
    level->characters = {&baby, &thief};
    SceneObject& body = thief.Object().AddChild("body");
    // The eye marks a character by changing the layer of its body mesh, so the thief is given one
    // here.
    thief.bodyMesh = body.Add<SkinnedMeshRenderer>();
    Step();
    // The layer is read before the eye is used, as it is what a death has to put back.
    const int own = body.Layer();
    EyeButton& button = SceneObject::Create("button").Add<EyeButton>();
    PowerUpData::SetEyeCount(2);
    button.ApplyPowerUp();
    EXPECT_EQ(body.Layer(), Layers::kEnemy);
    Character::OnDie.Raise(&thief);
    EXPECT_EQ(body.Layer(), own) << "a death puts the body back at once";

    // The handlers belong to the level: once it has gone, a death there no longer reaches them.
    button.ApplyPowerUp();
    level->Object().DestroyNow();
    // The body gets a layer by hand. A handler still listening would put the old one back on the
    // death raised next, so finding it unchanged shows that none is left.
    body.SetLayer(Layers::kAlly);
    Character::OnDie.Raise(&thief);
    EXPECT_EQ(body.Layer(), Layers::kAlly);
    EXPECT_EQ(PowerUpData::EyeCount(), 0);
}

}  // namespace
