#include <gtest/gtest.h>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "combat/characters/Enemy.h"
#include "content/scenes/CottagePlan.h"
#include "core/level/LevelManager.h"
#include "engine/render/Graphics.h"
#include "engine/storage/KeyValueStore.h"
#include "gameplay/characters/Character.h"
#include "playtest/Driver.h"

namespace {

using Json = nlohmann::json;

Json Answer(playtest::Driver& driver, std::string_view line) {
    const Json answer = Json::parse(driver.Execute(line));
    EXPECT_TRUE(answer["ok"]) << line << ": " << answer.dump();
    return answer;
}

bool Has(const Json& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

template <class Wanted>
Json RunUntil(playtest::Driver& driver, Wanted wanted, int seconds) {
    Json state = Answer(driver, "state");
    for (int i = 0; i < seconds * 4 && !wanted(state); ++i) {
        Answer(driver, "run 0.25");
        state = Answer(driver, "state");
    }
    return state;
}

/// The cottage's living room, walls included.
bool InTheLivingRoom(const Json& position) {
    const float x = position[0];
    const float z = position[2];
    using namespace CottagePlan;
    return std::abs(x - kLivingRoom.x) < kRoomWidth / 2 && std::abs(z - kLivingRoom.y) < kRoomDepth / 2;
}

int CharactersInTheLivingRoom(const Json& state) {
    return static_cast<int>(std::ranges::count_if(state["characters"], [](const Json& character) {
        return character["alive"].get<bool>() && InTheLivingRoom(character["position"]);
    }));
}

/// Moves a character to `at`, as a ride or a vent does.
void Put(Character& character, Vec3 at) {
    character.BeginReTransform();
    character.SetPosition(at);
    character.EndReTransform();
}

}  // namespace

// The cottage's living room in play, as the player sees it: the user's baby runs about it in circles by the stick
// and the look pad together, with a thief and two hiding babies in the room and the HUD up. Prints the median of
// every drawn frame, the figure the software renderer must keep under 16.7 ms in the -O2 build.
TEST(LivingRoomDrawTest, TheLivingRoomInPlayDrawsWithFourCharactersAndTheHud) {
    playtest::Driver driver({});
    KeyValueStore::Current().SetString("DataLevel", R"({"level":2,"isKeyCollected":false,"displayLevel":2})");
    Answer(driver, "ads nofill");
    Answer(driver, "run 0.3");
    Answer(driver, "tap Consent.accept");
    const Json lobby = RunUntil(
        driver, [](const Json& state) { return Has(state["buttons"], "UiMainLobby.btnTapToPlay"); }, 60);
    ASSERT_TRUE(Has(lobby["buttons"], "UiMainLobby.btnTapToPlay")) << lobby.dump();
    Answer(driver, "tap UiMainLobby.btnTapToPlay");
    Answer(driver, "run 0.5");
    if (Has(Answer(driver, "state")["buttons"], "PopupChooseSkin.btnNoThanks")) {
        Answer(driver, "tap PopupChooseSkin.btnNoThanks");
    }
    const Json playing = RunUntil(
        driver, [](const Json& state) { return state["state"] == "IN_GAME"; }, 10);
    ASSERT_EQ(playing["state"], "IN_GAME") << playing.dump();
    ASSERT_EQ(playing["scene"], 3) << "level 2 plays the cottage";
    Answer(driver, "touch down 1 640 360");
    Answer(driver, "touch up 1 640 360");
    Answer(driver, "run 1");

    // The user by the rug, a thief by the far wall, and two babies hiding behind the sofa and by the bookshelf.
    const Ref<LevelManager> level = LevelManager::Instance;
    ASSERT_TRUE(level && level->player);
    const Vec3 room = CottagePlan::Ground(CottagePlan::kLivingRoom);
    Put(*level->player, room + Vec3(2, 0.05f, -6));
    bool thief = false;
    int hiders = 0;
    for (const Ref<Character>& character : level->characters) {
        if (!character || character == level->player || !character->IsAlive()) continue;
        if (!thief && dynamic_cast<const Enemy*>(character.Get())) {
            Put(*character, room + Vec3(-9, 0.05f, 9));
            thief = true;
        } else if (hiders < 2 && !dynamic_cast<const Enemy*>(character.Get())) {
            Put(*character, room + Vec3(hiders == 0 ? 6.0f : -10.0f, 0.05f, hiders == 0 ? 8.0f : -6.0f));
            ++hiders;
        }
    }
    ASSERT_TRUE(thief && hiders == 2);
    Answer(driver, "run 0.1");
    const Json placed = Answer(driver, "state");
    EXPECT_GE(CharactersInTheLivingRoom(placed), 4) << placed.dump();
    EXPECT_FALSE(placed["texts"].empty()) << "the HUD is up";

    // Round in circles: the stick held forward while the look pad turns the camera, and with it the way ahead.
    Answer(driver, "stick 0 1");
    std::vector<double> frames;
    int triangles = 0;
    int drawCalls = 0;
    timespec cpuStart{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpuStart);
    for (int turn = 0; turn < 4; ++turn) {
        Answer(driver, "touch down 2 660 300");
        Answer(driver, "touch move 2 810 300");
        Answer(driver, "draw 0.25");
        const std::vector<double> drawn = driver.LastFrameMs();
        if (const Graphics* graphics = Graphics::Current()) {
            triangles = std::max(triangles, graphics->LastFrame().triangles);
            drawCalls = std::max(drawCalls, graphics->LastFrame().drawCalls);
        }
        frames.insert(frames.end(), drawn.begin(), drawn.end());
        Answer(driver, "touch up 2 810 300");
    }
    timespec cpuEnd{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpuEnd);
    const double cpuMs = ((cpuEnd.tv_sec - cpuStart.tv_sec) * 1e3 + (cpuEnd.tv_nsec - cpuStart.tv_nsec) / 1e6) /
                         static_cast<double>(frames.size());
    // The same frames stepped with no drawing, to tell the drawing's share from the simulation's.
    const double stepMs = Answer(driver, "run 0.5")["stepMs"];
    Answer(driver, "stick 0 0");
    const Json after = Answer(driver, "state");
    EXPECT_EQ(after["state"], "IN_GAME");
    EXPECT_GE(CharactersInTheLivingRoom(after), 3) << after.dump();
    ASSERT_FALSE(frames.empty());
    std::ranges::sort(frames);
    std::printf(
        "The living room in play with %d characters in it and the HUD: %zu frames drawn, median %.1f ms; stepped "
        "without drawing, %.1f ms a frame; the main thread's own time %.1f ms a frame; at most %d triangles in %d "
        "draws\n",
        CharactersInTheLivingRoom(placed), frames.size(), frames[frames.size() / 2], stepMs, cpuMs, triangles,
        drawCalls);
    EXPECT_EQ(after["faults"], 0);
}
