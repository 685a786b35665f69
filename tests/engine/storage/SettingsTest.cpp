/*
 * Loads settings from files and from text, then reads them through setting objects, some of the
 * engine's and some declared here. Each setting takes its value or keeps its default by itself,
 * and a rejected one leaves a line in the log, so the tests check both the values and the lines.
 * Text that cannot be read as an object changes no setting at all.
 */
#include "engine/storage/Settings.h"

#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "engine/storage/StorageFixture.h"

namespace {

using testing::HasSubstr;

// Declaring a setting is enough for loading and the help to know it by its name. The numbers are
// the default, the lowest and the highest value allowed.
const IntSetting kLives("test_lives", 3, 1, 9, "lives at the start");
const FloatSetting kVolume("test_volume", 0.8f, 0, 1, "loudness of everything");
const BoolSetting kHints("test_hints", true, "show the hints");
const TextSetting kAppKey("test_app_key", "", "the ad network's application key");

class SettingsTest : public StorageTest {};

TEST_F(SettingsTest, TakesGoodValuesAndGivesEachBadOneItsDefaultWithALine) {
    // Three values are good. "wifi" is not among the choices, 12 is above 9, "no" is text and not
    // a bool, and the last name is misspelled.
    const std::string text = R"({
        "graphics": "high", "network": "wifi",
        "test_lives": 12, "test_volume": 0.25, "test_hints": "no", "test_app_key": "ca-app-1234",
        "tset_lives": 2
    })";
    WriteBytes(folder / "settings.json", text);
    Settings::Load(folder / "settings.json");

    EXPECT_EQ(EngineSettings::Graphics.Get(), "high");
    EXPECT_EQ(kVolume.Get(), 0.25f);
    EXPECT_EQ(kAppKey.Get(), "ca-app-1234");
    EXPECT_EQ(EngineSettings::Network.Get(), "online");
    EXPECT_EQ(kLives.Get(), 3);
    EXPECT_TRUE(kHints.Get());
    const std::string file = (folder / "settings.json").string();
    EXPECT_EQ(Log::CountRecent(file + ": \"network\" must be online or device. It keeps its default."), 1);
    EXPECT_EQ(Log::CountRecent(file + ": \"test_lives\" must be a whole number from 1 to 9. It keeps its default."), 1);
    EXPECT_EQ(Log::CountRecent(file + ": \"test_hints\" must be true or false. It keeps its default."), 1);
    EXPECT_EQ(Log::CountRecent(file + ": \"tset_lives\" is no setting"), 1);
    EXPECT_EQ(ReadBytes(folder / "settings.json"), text) << "a person's file is left as it is";

    Restart();
    EXPECT_EQ(EngineSettings::Graphics.Get(), "auto") << "settings belong to the run";
}

TEST_F(SettingsTest, AFileThatIsNoObjectLeavesEverySettingAtItsDefault) {
    const struct {
        const char* text;
        const char* line;
    } cases[] = {
        {R"({"graphics": "low",})", "a.json: parse error at line 1, column 20"},
        {R"(["graphics", "low"])", "a.json: should be an object of settings"},
        {"", "a.json: parse error at line 1, column 1"},
    };
    // The log is emptied for each case, so ElementsAre proves that exactly one line was written.
    // In the first case "low" is complete before the stray brace at column 20, yet graphics stays
    // at its default.
    for (const auto& [text, line] : cases) {
        Log::Reset();
        Settings::LoadText(text, "a.json");
        EXPECT_EQ(EngineSettings::Graphics.Get(), "auto") << text;
        EXPECT_THAT(Log::Recent(), testing::ElementsAre(HasSubstr(line))) << text;
    }

    Log::Reset();
    Settings::Load(folder / "missing.json");
    EXPECT_EQ(kLives.Get(), 3);
    EXPECT_TRUE(Log::Recent().empty()) << "the file is optional";
}

TEST_F(SettingsTest, TheHelpListsEverySettingWithWhatItMayBe) {
    const std::string help = Settings::Describe();
    EXPECT_THAT(help, HasSubstr("\"graphics\": how much the picture may cost; auto chooses by the machine (auto, low "
                                "or high; auto when not set)\n"));
    EXPECT_THAT(help, HasSubstr("\"test_lives\": lives at the start (a whole number from 1 to 9; 3 when not set)\n"));
    // The default is shown as the float's short form, 0.8, and not as the longer digits of its
    // double.
    EXPECT_THAT(help, HasSubstr("\"test_volume\": loudness of everything (a number from 0 to 1; 0.8 when not set)"));
    EXPECT_LT(help.find("\"graphics\""), help.find("\"network\""));
}

}  // namespace
