/*
 * Drives the game from boot to a posed scene by sending script commands to the driver and reading
 * its JSON state between them, then moves characters directly through the level. The order
 * matters: the save goes in before any frames run here, the lobby must show its play button before
 * the tap, and the level must be in play before anyone is moved. The count at the end reads the
 * same level instance, so it can be called at any later moment.
 */
#include "playtest/LivingRoom.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "combat/characters/Enemy.h"
#include "content/scenes/CottagePlan.h"
#include "core/level/LevelManager.h"
#include "engine/storage/KeyValueStore.h"
#include "gameplay/characters/Character.h"
#include "playtest/Driver.h"

namespace playtest {

namespace {

using Json = nlohmann::json;

// A value that is not an array, such as null, counts as not holding the name.
bool Has(const Json& list, const std::string& name) {
    return list.is_array() && std::find(list.begin(), list.end(), name) != list.end();
}

/// Runs in quarter seconds until `wanted` holds of the state, at most `seconds`.
template <class Wanted>
Json RunUntil(Driver& driver, Wanted wanted, int seconds) {
    // The state is read before any time runs, so a condition that already holds costs no frames.
    // Ten seconds allow at most 40 quarter-second runs. Running out of time is not reported: the
    // last state comes back either way, and the caller must test it again.
    Json state = Json::parse(driver.Execute("state"));
    for (int i = 0; i < seconds * 4 && !wanted(state); ++i) {
        driver.Execute("run 0.25");
        state = Json::parse(driver.Execute("state"));
    }
    return state;
}

bool InTheLivingRoom(Vec3 position) {
    using namespace CottagePlan;
    // The room's centre is a point on the plan, so its y is compared with the world's z. Height is
    // ignored.
    return std::abs(position.x - kLivingRoom.x) < kRoomWidth / 2 &&
           std::abs(position.z - kLivingRoom.y) < kRoomDepth / 2;
}

/// Moves a character to `at`, as a ride or a vent does.
void Put(Character& character, Vec3 at) {
    character.BeginReTransform();
    character.SetPosition(at);
    character.EndReTransform();
}

}  // namespace

std::string PlayInTheLivingRoom(Driver& driver) {
    KeyValueStore::Current().SetString("DataLevel", R"({"level":2,"isKeyCollected":false,"displayLevel":2})");
    for (const char* line : {"ads nofill", "run 0.3", "tap Consent.accept"}) {
        const Json answer = Json::parse(driver.Execute(line));
        if (!answer["ok"]) return fmt::format("{}: {}", line, answer.dump());
    }
    const Json lobby = RunUntil(
        driver, [](const Json& state) { return Has(state["buttons"], "UiMainLobby.btnTapToPlay"); }, 60);
    if (!Has(lobby["buttons"], "UiMainLobby.btnTapToPlay")) return "no lobby: " + lobby.dump();
    driver.Execute("tap UiMainLobby.btnTapToPlay");
    driver.Execute("run 0.5");
    // This popup may not appear, so its absence is no failure.
    if (Has(Json::parse(driver.Execute("state"))["buttons"], "PopupChooseSkin.btnNoThanks")) {
        driver.Execute("tap PopupChooseSkin.btnNoThanks");
    }
    const Json playing = RunUntil(
        driver, [](const Json& state) { return state["state"] == "IN_GAME"; }, 10);
    if (playing["state"] != "IN_GAME") return "not in play: " + playing.dump();
    if (playing["scene"] != 3) return "level 2 plays the cottage, not scene " + playing["scene"].dump();
    driver.Execute("touch down 1 640 360");
    driver.Execute("touch up 1 640 360");
    driver.Execute("run 1");

    const Ref<LevelManager> level = LevelManager::Instance;
    if (!level || !level->player) return "no level or no user's character";
    const Vec3 room = CottagePlan::Ground(CottagePlan::kLivingRoom);
    Put(*level->player, room + Vec3(2, 0.05f, -6));
    bool thief = false;
    int hiders = 0;
    // The first living enemy becomes the thief and the first two living others the hiders; further
    // characters stay where they are.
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
    if (!thief || hiders != 2) return fmt::format("a thief and two hiders wanted, found {} and {}", thief, hiders);
    driver.Execute("run 0.1");
    // An empty string means success.
    return {};
}

int CharactersInTheLivingRoom() {
    int count = 0;
    // With no level the count is zero. The user's character counts only if it is in this list.
    if (const Ref<LevelManager> level = LevelManager::Instance) {
        for (const Ref<Character>& character : level->characters) {
            if (character && character->IsAlive() && InTheLivingRoom(character->Object().Position())) ++count;
        }
    }
    return count;
}

}  // namespace playtest
