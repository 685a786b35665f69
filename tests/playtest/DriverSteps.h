#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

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

}  // namespace DriverSteps
