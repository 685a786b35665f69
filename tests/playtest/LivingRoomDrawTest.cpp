#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/render/Graphics.h"
#include "playtest/Driver.h"
#include "playtest/DriverSteps.h"
#include "playtest/LivingRoom.h"

namespace {

using Json = nlohmann::json;
using DriverSteps::Answer;

}  // namespace

// The cottage's living room in play, as the player sees it: the user's baby runs about it in circles by the stick
// and the look pad together, with a thief and two hiding babies in the room and the HUD up. The low look draws it
// within its triangle budget, and play goes on unharmed; its time is game_bench's.
TEST(LivingRoomDrawTest, TheLivingRoomInPlayDrawsWithFourCharactersAndTheHud) {
    playtest::Driver driver({});
    ASSERT_EQ(playtest::PlayInTheLivingRoom(driver), "");
    EXPECT_GE(playtest::CharactersInTheLivingRoom(), 4);
    EXPECT_FALSE(Answer(driver, "state")["texts"].empty()) << "the HUD is up";

    // Round in circles: the stick held forward while the look pad turns the camera, and with it the way ahead. The
    // camera comes round behind the baby first.
    Answer(driver, "draw 0.2");
    Answer(driver, "stick 0 1");
    int triangles = 0;
    int drawCalls = 0;
    for (int turn = 0; turn < 4; ++turn) {
        Answer(driver, "touch down 2 660 300");
        Answer(driver, "touch move 2 810 300");
        for (int frame = 0; frame < 15; ++frame) {
            driver.Step(1, true);
            const Graphics* graphics = Graphics::Current();
            ASSERT_TRUE(graphics);
            EXPECT_EQ(graphics->Look(), Look::Low) << "a software renderer takes the low look";
            triangles = std::max(triangles, graphics->LastFrame().triangles);
            drawCalls = std::max(drawCalls, graphics->LastFrame().drawCalls);
        }
        Answer(driver, "touch up 2 810 300");
    }
    Answer(driver, "stick 0 0");
    const Json after = Answer(driver, "state");
    EXPECT_EQ(after["state"], "IN_GAME");
    EXPECT_GE(playtest::CharactersInTheLivingRoom(), 3);
    EXPECT_LT(triangles, 135000) << "at most, in " << drawCalls << " draws";
    EXPECT_EQ(after["faults"], 0);
}
