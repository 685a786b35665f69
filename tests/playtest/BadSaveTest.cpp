/*
 * Plays the opening of the game on damaged data folders and checks that damage the game meets on
 * the way is named in the log while the rest of the save survives. Prepare writes a save into an
 * empty folder, PlayIntoALevel drives the game from the lobby into a level on it and hands back
 * what the store then holds, and LogText gives the log to search. The folder on disk is what links
 * these steps, so one must be done with its files before the next opens them. The first test
 * measures its damaged rounds against a control run on a good save; the second cuts the files
 * short.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "MetaSteps.h"
#include "engine/storage/SaveFile.h"
#include "playtest/Driver.h"

namespace {

namespace fs = std::filesystem;
using MetaSteps::Answer;

/// What a first run and a won first level leave in the store.
const SaveFile::Values& WonFirstLevel() {
    // Built once, at the first call, and shared by reference from then on: a test that wants to
    // damage the values has to take a copy.
    static const SaveFile::Values values = [] {
        SaveFile::Values v{
            {"gdpr_consent", int64_t{1}},
            {"local_consent_answer", int64_t{1}},
            {"vorlen_analytic_first_version", std::string("1.0.0")},
            {"vorlen_analytic_last_played_day", std::string("2027-01-04")},
            {"vorlen_analytic_session_count", 71.5},
            {"vorlen_analytic_first_win_rate_data",
             std::string(R"({"m_Keys":[{"level":1,"mode":""}],"m_Values":[{"levelPlayedCount":1,"winCount":1}]})")},
            {"vorlen_analytic_interstitial_count", int64_t{2}},
            {"vorlen_analytic_reward_count", int64_t{1}},
            {"DataLevel", std::string(R"({"level":2,"isKeyCollected":false,"displayLevel":2})")},
            {"DataMaxLevelReached", int64_t{2}},
            {"last_played_day", std::string("2027-01-04")},
            {"Tutorial", int64_t{1}},
            {"TutBtnTransform", int64_t{1}},
            {"TutorialStartGame", int64_t{1}},
            {"GOLD", int64_t{150}},
            {"1_win", int64_t{1}},
            {"id_skin_to_unlock", int64_t{2}},
            {"unlock_skin_2", 0.5},
            {"reward_skill", int64_t{1}},
            {"sprint_count", int64_t{0}},
            {"Run", int64_t{1}},
            {"remote_config_active", std::string("{}")},
            {"skin_data_save_1",
             std::string(R"({"id":1,"isOwned":true,"isUsing":true,"currentReward":0,"totalReward":1})")},
            {"tower_data_save_1", std::string(R"({"id":1,"count":1,"currentReward":0,"totalReward":1})")},
            {"weapon_data_save_10",
             std::string(R"({"weaponType":1,"isSpecial":false,"id":10,"count":1,"isOwned":true,"isUsing":true,)"
                         R"("currentReward":0,"totalReward":1,"levelUpgrade":0,"damageUpgrade":0.0,)"
                         R"("totalMagazineUpgrade":0})")},
        };
        return v;
    }();
    return values;
}

/// Keys this road does not read: a level's end, the shop, the first consent and the lessons read them.
const std::set<std::string, std::less<>> kReadLater = {"1_win",
                                                       "Run",
                                                       "gdpr_consent",
                                                       "TutBtnTransform",
                                                       "TutorialStartGame",
                                                       "id_skin_to_unlock",
                                                       "reward_skill",
                                                       "unlock_skin_2",
                                                       "tower_data_save_1",
                                                       "vorlen_analytic_first_win_rate_data"};

// Three ways to damage a value: another type than the key's own, text that is no JSON, and the
// outermost numbers. For a key that holds a number, Garbage is a wrong type as well; so is Extreme
// for a key that holds text.
enum class Bad { WrongType, Garbage, Extreme };

// `index` matters to Extreme alone, where odd gives the largest value and even the smallest. The
// caller has already counted on when it passes it: the key at position 0 arrives with 1 and gets
// the maximum, the one at position 1 arrives with 2 and gets the minimum.
SaveFile::Value Spoilt(const SaveFile::Value& good, Bad bad, size_t index) {
    switch (bad) {
        case Bad::WrongType:
            if (std::holds_alternative<std::string>(good)) return int64_t{7};
            return std::string("seven");
        case Bad::Garbage: return std::string("\x01{{[ not \xff json");
        case Bad::Extreme:
            if (std::holds_alternative<double>(good)) return index % 2 ? 1e308 : -1e308;
            return index % 2 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    // Reached only by a value outside the enumerators, since each case above returns.
    return good;
}

// Clears the whole folder and not just the save, so that no log, settings or store of an earlier
// round is left to be taken for this one's. It returns void because ASSERT_TRUE needs that; a
// failed commit ends this function, not the test that called it.
void Prepare(const fs::path& folder, const SaveFile::Values& values) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    SaveFile file(folder / "save.sqlite");
    SaveFile::Writes writes;
    for (const auto& [key, value] : values) writes.emplace(key, value);
    std::string error;
    ASSERT_TRUE(file.Commit(false, writes, error)) << error;
}

SaveFile::Values Stored(const fs::path& folder) {
    SaveFile file(folder / "save.sqlite");
    return file.TakeLoaded();
}

/// From the lobby into a level on that folder; what the store holds at the end.
SaveFile::Values PlayIntoALevel(const fs::path& folder) {
    {
        // The inner block destroys the driver before Stored opens the same save file.
        playtest::Driver driver({.dataDir = folder});
        const MetaSteps::Json lobby = MetaSteps::ReachLobby(driver);
        EXPECT_TRUE(MetaSteps::Has(lobby["buttons"], "UiMainLobby.btnTapToPlay")) << lobby.dump();
        MetaSteps::StartLevel(driver);
        Answer(driver, "run 2");
        const MetaSteps::Json state = Answer(driver, "state");
        EXPECT_EQ(state["state"], "IN_GAME") << state.dump();
        EXPECT_EQ(state["faults"], 0);
    }
    return Stored(folder);
}

// A log that is not there reads as empty text, so a search in it finds nothing and the expectation
// fails with its key.
std::string LogText(const fs::path& folder) {
    std::ifstream file(folder / "log.txt");
    return std::string(std::istreambuf_iterator<char>(file), {});
}

TEST(BadSaveTest, EveryStoredKeyHoldingBadValuesIsNamedAndCostsNothingElse) {
    const fs::path folder = fs::temp_directory_path() / fmt::format("tiptoe-badsave-{}", getpid());
    Prepare(folder, WonFirstLevel());
    // What the road itself changes, so that "kept" means as a good save would have it.
    const SaveFile::Values control = PlayIntoALevel(folder);

    for (const Bad bad : {Bad::WrongType, Bad::Garbage, Bad::Extreme}) {
        // Half of the keys at a time, so that the other half shows what is kept.
        for (size_t half = 0; half < 2; ++half) {
            SCOPED_TRACE(fmt::format("kind {} half {}", static_cast<int>(bad), half));
            SaveFile::Values values = WonFirstLevel();
            std::vector<std::string> spoilt;
            size_t index = 0;
            for (auto& [key, value] : values) {
                // Even positions are spoilt in half 0 and odd ones in half 1, so over the two
                // rounds each key is damaged once and left good once.
                if (index++ % 2 != half) continue;
                value = Spoilt(value, bad, index);
                spoilt.push_back(key);
            }
            Prepare(folder, values);
            const SaveFile::Values after = PlayIntoALevel(folder);
            const std::string log = LogText(folder);
            for (const std::string& key : spoilt) {
                // Any text is a version.
                if (bad == Bad::Garbage && key == "vorlen_analytic_first_version") continue;
                if (kReadLater.contains(key)) continue;
                EXPECT_NE(log.find(key), std::string::npos) << key << " is not named";
            }
            // The keys left good must still be there, with the value and the type the control run
            // ended with. Comparing with WonFirstLevel instead would fail for whatever the road
            // itself rewrites.
            for (const auto& [key, value] : WonFirstLevel()) {
                if (std::find(spoilt.begin(), spoilt.end(), key) != spoilt.end()) continue;
                const auto kept = after.find(key);
                const auto expected = control.find(key);
                // Fatal, because the next lines read through `kept`, which must not be the end
                // iterator.
                ASSERT_NE(kept, after.end()) << key << " was lost";
                if (expected != control.end()) {
                    EXPECT_TRUE(kept->second == expected->second) << key << " changed";
                }
            }
        }
    }
    fs::remove_all(folder);
}

TEST(BadSaveTest, ATruncatedSaveAndFilesCutShortGetTheirLogLineAndTheGamePlays) {
    const fs::path folder = fs::temp_directory_path() / fmt::format("tiptoe-cutshort-{}", getpid());
    Prepare(folder, WonFirstLevel());
    const auto size = fs::file_size(folder / "save.sqlite");
    // The save is complete and closed when Prepare returns; only then is its second half cut away.
    fs::resize_file(folder / "save.sqlite", size / 2);
    const std::string settings = R"({"music": 0.5, "sou)";
    const std::string remote = R"({"interstitial_interval": "3)";
    // Each stream is a temporary that closes at the end of its statement, so both files are fully
    // written before the driver starts.
    std::ofstream(folder / "settings.json") << settings;
    std::ofstream(folder / "remote-config.json") << remote;

    PlayIntoALevel(folder);
    const std::string log = LogText(folder);
    EXPECT_NE(log.find("is no save file"), std::string::npos) << log;
    EXPECT_TRUE(fs::exists(folder / "save.sqlite.unreadable"));
    // The same size as after the cut shows that the damaged file itself was put aside, not a new
    // or repaired one.
    EXPECT_EQ(fs::file_size(folder / "save.sqlite.unreadable"), size / 2);
    EXPECT_NE(log.find("settings.json"), std::string::npos) << log;
    EXPECT_NE(log.find("remote-config.json"), std::string::npos) << log;
    // A person wrote them: they are left as they were.
    const auto text = [&folder](const char* name) {
        std::ifstream file(folder / name);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    EXPECT_EQ(text("settings.json"), settings);
    EXPECT_EQ(text("remote-config.json"), remote);
    fs::remove_all(folder);
}

}  // namespace
