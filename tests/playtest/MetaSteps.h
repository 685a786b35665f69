#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "playtest/Driver.h"
#include "playtest/DriverSteps.h"

/// The steps a player takes around a level, for the tests that drive the meta screens by touch.
namespace MetaSteps {

using Json = nlohmann::json;

using DriverSteps::Answer;
using DriverSteps::Has;

inline bool HasText(const Json& state, const std::string& part) {
    const Json& texts = state["texts"];
    return std::any_of(texts.begin(), texts.end(),
                       [&part](const Json& text) { return text.get<std::string>().find(part) != std::string::npos; });
}

using DriverSteps::RunUntilButton;

/// From a fresh or a kept save to the lobby, through the consent form or the app-open card, until `button` can be
/// reached (the lobby's play button unless a popup opens over it).
inline Json ReachLobby(playtest::Driver& driver, const std::string& button = "UiMainLobby.btnTapToPlay") {
    Answer(driver, "ads fill");
    Json state = Answer(driver, "state");
    // The level scene is built a slice a frame, and a slow build (under the sanitizers) takes more frames.
    for (int i = 0; i < 300 && !(Has(state["buttons"], button) && state["ad"].is_null()); ++i) {
        if (Has(state["buttons"], "Consent.accept")) Answer(driver, "tap Consent.accept");
        if (Has(state["buttons"], "Ad.close")) Answer(driver, "tap Ad.close");
        Answer(driver, "run 0.25");
        state = Answer(driver, "state");
    }
    return state;
}

/// From the lobby into play: past the look picker and the first touch, until the HUD is up.
inline Json StartLevel(playtest::Driver& driver) {
    Answer(driver, "tap UiMainLobby.btnTapToPlay");
    Json state = Answer(driver, "state");
    for (int i = 0; i < 60 && !Has(state["buttons"], "UIGameplay.btnSetting"); ++i) {
        if (Has(state["buttons"], "PopupChooseSkin.btnNoThanks")) Answer(driver, "tap PopupChooseSkin.btnNoThanks");
        if (state["state"] == "IN_GAME") {
            Answer(driver, "touch down 1 640 360");
            Answer(driver, "touch up 1 640 360");
        }
        Answer(driver, "run 0.25");
        state = Answer(driver, "state");
    }
    return state;
}

/// Taps a video button and watches the card to its reward, then closes it.
inline Json WatchVideo(playtest::Driver& driver, const std::string& button) {
    Answer(driver, "tap " + button);
    const Json card = RunUntilButton(driver, "Ad.close", 2);
    EXPECT_EQ(card["ad"], "rewarded") << button << ": " << card.dump();
    // The card pays only once it has run its seconds.
    Answer(driver, "run 3.5");
    Answer(driver, "tap Ad.close");
    Answer(driver, "run 1");
    return Answer(driver, "state");
}

/// The coin movements logged with this source tag: each payment is one line.
inline std::vector<int64_t> Payments(const playtest::Driver& driver, const std::string& name, const std::string& tag) {
    std::vector<int64_t> found;
    std::ifstream in(driver.DataDir() / "events.jsonl");
    for (std::string line; std::getline(in, line);) {
        const Json event = Json::parse(line, nullptr, false);
        if (!event.is_object() || event.value("name", "") != name) continue;
        const Json& params = event["params"];
        if (params.value("position", "") == tag) found.push_back(params.value("volume", int64_t{0}));
    }
    return found;
}

/// The root-mean-square level of a recording the driver wrote, 0 to 1.
inline double Loudness(const std::filesystem::path& wav) {
    std::ifstream in(wav, std::ios::binary);
    // A plain 16-bit file: the samples follow a 44-byte header.
    in.seekg(44);
    double sum = 0;
    int64_t count = 0;
    for (int16_t sample = 0; in.read(reinterpret_cast<char*>(&sample), sizeof sample); ++count) {
        sum += static_cast<double>(sample) * sample;
    }
    return count ? std::sqrt(sum / static_cast<double>(count)) / 32768.0 : 0;
}

/// A data folder kept across several drivers, for restarts; removed at the end.
class KeptSave {
public:
    KeptSave() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               (std::string("tiptoe-") + test->test_suite_name() + "-" + test->name() + "-" +
                std::to_string(reinterpret_cast<uintptr_t>(this)));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    KeptSave(const KeptSave&) = delete;
    KeptSave& operator=(const KeptSave&) = delete;
    ~KeptSave() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    playtest::Options Options() const {
        playtest::Options options;
        options.dataDir = dir_;
        return options;
    }

private:
    std::filesystem::path dir_;
};

}  // namespace MetaSteps
