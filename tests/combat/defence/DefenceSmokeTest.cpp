/*
 * Checks the ground the other defence tests stand on: play has begun, a watched video pays once,
 * and SetGold reaches the profile.
 */
#include "combat/support/DefenceWorld.h"

namespace {

class DefenceSmokeTest : public DefenceWorld {};

TEST_F(DefenceSmokeTest, TheGameIsInPlayAndAVideoPays) {
    EXPECT_EQ(game->CurrentGameState(), static_cast<int>(GameState::IN_GAME));
    int paid = 0;
    EXPECT_EQ(ads->ShowAdsReward({ads, [&paid] { ++paid; }}, "rv_trap_ingame"), Vorlen::RewardAdStatus::ShowVideoReward);
    WatchVideo();
    EXPECT_EQ(paid, 1);
    SetGold(120);
    EXPECT_EQ(game->Profile.GetGold(), 120);
}

}  // namespace
