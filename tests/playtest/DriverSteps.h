#pragma once

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/storage/KeyValueStore.h"
#include "playtest/Driver.h"

/// The small steps every test that plays through the driver takes: a command and its answer, a look at the lists
/// of a state, and running a quarter second at a time until something holds.
namespace DriverSteps {

using Json = nlohmann::json;

/// The command's answer, which must be ok.
inline Json Answer(playtest::Driver& driver, std::string_view line) {
    const Json answer = Json::parse(driver.Execute(line));
    EXPECT_TRUE(answer["ok"]) << line << ": " << answer.dump();
    return answer;
}

inline bool Has(const Json& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

/// Runs a quarter second at a time until `done` holds for the state, at most `seconds`.
template <class Done>
Json RunUntil(playtest::Driver& driver, Done done, double seconds) {
    Json state = Answer(driver, "state");
    for (int i = 0; i < seconds * 4 && !done(state); ++i) {
        Answer(driver, "run 0.25");
        state = Answer(driver, "state");
    }
    return state;
}

/// Runs until a finger can reach the button, at most `seconds`.
inline Json RunUntilButton(playtest::Driver& driver, const std::string& button, double seconds) {
    return RunUntil(
        driver, [&](const Json& state) { return Has(state["buttons"], button); }, seconds);
}

/// Runs until the state is `wanted`, at most `seconds`.
inline Json RunUntilState(playtest::Driver& driver, const std::string& wanted, double seconds) {
    return RunUntil(
        driver, [&](const Json& state) { return state["state"] == wanted; }, seconds);
}

/// Starts the save at `level`, as a player who has come so far and not found the level's key.
inline void SaveAtLevel(int level) {
    KeyValueStore::Current().SetString(
        "DataLevel", fmt::format(R"({{"level":{0},"isKeyCollected":false,"displayLevel":{0}}})", level));
}

/// Through the consent form, and with ads that fill the app-open card that follows it, until a finger can reach
/// play. The level scene is built a slice a frame, and a slow build (under the sanitizers) takes more frames.
inline Json ToTheLobby(playtest::Driver& driver, bool adsFill) {
    Answer(driver, adsFill ? "ads fill" : "ads nofill");
    Answer(driver, "run 0.3");
    Answer(driver, "tap Consent.accept");
    if (adsFill) {
        Answer(driver, "run 1.5");
        Answer(driver, "tap Ad.close");
    }
    const Json lobby = RunUntilButton(driver, "UiMainLobby.btnTapToPlay", 60);
    EXPECT_TRUE(Has(lobby["buttons"], "UiMainLobby.btnTapToPlay")) << lobby.dump();
    return lobby;
}

/// Taps play and turns down the skin offer that may come before the level.
inline void TapPlay(playtest::Driver& driver) {
    Answer(driver, "tap UiMainLobby.btnTapToPlay");
    Answer(driver, "run 0.5");
    if (Has(Answer(driver, "state")["buttons"], "PopupChooseSkin.btnNoThanks")) {
        Answer(driver, "tap PopupChooseSkin.btnNoThanks");
    }
}

}  // namespace DriverSteps
