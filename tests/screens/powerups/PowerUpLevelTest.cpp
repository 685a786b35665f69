#include "combat/support/CombatWorld.h"
#include "core/progress/PlayerDataManager.h"
#include "core/progress/PowerUpData.h"
#include "gameplay/characters/Collector.h"
#include "screens/powerups/PowerUpButtons.h"

namespace {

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
    Run(InvisibleButton::kSeconds + 0.5);
    EXPECT_EQ(PowerUpData::InvisibleCount(), 0);
}

}  // namespace
