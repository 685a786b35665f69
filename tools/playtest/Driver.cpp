/*
 * Drives the game from lines of text: Execute splits a line into words, looks the first one up in
 * a table of commands and gives the rest to the function found there, then returns one line of
 * JSON. A command reports failure by throwing, and Execute turns that into the answer's error.
 * Game time moves through Step, which runs the engine in frames of one fixed length and measures
 * how long each takes on the real clock. The constructor sets up the data folder, engine, sound,
 * network and first scene in that order, and the destructor takes down what the driver owns. The
 * command table, the network switch and the background flag are shared by the whole process, not
 * held by one driver.
 */
#include "playtest/Driver.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "app/RunContent.h"
#include "app/SceneList.h"
#include "combat/characters/Enemy.h"
#include "core/flow/GameFSM.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameState.h"
#include "core/level/LevelManager.h"
#include "core/progress/PlayerDataManager.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/WavFile.h"
#include "engine/base/Faults.h"
#include "engine/base/TypeName.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Settings.h"
#include "engine/time/Time.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/Window.h"
#include "gameplay/ai/CharacterBehaviour.h"
#include "gameplay/ai/MoverFSM.h"
#include "gameplay/characters/Character.h"
#include "platform/ads/AdNetworkService.h"
#include "platform/ads/AdScreen.h"
#include "platform/ads/AdsOnScreen.h"
#include "platform/reachability/ReachabilityService.h"
#include "playtest/Bot.h"
#include "playtest/Monkey.h"
#include "playtest/Watch.h"
#include "screens/base/UICanvas.h"

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;

// The table is made on first use, so AddCommand may be called at any time, even while other
// globals are still being initialised.
std::map<std::string, Driver::Command>& Commands() {
    static std::map<std::string, Driver::Command> commands;
    return commands;
}

// Splits at whitespace and knows no quotes, so a file name with a space in it becomes two words
// and fails the count of words its command expects.
std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream stream{std::string(line)};
    std::string word;
    while (stream >> word) words.push_back(word);
    return words;
}

/// How near `goto` must come, and how long it and `face` may take.
constexpr float kGotoReach = 1.5f;
constexpr double kGotoSeconds = 60;
constexpr double kFaceSeconds = 10;
/// Simulated seconds that `levels` allows a level, its screens and ads included, unless it is given its own.
constexpr double kLevelSeconds = 600;

// The count must match exactly; one word too many is refused like one too few. The usage text
// reaches the caller as the answer's error.
void Need(const Driver::Call& call, size_t count, const char* usage) {
    if (call.words.size() != count) throw std::runtime_error(fmt::format("usage: {}", usage));
}

// The whole word must be a number: for "12x" strtod stops at the x, so the end is not reached and
// the word is refused. strtod itself accepts "nan" and "inf" and turns "1e400" into infinity,
// which is why the value must also be finite.
double Number(const std::string& word) {
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    if (end == word.c_str() || *end != '\0' || !std::isfinite(value)) {
        throw std::runtime_error(fmt::format("not a number: {}", word));
    }
    return value;
}

// A length of time from 0 to 86400 seconds, both ends included. The upper limit stops a mistyped
// number from running the simulation for days.
double Seconds(const std::string& word) {
    const double seconds = Number(word);
    if (seconds < 0 || seconds > 24 * 3600) throw std::runtime_error(fmt::format("not a time in seconds: {}", word));
    return seconds;
}

// Takes the values by copy, since sorting would disturb the caller's order of frames. The fraction
// must lie between 0 and 1 for the index to stay in range. Of 100 values, 0.99 gives lround(98.01)
// = 98, the second largest; of 4 values, 0.5 gives lround(1.5) = 2, the upper of the middle two.
// No values give 0.
double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<size_t>(std::lround(fraction * static_cast<double>(values.size() - 1)));
    return values[index];
}

Json Position(Vec3 p) {
    return Json::array({p.x, p.y, p.z});
}

/// The network as the scripted player switches it: on, or gone.
class SwitchedNetwork : public ReachabilityService {
public:
    // Each driver makes a new one of these, so a run starts online whatever the run before it did.
    bool online = true;
    Reachability InternetReachability() override {
        return online ? Reachability::ReachableViaLocalAreaNetwork : Reachability::NotReachable;
    }
};

// A view of the service that the reachability code owns. The driver's constructor sets it, so it
// is there by the time a command, which needs a driver, can use it.
SwitchedNetwork*& Network() {
    static SwitchedNetwork* network = nullptr;
    return network;
}

// The side the app was last switched to, kept so that a repeated `app background` does not suspend
// the engine twice.
bool& InBackground() {
    static bool background = false;
    return background;
}

// Fills the table once a process; a table with anything in it counts as filled. The functions
// capture nothing and are handed the driver with each call, so the same ones serve every driver.
void RegisterBuiltIns() {
    auto& commands = Commands();
    if (!commands.empty()) return;

    commands["run"] = [](Driver& driver, Driver::Call& call) {
        Need(call, 1, "run SECONDS");
        driver.Run(Seconds(call.words[0]));
        // Answers are kept as JSON text, because Execute parses each one when it puts the reply
        // together. A bare string without its quotes would fail there, so even plain values go
        // through Json and dump.
        call.answer["stepMs"] = Json(driver.LastStepMs()).dump();
    };
    commands["draw"] = [](Driver& driver, Driver::Call& call) {
        Need(call, 1, "draw SECONDS");
        // Frame times are kept for drawn frames only, so drawing is asked for here. With no frames
        // drawn, the three answers are 0.
        driver.Run(Seconds(call.words[0]), true);
        const std::vector<double> frames = driver.LastFrameMs();
        call.answer["medianMs"] = Json(Percentile(frames, 0.5)).dump();
        call.answer["p99Ms"] = Json(Percentile(frames, 0.99)).dump();
        call.answer["maxMs"] = Json(Percentile(frames, 1)).dump();
    };
    commands["size"] = [](Driver& driver, Driver::Call& call) {
        Need(call, 1, "size WIDTHxHEIGHT");
        Vec2Int size;
        char rest = 0;
        // The last %c catches anything after the height: "800x600" fills two fields and passes,
        // "800x600px" fills three and is refused. A side of 0 is allowed and stands for a window
        // with no pixels, for which DrawFrame does nothing.
        if (std::sscanf(call.words[0].c_str(), "%dx%d%c", &size.x, &size.y, &rest) != 2 || size.x < 0 || size.y < 0 ||
            size.x > 16384 || size.y > 16384) {
            throw std::runtime_error(fmt::format("not a size: {}", call.words[0]));
        }
        driver.Resize(size);
        driver.Step(1);
    };
    commands["key"] = [](Driver& driver, Driver::Call& call) {
        Need(call, 1, "key NAME");
        const std::optional<Key> key = KeyNamed(call.words[0]);
        if (!key) throw std::runtime_error(fmt::format("no such key: {}", call.words[0]));
        // Down and up each get a frame of their own. Set and cleared before a single step, the key
        // would already be up when the game looked.
        Input::SetKey(*key, true);
        driver.Step(1);
        Input::SetKey(*key, false);
        driver.Step(1);
    };
    commands["touch"] = [](Driver& driver, Driver::Call& call) {
        Need(call, 4, "touch down|move|up ID X Y");
        const int id = static_cast<int>(Number(call.words[1]));
        const Vec2 position(Number(call.words[2]), Number(call.words[3]));
        const std::string& phase = call.words[0];
        if (phase == "down") {
            Input::PutTouchDown(id, position);
        } else if (phase == "move") {
            Input::MoveTouch(id, position);
        } else if (phase == "up") {
            Input::LiftTouch(id, position);
        } else {
            // Thrown before the step, so a mistyped phase changes no touch and lets no time pass.
            throw std::runtime_error(fmt::format("not down, move or up: {}", phase));
        }
        driver.Step(1);
    };
    commands["find"] = [](Driver&, Driver::Call& call) {
        Need(call, 1, "find CLASS");
        Json found = Json::array();
        for (const Ref<Component>& component : Scenes::FindAll<Component>()) {
            if (!component->IsActiveAndEnabled()) continue;
            // typeid looks at the object's real class, so a component is found by its own class
            // name, short or qualified, and not by that of a base class. Finding none is no error:
            // the answer is then an empty list.
            const std::string name = TypeName(typeid(*component));
            if (name == call.words[0] || QualifiedTypeName(typeid(*component)) == call.words[0]) {
                found.push_back(Position(component->Object().Position()));
            }
        }
        call.answer["found"] = found.dump();
    };
    commands["open"] = [](Driver& driver, Driver::Call& call) {
        Need(call, 1, "open CLASS");
        bool opened = false;
        // Inactive ones are searched too, since what is to be opened is usually switched off. The
        // first match is opened and the search ends there.
        for (const Ref<Component>& component : Scenes::FindAll<Component>(Search::IncludeInactive)) {
            const std::string name = TypeName(typeid(*component));
            if (name != call.words[0] && QualifiedTypeName(typeid(*component)) != call.words[0]) continue;
            // A screen shows through its own step, with its tweens and its hub; anything else is switched on.
            if (const Ref<UICanvas> screen = component.As<UICanvas>()) {
                screen->Show(true, true);
            } else {
                // The parents are switched on as well, up to the root, since an object below an
                // inactive parent stays inactive whatever its own switch says.
                for (Ref<SceneObject> up = component->Object(); up; up = up->Parent()) up->SetActive(true);
            }
            opened = true;
            break;
        }
        if (!opened) throw std::runtime_error(fmt::format("no {} in the open scenes", call.words[0]));
        driver.Step(2);
    };
    commands["tap"] = [](Driver& driver, Driver::Call& call) {
        Need(call, 1, "tap NAME");
        std::string problem;
        if (!UiSystem::Tap(call.words[0], problem)) throw std::runtime_error(problem);
        driver.Step(2);
    };
    commands["stick"] = [](Driver& driver, Driver::Call& call) {
        Need(call, 2, "stick X Y");
        const Ref<Joystick> stick = Joystick::Named("Movement");
        if (!stick) throw std::runtime_error("there is no movement stick on screen");
        // Each axis is clamped by itself, so "stick 3 -0.5" holds the stick at (1, -0.5), and a
        // full diagonal of (1, 1) passes unchanged.
        stick->Hold(glm::clamp(Vec2(Number(call.words[0]), Number(call.words[1])), Vec2(-1), Vec2(1)));
        driver.Step(1);
    };
    commands["ads"] = [](Driver& driver, Driver::Call& call) {
        Need(call, 1, "ads fill|nofill|fail");
        if (!AdScreen::ForRun().SetFill(call.words[0])) {
            throw std::runtime_error(fmt::format("not fill, nofill or fail: {}", call.words[0]));
        }
        driver.Step(1);
    };
    commands["network"] = [](Driver& driver, Driver::Call& call) {
        Need(call, 1, "network on|off");
        if (call.words[0] != "on" && call.words[0] != "off") {
            throw std::runtime_error(fmt::format("not on or off: {}", call.words[0]));
        }
        Network()->online = call.words[0] == "on";
        driver.Step(1);
    };
    commands["app"] = [](Driver& driver, Driver::Call& call) {
        Need(call, 1, "app background|foreground");
        const std::string& where = call.words[0];
        if (where != "background" && where != "foreground") {
            throw std::runtime_error(fmt::format("not background or foreground: {}", where));
        }
        const bool background = where == "background";
        // Asking for the side the app is already on only steps a frame.
        if (background != InBackground()) {
            InBackground() = background;
            if (background) {
                // The two ways mirror each other: the ads hear of the background while the engine
                // still runs, and of the foreground once it runs again.
                AdNetworkService::ReportAppState(AppState::Background);
                Engine::Suspend();
            } else {
                Engine::Resume();
                AdNetworkService::ReportAppState(AppState::Foreground);
            }
        }
        driver.Step(1);
    };
    commands["clock"] = [](Driver& driver, Driver::Call& call) {
        Need(call, 1, "clock SECONDS");
        const double seconds = Number(call.words[0]);
        // Shifts the calendar from where it stands, by whole seconds: 1.5 becomes 2, and a
        // negative number goes back in time. The game itself moves on by just the one frame below.
        Calendar::Set(Calendar::Now() + static_cast<int64_t>(std::llround(seconds)));
        driver.Step(1);
    };
    commands["shot"] = [](Driver& driver, Driver::Call& call) {
        Need(call, 1, "shot FILE");
        // The frame is drawn from the UI's draw list, so the list is built afresh first. No step
        // is taken: the picture shows the game exactly as the last command left it.
        UiSystem::BuildDrawList();
        driver.DrawFrame();
        if (!driver.Screen().SavePng(call.words[0])) {
            throw std::runtime_error(fmt::format("cannot write {}", call.words[0]));
        }
    };
    commands["record"] = [](Driver& driver, Driver::Call& call) {
        // "begin" starts taking down the mix and "end" writes all since, over whatever commands came between;
        // "bot" lets the bot play for the seconds, to hear a fight as a player makes one.
        const std::string how = call.words.size() == 2 || call.words.size() == 3 ? call.words.back() : "";
        if (how == "begin") {
            // The file named with `begin` is not kept; the recording goes to the one named with
            // `end`.
            Audio::StartRecording();
            return;
        }
        const bool played = call.words.size() == 3 && how == "bot";
        if (how != "end") {
            // A third word other than "bot" leaves `played` false, so two words are expected and
            // three are refused.
            Need(call, played ? 3 : 2, "record FILE SECONDS [bot] | record FILE begin | record FILE end");
            const double seconds = Seconds(call.words[1]);
            Audio::StartRecording();
            if (played) {
                Watch watch;
                // The count of plays goes up with each play by `record`, `bot`, `levels` or
                // `monkey`, so repeated plays in one run differ, yet depend only on the seed and
                // their order. With seed 7 and no plays before, this bot gets 8 and the next one
                // 9.
                Bot bot(driver, watch, driver.Settings().seed + static_cast<uint64_t>(++driver.Plays()));
                bot.Play(seconds);
            } else {
                driver.Run(seconds);
            }
        } else if (!Audio::IsRecording()) {
            throw std::runtime_error("no recording begun");
        }
        // Both the timed forms and `end` come through here, so each successful start is matched by
        // one stop.
        const AudioClipPtr clip = Audio::StopRecording();
        try {
            WavFile::Write(call.words[0], *clip);
        } catch (const std::exception& failure) {
            throw std::runtime_error(fmt::format("cannot write {}: {}", call.words[0], failure.what()));
        }
    };
    commands["bot"] = [](Driver& driver, Driver::Call& call) {
        Need(call, 1, "bot SECONDS");
        const double seconds = Seconds(call.words[0]);
        Watch watch;
        Bot bot(driver, watch, driver.Settings().seed + static_cast<uint64_t>(++driver.Plays()));
        bot.Play(seconds);
        call.answer["wins"] = Json(bot.Wins()).dump();
        call.answer["losses"] = Json(bot.Losses()).dump();
        call.answer["stuck"] = Json(bot.Stuck()).dump();
        call.answer["violations"] = Json(watch.Violations()).dump();
    };
    commands["levels"] = [](Driver& driver, Driver::Call& call) {
        if (call.words.size() != 1 && call.words.size() != 2) throw std::runtime_error("usage: levels COUNT [SECONDS]");
        const double count = Number(call.words[0]);
        // Checked while still a double, so that 2.5 is refused rather than cut to 2 by the cast
        // further down.
        if (count < 1 || count > 1000 || count != std::floor(count)) {
            throw std::runtime_error(fmt::format("not a count of levels: {}", call.words[0]));
        }
        // Three levels get 1800 s by default. Only a time given by hand is held to the one-day
        // limit of Seconds; the default for many levels may go beyond it.
        const double seconds = call.words.size() == 2 ? Seconds(call.words[1]) : count * kLevelSeconds;
        Watch watch;
        Bot bot(driver, watch, driver.Settings().seed + static_cast<uint64_t>(++driver.Plays()));
        const bool ended = bot.PlayLevels(static_cast<int>(count), seconds);
        // Growth shows only when levels are compared, so it is worked out after the play and added
        // to the watch's own findings before these are read for the answer.
        for (std::string& finding : GrowthBetweenLevels(bot.Levels())) watch.Report(std::move(finding));
        Json levels = Json::array();
        for (const Bot::Played& played : bot.Levels()) {
            levels.push_back({{"level", played.level},
                              {"displayLevel", played.displayLevel},
                              {"scene", played.scene},
                              {"result", played.won ? "Win" : "Lose"},
                              {"seconds", std::round(played.seconds * 10) / 10},
                              {"objects", played.objects},
                              {"lasting", played.lastingObjects},
                              {"firstMet", played.firstMetObjects},
                              {"heapMiB", std::round(played.heapBytes / (1 << 20) * 10) / 10}});
        }
        call.answer["wins"] = Json(bot.Wins()).dump();
        call.answer["losses"] = Json(bot.Losses()).dump();
        call.answer["levels"] = levels.dump();
        call.answer["stuck"] = Json(bot.Stuck()).dump();
        call.answer["violations"] = Json(watch.Violations()).dump();
        // Thrown only after the answers are filled in: Execute keeps them beside the error, so a
        // run that fell short still tells of the levels it did finish.
        if (!ended) {
            throw std::runtime_error(
                fmt::format("{} of {} levels ended in {:.0f} s", bot.Wins() + bot.Losses(), count, seconds));
        }
    };
    commands["goto"] = [](Driver& driver, Driver::Call& call) {
        Need(call, 3, "goto X Y Z");
        const Vec3 target(Number(call.words[0]), Number(call.words[1]), Number(call.words[2]));
        Watch watch;
        // Takes the seed as it is and leaves the count of plays alone, so a walk put between two
        // plays does not change the seed of the second. The same holds for `face`.
        Bot walker(driver, watch, driver.Settings().seed);
        if (!walker.WalkTo(target, kGotoReach, kGotoSeconds)) {
            throw std::runtime_error(fmt::format("not within {} units of there after {} s", kGotoReach, kGotoSeconds));
        }
    };
    commands["face"] = [](Driver& driver, Driver::Call& call) {
        Need(call, 3, "face X Y Z");
        const Vec3 point(Number(call.words[0]), Number(call.words[1]), Number(call.words[2]));
        Watch watch;
        Bot looker(driver, watch, driver.Settings().seed);
        if (!looker.FaceTowards(point, kFaceSeconds)) {
            throw std::runtime_error(fmt::format("the camera does not aim there after {} s", kFaceSeconds));
        }
    };
    commands["monkey"] = [](Driver& driver, Driver::Call& call) {
        Need(call, 1, "monkey SECONDS");
        const double seconds = Seconds(call.words[0]);
        Watch watch;
        // The seed is multiplied so that a monkey and a bot started from the same seed and count
        // do not share a random sequence: with seed 1 and the first play, the bot gets 2 and the
        // monkey 7920.
        Monkey monkey(driver, watch, driver.Settings().seed * 7919 + static_cast<uint64_t>(++driver.Plays()));
        monkey.Play(seconds);
        call.answer["violations"] = Json(watch.Violations()).dump();
    };
    commands["state"] = [](Driver&, Driver::Call& call) {
        Need(call, 0, "state");
        // Every field gets a value before anything is looked up, so the reply has the same fields
        // while the game is still booting and no manager or level exists.
        call.answer["state"] = Json("BOOT").dump();
        call.answer["level"] = Json(nullptr).dump();
        call.answer["displayLevel"] = Json(nullptr).dump();
        call.answer["scene"] = Json(nullptr).dump();
        call.answer["mode"] = Json(nullptr).dump();
        call.answer["result"] = Json(nullptr).dump();
        call.answer["timeScale"] = Json(Time::Scale()).dump();
        call.answer["gold"] = Json(nullptr).dump();
        call.answer["keys"] = Json(nullptr).dump();
        if (const Ref<GameManager> game = GameManager::Instance) {
            // "BOOT" until the machine has entered its first state.
            if (game->GameStateController && game->GameStateController->HasEnteredAState()) {
                call.answer["state"] = Json(GameStateName(static_cast<GameState>(game->CurrentGameState()))).dump();
            }
            call.answer["level"] = Json(game->CurrentLevel()).dump();
            call.answer["mode"] = Json(std::string(GameModeName(game->CurrentGameMode()))).dump();
            call.answer["gold"] = Json(game->Profile.GetGold()).dump();
            call.answer["keys"] = Json(game->Profile.GetKey()).dump();
        }
        if (const Ref<PlayerDataManager> data = PlayerDataManager::Instance) {
            call.answer["displayLevel"] = Json(data->GetDataLevel().displayLevel).dump();
        }
        Json characters = Json::array();
        if (const Ref<LevelManager> level = LevelManager::Instance) {
            static constexpr const char* kResults[] = {"NotDecided", "Win", "Lose"};
            const auto result = static_cast<size_t>(level->Result);
            // Used as an index into the names above, whose order must follow the values of the
            // result. Anything outside them, a negative value included since it turns huge as a
            // size_t, reads as "NotDecided".
            call.answer["result"] = Json(result < 3 ? kResults[result] : "NotDecided").dump();
            call.answer["scene"] = Json(level->Object().OwningScene().BuildIndex()).dump();
            for (const Ref<Character>& character : level->characters) {
                // The level's list may hold empty references, which are passed over.
                if (!character) continue;
                Json entry;
                entry["role"] = static_cast<int>(character->Role());
                entry["position"] = Position(character->Object().Position());
                entry["alive"] = character->IsAlive();
                entry["canDie"] = character->CanDie();
                // Null both for a character with no mover and for a mover with no behaviour
                // active; the answer does not tell the two apart.
                const CharacterBehaviour* behaviour =
                    character->Mover() ? character->Mover()->ActiveBehaviour() : nullptr;
                entry["behaviour"] = behaviour ? Json(TypeName(typeid(*behaviour))) : Json(nullptr);
                // Health is read from enemies only; other characters answer null.
                const Enemy* thief = dynamic_cast<const Enemy*>(character.Get());
                entry["health"] = thief ? Json(thief->Health()) : Json(nullptr);
                characters.push_back(entry);
            }
        }
        call.answer["objects"] = Json(Scenes::ObjectCount()).dump();
        const std::optional<std::string_view> ad = AdOnScreen();
        call.answer["ad"] = ad ? Json(std::string(*ad)).dump() : Json(nullptr).dump();
        call.answer["buttons"] = Json(UiSystem::ReachableButtons()).dump();
        call.answer["texts"] = Json(UiSystem::VisibleTexts()).dump();
        call.answer["characters"] = characters.dump();
    };
}

}  // namespace

// Sets up a whole game in this process. With no data folder given it makes a temporary one and
// notes that it owns it, which is what lets the destructor delete it; a folder the caller named is
// left in place.
Driver::Driver(Options options) : options_(std::move(options)) {
    RegisterBuiltIns();
    if (options_.dataDir.empty()) {
        // mkdtemp writes the real name over the six X's, so it needs a string it can change, and
        // `pattern` holds the finished path afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "tiptoe-playtest-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary data folder");
        dataDir_ = pattern;
        ownsDataDir_ = true;
    } else {
        dataDir_ = options_.dataDir;
    }
    folder_ = std::make_unique<DataFolder>(DataFolder::Open("tiptoe", dataDir_));
    engine_ = std::make_unique<Engine>(options_.seed);
    folder_->UseForRun();
    Audio::Open(AudioOutput::Loopback);
    auto network = std::make_unique<SwitchedNetwork>();
    // Taken before the move below, which leaves `network` empty.
    Network() = network.get();
    // The flag outlives a driver, so one that ended in the background would otherwise make the
    // next driver's first `app background` do nothing.
    InBackground() = false;
    ReachabilityService::Use(std::move(network));
    RunContent::Define();
    // Without openScene no scene is loaded here at all; with it, an empty scene name means the
    // boot scene.
    if (options_.openScene) {
        if (options_.scene.empty()) {
            Scenes::Load(SceneList::kBoot);
        } else {
            Scenes::Load(options_.scene);
        }
    }
    if (options_.date) Calendar::Set(*options_.date);
    Input::SetScreenSize(Vec2(options_.size));
}

// The order matters. The graphics go before the window whose context they draw with, and the
// engine before the data folder it was run on. A temporary folder is deleted last, once nothing
// here uses it.
Driver::~Driver() {
    graphics_.reset();
    window_.reset();
    engine_.reset();
    folder_.reset();
    if (ownsDataDir_) {
        // With an error code a failed delete is passed over; the throwing form would end the
        // process from inside a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(dataDir_, ignored);
    }
}

// The built-ins go in first, because RegisterBuiltIns takes a table with an entry as already
// filled and would then leave them out. A command with the name of an existing one replaces it.
void Driver::AddCommand(std::string name, Command command) {
    RegisterBuiltIns();
    Commands()[std::move(name)] = std::move(command);
}

// Opens the window and graphics on the first picture, so a run that never draws needs neither.
// Throws when the window cannot be opened.
void Driver::DrawFrame() {
    // A window with no pixels shows nothing, as a minimised one.
    if (options_.size.x <= 0 || options_.size.y <= 0) return;
    if (!graphics_) {
        // Off screen, the pixels are the same as in a window, with no display needed.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // A small window open for the rest of the process keeps the GL driver loaded: unloaded with the last
        // context, it would take with it allocations it never gave back, and every later driver would load it
        // afresh.
        static Window* keeper = nullptr;
        // Opened once and released from its pointer on purpose, so that nothing closes it. If it
        // fails to open, the error is dropped and the next new window tries again.
        if (!keeper) {
            std::string ignored;
            keeper = Window::Open({"keeper", {16, 16}, false}, ignored).release();
        }
        WindowOptions window;
        window.size = options_.size;
        std::string problem;
        window_ = Window::Open(window, problem);
        if (!window_) throw std::runtime_error(problem);
        // A graphics setting that cannot be parsed falls back to Auto.
        graphics_ = std::make_unique<Graphics>(
            ParseGraphicsSetting(EngineSettings::Graphics.Get()).value_or(GraphicsSetting::Auto));
    }
    graphics_->RenderFrame(options_.size, &UiSystem::DrawList());
}

// The same size returns at once and keeps the open window. A new size closes it, and Screen gives
// an empty image until the next frame is drawn.
void Driver::Resize(Vec2Int size) {
    if (size == options_.size) return;
    options_.size = size;
    // The window off screen keeps the size it was opened with, so the next picture opens one of the new size.
    graphics_.reset();
    window_.reset();
    Input::SetScreenSize(Vec2(size));
}

// Reads back the last frame drawn, or gives an empty image when nothing has been drawn since the
// start or the last change of size.
Image Driver::Screen() const {
    return graphics_ ? graphics_->ReadScreen(options_.size) : Image();
}

// Rounds to the nearest whole frame: a time worth 2.4 frames gives 2, one worth 2.5 gives 3, and
// less than half a frame gives none.
int Driver::FramesIn(double seconds) {
    return static_cast<int>(std::lround(seconds / kFrame));
}

// Runs the frames as fast as the machine allows: the game sees kFrame pass each time, however long
// the work took. The times kept are real milliseconds and describe the latest call only, so they
// must be read before anything steps again.
void Driver::Step(int frames, bool draw) {
    using Clock = std::chrono::steady_clock;
    lastFrameMs_.clear();
    double totalMs = 0;
    const std::function<void()> paint = [this] { DrawFrame(); };
    // Left empty on purpose: the engine is handed a function with nothing in it for a frame that
    // is not to be drawn.
    const std::function<void()> noPaint;
    draw = draw || options_.drawEveryFrame;
    for (int frame = 0; frame < frames; ++frame) {
        const Clock::time_point start = Clock::now();
        engine_->Step(kFrame, draw ? paint : noPaint);
        // Covers the engine's step and, on a drawn frame, the drawing within it. The first drawn
        // frame also includes opening the window.
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        totalMs += ms;
        if (draw) lastFrameMs_.push_back(ms);
    }
    // The mean over this call; no frames give 0 rather than a division by zero.
    lastStepMs_ = frames > 0 ? totalMs / frames : 0;
}

// Runs one line and answers with one line of JSON, in which `ok` comes first. A blank line gets an
// empty string, not JSON. Exceptions derived from std::exception become the error text, whether a
// command refused its words or the game threw while stepping, and the driver can take the next
// line.
std::string Driver::Execute(std::string_view line) {
    Call call{SplitWords(line), {}};
    Json answer;
    if (call.words.empty()) return {};
    // Copied, because the erase below shifts the words and a reference would then name the first
    // argument.
    const std::string name = call.words.front();
    call.words.erase(call.words.begin());

    std::string error;
    const auto command = Commands().find(name);
    if (command == Commands().end()) {
        error = fmt::format("no such command: {}", name);
    } else {
        try {
            command->second(*this, call);
        } catch (const std::exception& failure) {
            error = failure.what();
        }
    }

    answer["ok"] = error.empty();
    answer["faults"] = Faults::Count();
    if (!error.empty()) answer["error"] = error;
    // Done after a failure too, so whatever a command had answered before it threw is kept.
    for (const auto& [field, text] : call.answer) answer[field] = Json::parse(text);
    return answer.dump();
}

}  // namespace playtest
