/*
 * Runs the player's saved data against the key-value store: defaults, key names, day counting,
 * power-up counts, the skin draw and the time helpers. The fixture adds the manager to a scene
 * object and steps one frame; calling Start again stands for the next launch, because the store
 * outlives the manager while what the manager holds in memory is lost. Tests about days set the
 * calendar first, since the days are counted during a start. Many values are set through the
 * manager and read back from the store by key, so a renamed key fails here.
 */
#include "core/progress/PlayerDataManager.h"

#include <gmock/gmock.h>

#include <functional>
#include <set>

#include "core/progress/Helper.h"
#include "core/progress/PowerUpData.h"
#include "engine/storage/KeyValueStore.h"
#include "platform/EventsFile.h"
#include "support/EngineTest.h"

namespace {

using Quenda::LevelResult;
using Quenda::TypeEquipment;
using Quenda::Crandle::PowerUpData;
using Quenda::Crandle::PowerUpType;

class PlayerDataManagerTest : public EngineTest {
protected:
    PlayerDataManagerTest() { Start(); }

    /// The master scene's start: a new manager, as on the next launch.
    void Start() {
        // The old manager goes before the new one is made, so the two never live side by side. On
        // the first call there is none yet.
        if (data) data->Object().DestroyNow();
        data = SceneObject::Create("PlayerDataManager").Add<PlayerDataManager>();
        // Once this frame has run, the start has counted the day and stored it.
        Step();
    }

    void StartOn(const char* day) {
        // The clock moves before the start, which reads the day. The text must parse, as the
        // result is dereferenced directly.
        Calendar::Set(*Moment::Parse(day));
        Start();
    }

    KeyValueStore& store = KeyValueStore::Current();
    Ref<PlayerDataManager> data;
};

TEST_F(PlayerDataManagerTest, EveryReadGivesItsDefaultAndWritesNothing) {
    // The fixture's own start has already stored today's date. Emptying and saving the store means
    // that a write by one of the reads below would show as an unsaved change.
    store.DeleteAll();
    ASSERT_TRUE(store.Save());
    // Flags are compared as whole numbers, false as 0 and true as 1. A default of -1 marks what 0
    // could not, such as no skin equipped or a count that was never stored.
    const struct {
        const char* what;
        std::function<int()> read;
        int otherwise;
    } cases[] = {
        {"max level", [&] { return data->GetMaxLevelReached(); }, 1},
        {"wins", [&] { return data->GetLevelResult(7, LevelResult::Win); }, 0},
        {"undecided", [&] { return data->GetLevelResult(7, LevelResult::NotDecided); }, 0},
        {"score", [&] { return data->GetLevelScore(3, GameMode::HIDE); }, 0},
        {"unlocked", [&] { return data->GetLevelUnlocked(4); }, false},
        {"power-up", [&] { return data->GetPowerUp(PowerUpType::Eye); }, false},
        {"tutorial to show", [&] { return data->GetTutorial(); }, true},
        {"skin unlocked", [&] { return data->GetUnlockSkin(TypeEquipment::Hat, 3); }, false},
        {"equipped", [&] { return data->GetIdEquipSkin(TypeEquipment::Skin); }, -1},
        {"videos for a skin", [&] { return data->GetNumberWatchVideoSkin(TypeEquipment::Pet, 2); }, 0},
        {"gold", [&] { return data->GetGold(); }, 300},
        {"keys", [&] { return data->GetKey(); }, 0},
        {"ladder", [&] { return data->GetCurrentIndexRewardEndGame(); }, 0},
        {"ladder steps", [&] { return data->GetProcessReceiveRewardEndGame(); }, 0},
        {"daily videos", [&] { return data->GetNumberWatchDailyVideo(); }, 0},
        {"free spin", [&] { return data->GetFreeSpin(); }, true},
        {"spins", [&] { return data->GetNumberWatchVideoSpin(); }, 0},
        {"sound", [&] { return data->GetSoundSetting(); }, true},
        {"music", [&] { return data->GetMusicSetting(); }, true},
        {"vibration", [&] { return data->GetVibrationSetting(); }, true},
        {"days played", [&] { return data->GetDayPlaying(); }, 1},
        {"days in a row", [&] { return data->ConsecutivePlayedDays(); }, 0},
        {"reviewed", [&] { return data->IsReviewed(); }, false},
        {"plays", [&] { return data->GetNumberPlay(); }, 0},
        {"eye", [] { return PowerUpData::EyeCount(); }, -1},
        {"sprint", [] { return PowerUpData::SprintCount(); }, -1},
        {"invisible", [] { return PowerUpData::InvisibleCount(); }, -1},
    };
    for (const auto& [what, read, otherwise] : cases) EXPECT_EQ(read(), otherwise) << what;
    EXPECT_EQ(data->GetTimeLoginSpinFreeWheel(), "");
    EXPECT_EQ(data->GetTimeLoginSpinVideo(), "");
    EXPECT_EQ(data->GetStringName(), "Player");
    // With no date stored, the last played day is the calendar's today.
    EXPECT_EQ(data->LastPlayedDay().DateText(), "2027-01-04");
    EXPECT_EQ(data->GetDataLevel().ToString(), "level: 1, isKeyCollected: False, displayLevel: 1");
    // The count of daily videos comes from this field in memory, so setting it leaves the store
    // untouched.
    data->numberSpinDaily = 5;
    EXPECT_EQ(data->GetNumberWatchDailyVideo(), 5);
    EXPECT_FALSE(store.HasUnsavedChanges());
}

TEST_F(PlayerDataManagerTest, ValuesGoUnderTheirNamedKeys) {
    // Results are counted, not overwritten: each call adds one under the level and the result, so
    // two wins store 2. NotDecided still reads 0 after it has been set.
    data->SetLevelResult(7, LevelResult::Win);
    data->SetLevelResult(7, LevelResult::Win);
    data->SetLevelResult(7, LevelResult::Lose);
    data->SetLevelResult(7, LevelResult::NotDecided);
    data->SetLevelScore(3, GameMode::HIDE, 12);
    data->SetLevelUnlocked(6);
    data->SetPowerUp(PowerUpType::Run);
    data->SetTutorial();
    data->SetUnlockSkin(TypeEquipment::Hat, 3);
    data->SetIdEquipSkin(TypeEquipment::Skin, 4);
    data->SetNumberWatchVideoSkin(TypeEquipment::Pet, 2, 1);
    data->SetFreeSpin(false);
    data->SetVibrationSetting(false);
    EXPECT_EQ(store.GetInt("7_win", 0), 2);
    EXPECT_EQ(store.GetInt("7_lose", 0), 1);
    EXPECT_EQ(data->GetLevelResult(7, LevelResult::NotDecided), 0);
    EXPECT_EQ(store.GetInt("3_HIDE", 0), 12);
    EXPECT_EQ(store.GetInt("level_unlocked_6", 0), 1);
    EXPECT_EQ(store.GetInt("Run", 0), 1);
    // The stored flag and the getter are opposites: 1 is stored once the tutorial is done, and
    // GetTutorial then gives false.
    EXPECT_EQ(store.GetInt("Tutorial", 0), 1);
    EXPECT_FALSE(data->GetTutorial());
    // Skin keys join a prefix, the type's name and the skin's id. The equipped skin has no id in
    // its key, because there the id is the value.
    EXPECT_EQ(store.GetInt("DataTypeSkinHat3", 0), 1);
    EXPECT_EQ(store.GetInt("DataEquipSkinSkin", 0), 4);
    EXPECT_EQ(store.GetInt("DataNumberWatchVideoPet2", 0), 1);
    EXPECT_FALSE(data->GetFreeSpin());
    EXPECT_FALSE(data->GetVibrationSetting());
    EXPECT_TRUE(data->GetSoundSetting()) << "vibration is a key of its own";

    store.SetInt("DataTypeSkinPet1", 2);
    store.SetInt("SoundSetting", 2);
    EXPECT_TRUE(data->GetUnlockSkin(TypeEquipment::Pet, 1)) << "any value but 0 unlocks";
    EXPECT_FALSE(data->GetSoundSetting()) << "a flag is on only at 1";
}

TEST_F(PlayerDataManagerTest, TheProgressRecordIsKeptAndRaisesTheHighestLevelOnly) {
    data->SetDataLevel(DataLevel(5, 5, false));
    // The second record has a lower level but a higher display level. The highest level stays 5,
    // so it follows the level, not the display level, and does not fall.
    data->SetDataLevel(DataLevel(3, 8, true));
    EXPECT_EQ(store.GetString("DataLevel", ""), R"({"level":3,"isKeyCollected":true,"displayLevel":8})");
    EXPECT_EQ(data->GetMaxLevelReached(), 5);

    Start();
    EXPECT_EQ(data->GetDataLevel().ToString(), "level: 3, isKeyCollected: True, displayLevel: 8");
    // The new text is in the store, but the manager answers from the record it read before; only
    // another start would read it.
    store.SetString("DataLevel", R"({"level":9})");
    EXPECT_EQ(data->GetDataLevel().level, 3) << "read once, then kept";
}

TEST_F(PlayerDataManagerTest, AProgressTextThatIsNoRecordGivesTheFirstLevelAndIsTriedAgain) {
    store.SetString("DataLevel", "{\"level\":");
    Start();
    EXPECT_EQ(data->GetDataLevel().ToString(), "level: 1, isKeyCollected: False, displayLevel: 1");
    EXPECT_EQ(store.GetString("DataLevel", ""), "{\"level\":") << "not overwritten";
    // There is no start in between: the default given for a bad text is not kept, so the next call
    // parses the store again and finds the good record.
    store.SetString("DataLevel", R"({"level":4,"displayLevel":6})");
    EXPECT_EQ(data->GetDataLevel().displayLevel, 6);
}

TEST_F(PlayerDataManagerTest, DaysPlayedCountOnceADayAndRunsOfDaysBreakOnGapsAndClocksSetBack) {
    EXPECT_FALSE(store.Has("day_playing")) << "nothing counted on the first day";
    EXPECT_FALSE(store.Has("consecutive_played_days"));
    EXPECT_EQ(store.GetString("last_played_day", ""), "2027-01-04");

    // Each row goes on from the state the row before left. Dates count, not hours: two minutes
    // across midnight make a second day and a run of 1. Another start on the 6th changes nothing.
    // The 9th is a new day played, but the gap sets the run to 1. Going back from the 10th to the
    // 9th adds no day and also sets the run to 1, and the 10th then counts once more, as 6 and 2.
    const struct {
        const char* day;
        int played;
        int inARow;
    } starts[] = {
        {"2027-01-04 23:59:00", 1, 0}, {"2027-01-05 00:01:00", 2, 1}, {"2027-01-06 18:00:00", 3, 2},
        {"2027-01-06 20:00:00", 3, 2}, {"2027-01-09 08:00:00", 4, 1}, {"2027-01-10 08:00:00", 5, 2},
        {"2027-01-09 08:00:00", 5, 1}, {"2027-01-10 08:00:00", 6, 2},
    };
    for (const auto& [day, played, inARow] : starts) {
        StartOn(day);
        EXPECT_EQ(data->GetDayPlaying(), played) << day;
        EXPECT_EQ(data->ConsecutivePlayedDays(), inARow) << day;
        EXPECT_EQ(data->LastPlayedDay().DateText(), std::string_view(day).substr(0, 10));
    }

    // Each start tells analytics how far the player has come and on how many days.
    data->SetMaxLevelReached(4);
    StartOn("2027-01-11 08:00:00");
    // The earlier starts wrote events too, so the ones of this start are looked up from the end.
    const std::vector<std::string> lines = EventsFile::ForRun().Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_THAT(lines[lines.size() - 3], testing::HasSubstr(R"("name": "level_reach", "value": "4")"));
    EXPECT_THAT(lines[lines.size() - 2], testing::HasSubstr(R"("name": "days_playing", "value": "7")"));

    store.SetString("last_played_day", "04/01/2027");
    StartOn("2027-01-12 08:00:00");
    // Taken as the 12th itself, the bad date makes this no new day, so the 7 from the 11th stays.
    // The start then stores a date that reads.
    EXPECT_EQ(data->GetDayPlaying(), 7) << "a date that does not read counts as today";
    EXPECT_EQ(store.GetString("last_played_day", ""), "2027-01-12");
}

TEST_F(PlayerDataManagerTest, PowerUpCountsAreNeverStoredBelowZero) {
    PowerUpData::SetEyeCount(-3);
    PowerUpData::SetSprintCount(2);
    PowerUpData::SetInvisibleCount(1);
    // The fallback of -9 tells a stored 0 from a missing key.
    EXPECT_EQ(store.GetInt("eye_count", -9), 0);
    EXPECT_EQ(PowerUpData::SprintCount(), 2);
    EXPECT_EQ(store.GetInt("invisible_count", -9), 1);
}

TEST_F(PlayerDataManagerTest, OtherCharactersDrawEverySkinButTheWornOneBeforeAnyRepeats) {
    data->SetIdEquipSkin(TypeEquipment::Skin, 5);
    std::multiset<int> drawn;
    // Skin ids run from 1 to 27. Without the worn 5 that leaves 26, so 26 draws must give each of
    // them once.
    for (int i = 0; i < 26; ++i) drawn.insert(data->GetIdSkinOtherPlayer());
    EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), 26u);
    EXPECT_FALSE(drawn.contains(5));
    EXPECT_TRUE(drawn.contains(1) && drawn.contains(27));

    // Changing skins can leave the worn one as all the bag holds; the bag then starts over.
    data->ClearListIdSkin();
    // A copy of what the bag should still hold. After 25 of 26 draws one id is left, and wearing
    // it leaves the bag nothing it may give.
    std::set<int> left;
    for (int id = 1; id <= 27; ++id)
        if (id != 5) left.insert(id);
    for (int i = 0; i < 25; ++i) left.erase(data->GetIdSkinOtherPlayer());
    ASSERT_EQ(left.size(), 1u);
    data->SetIdEquipSkin(TypeEquipment::Skin, *left.begin());
    const int next = data->GetIdSkinOtherPlayer();
    EXPECT_NE(next, *left.begin());
    EXPECT_TRUE(next >= 1 && next <= 27) << next;
}

TEST_F(PlayerDataManagerTest, HelperFormatsTimesAndTellsANewDay) {
    EXPECT_EQ(Helper::FormatTime(5, 9, false), "05:09");
    EXPECT_EQ(Helper::FormatTime(5, 9, true), "05M 09S");
    // Minutes are not carried into hours, so 120 stays 120.
    EXPECT_EQ(Helper::FormatTime(120, 10, false), "120:10");
    EXPECT_EQ(Helper::FormatTimeIgnorSecond(1, 30, true), "01H 30M");
    EXPECT_EQ(Helper::FormatTimeIgnorSecond(0, 0, false), "00:00");

    // Today is 2027-01-04. Only the date counts, not the time of day. A stored date in the future
    // is no new day, while a text that does not read as a date is one.
    const struct {
        const char* stored;
        bool newDay;
    } cases[] = {
        {"2027-01-03", true},  {"2027-01-03 23:59:59", true},
        {"2027-01-04", false}, {"2027-01-04 09:59:00", false},
        {"2027-01-05", false}, {"", true},
        {"yesterday", true},
    };
    for (const auto& [stored, newDay] : cases) EXPECT_EQ(Helper::CheckNewDay(stored), newDay) << stored;
    // The amount is random, so many draws probe the bounds; both 100 and 249 are allowed, but
    // neither has to come up.
    for (int i = 0; i < 200; ++i) {
        const int gold = Helper::GetRandomGoldReward();
        EXPECT_TRUE(gold >= 100 && gold <= 249) << gold;
    }
}

}  // namespace
