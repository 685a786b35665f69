/*
 * Pins down the level definition, the role helpers and the player's progress record as plain
 * values, with no scene built. The level tests fill a definition by hand and watch which game mode
 * record SetPlayerRole makes active. The role test goes both ways between role bits and modes, and
 * the last test takes the progress record through its text and JSON forms.
 */
#include "core/levels/LevelData.h"

#include <gmock/gmock.h>

#include <set>

#include "core/levels/DataLevel.h"
#include "core/levels/RoleUlti.h"
#include "engine/storage/JsonRecord.h"
#include "support/EngineTest.h"

namespace {

using Quenda::Crandle::LevelData;
using testing::ElementsAre;

class LevelDataTest : public EngineTest {};

LevelData::GameModeData Mode(GameMode mode, int hiders, float time) {
    LevelData::GameModeData data;
    data.GameMode = mode;
    data.HiderAmount = hiders;
    data.Time = time;
    return data;
}

TEST_F(LevelDataTest, ANewDefinitionHasItsDefaultPoolsAndTrapCounts) {
    const LevelData level;
    EXPECT_THAT(level.HiderRoles, ElementsAre(Role::Baby));
    EXPECT_THAT(level.SeekerRoles, ElementsAre(Role::Daddy));
    EXPECT_EQ(level.CountTrapCanChoose, 3);
    EXPECT_EQ(level.CountTrapAdsRandom, 1);
    EXPECT_EQ(level.PlayerRole, Role::NotSet);
    EXPECT_FALSE(level.ActiveGameModeData);
}

TEST_F(LevelDataTest, APlayerRoleWithAModeTheLevelLacksKeepsTheActiveMode) {
    LevelData level;
    // Two records of one mode, told apart by their hider amounts, so that the test sees which one
    // is picked.
    level.GameModes = {Mode(GameMode::HIDE, 4, 120), Mode(GameMode::HIDE, 9, 60)};
    level.SetPlayerRole(Role::Hider | Role::Manual | Role::Baby, GameMode::HIDE);
    ASSERT_TRUE(level.ActiveGameModeData);
    EXPECT_EQ(level.ActiveGameModeData->HiderAmount, 4) << "the first record of the mode";

    // No record here is for SEEK: the role still changes, while the active record stays the one
    // from the call before.
    level.SetPlayerRole(Role::Seeker | Role::Daddy, GameMode::SEEK);
    EXPECT_EQ(level.PlayerRole, Role::Seeker | Role::Daddy);
    ASSERT_TRUE(level.ActiveGameModeData);
    EXPECT_EQ(level.ActiveGameModeData->GameMode, GameMode::HIDE);
}

TEST_F(LevelDataTest, TheSeekerAmountAddsUpTheGroups) {
    LevelData::GameModeData mode;
    EXPECT_EQ(mode.GetSeekerAmount(), 0);
    mode.SeekerSetups = {{Role::Daddy, 2}, {Role::DaddyThief, 1}};
    EXPECT_EQ(mode.GetSeekerAmount(), 3);
}

TEST_F(LevelDataTest, RolesFindTheirSideAndTheirMode) {
    const struct {
        Role role;
        Role side;
        GameMode mode;
    } cases[] = {
        {static_cast<Role>(13), Role::Hider, GameMode::HIDE}, {static_cast<Role>(18), Role::Seeker, GameMode::SEEK},
        {Role::Manual, Role::NotSet, GameMode::SEEK},         {Role::Hider | Role::Seeker, Role::Hider, GameMode::SEEK},
        {Role::NotSet, Role::NotSet, GameMode::SEEK},
    };
    // A role with both side bits simplifies to Hider yet gives SEEK, so the mode cannot be worked
    // out from the simplified side.
    for (const auto& [role, side, mode] : cases) {
        EXPECT_EQ(RoleUlti::Simplify(role), side) << static_cast<int>(role);
        EXPECT_EQ(RoleUlti::ToGameMode(role), mode) << static_cast<int>(role);
    }
    EXPECT_EQ(RoleUlti::ToCharacterRole(GameMode::SEEK), Role::Seeker);
    EXPECT_EQ(RoleUlti::ToCharacterRole(GameMode::HIDE), Role::Hider);
    EXPECT_EQ(RoleUlti::ToCharacterRole(GameMode::NONE), Role::NotSet);
    EXPECT_EQ(RoleUlti::ToRandomCharacterRole(GameMode::HIDE), static_cast<Role>(9));
    EXPECT_EQ(RoleUlti::ToRandomCharacterRole(GameMode::SEEK), static_cast<Role>(18));
    EXPECT_EQ(RoleUlti::ToRandomCharacterRole(GameMode::NONE), static_cast<Role>(18)) << "no mode seeks";
    // Hider with Manual is 5; the Manual bit (4) is dropped and the Baby bit (8) added, which
    // gives 9.
    EXPECT_EQ(RoleUlti::ToRandomCharacterRole(Role::Hider | Role::Manual), static_cast<Role>(9));
}

TEST_F(LevelDataTest, TheProgressRecordPrintsAndStoresItsThreeFieldsInOrder) {
    EXPECT_EQ(DataLevel().ToString(), "level: 1, isKeyCollected: False, displayLevel: 1");
    EXPECT_EQ(DataLevel(3, 7, true).ToString(), "level: 3, isKeyCollected: True, displayLevel: 7");
    EXPECT_EQ(Json::Write(DataLevel(3, 3, false)), R"({"level":3,"isKeyCollected":false,"displayLevel":3})");
    // The order of the keys does not matter, and the flag left out reads as false.
    const std::optional<DataLevel> back = Json::Parse<DataLevel>(R"({"displayLevel":9,"level":5})");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ToString(), "level: 5, isKeyCollected: False, displayLevel: 9");
}

}  // namespace
