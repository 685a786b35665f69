#include <CLI/CLI.hpp>

#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "LivingRoomBench.h"
#include "combat/characters/Enemy.h"
#include "combat/guns/Bullet.h"
#include "core/camera/CameraController.h"
#include "core/level/LevelManager.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Joystick.h"
#include "gameplay/characters/Character.h"
#include "playtest/Driver.h"

// The speed table: the game's own figures, each measured on this machine, in the cottage's living room in play and
// in the big house with a full level of babies and thieves and a fight going on.

namespace {

using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// Milliseconds of processor time that this thread, or the whole process, has had: unlike the wall clock, the
/// machine's other work leaves it nearly alone.
double ClockMs(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

double ThreadCpuMs() {
    return ClockMs(CLOCK_THREAD_CPUTIME_ID);
}

/// One drawn frame of the fight.
struct DrawnFrame {
    double wallMs = 0;
    double mainThreadCpuMs = 0;
    double processCpuMs = 0;
    double residentMiB = 0;
    Graphics::Stats stats;
};

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<size_t>(std::lround(fraction * static_cast<double>(values.size() - 1)));
    return values[index];
}

/// A kibibyte figure of /proc/PID/status, such as "VmHWM"; 0 when there is none.
double StatusKiB(const std::string& pid, const std::string& field) {
    std::ifstream status("/proc/" + pid + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) return std::atof(line.c_str() + field.size() + 1);
    }
    return 0;
}

/// A fresh data folder that asks for the low look.
fs::path MakeDataFolder() {
    std::string pattern = (fs::temp_directory_path() / "tiptoe-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary data folder");
    const fs::path folder = fs::path(pattern) / "tiptoe";
    fs::create_directories(folder);
    std::ofstream(folder / "settings.json") << R"({"graphics": "low"})"
                                            << "\n";
    return pattern;
}

struct Row {
    std::string figure;
    std::string measured;
    std::string target;
    bool met = true;
    std::string note;
};

class Bench {
public:
    explicit Bench(playtest::Driver& driver) : driver_(driver) {}

    Json Answer(const std::string& line) {
        Json answer = Json::parse(driver_.Execute(line));
        if (!answer["ok"]) std::fprintf(stderr, "game_bench: %s: %s\n", line.c_str(), answer.dump().c_str());
        for (const char* list : {"buttons", "texts"}) {
            if (!answer.contains(list)) answer[list] = Json::array();
        }
        return answer;
    }

    static bool Has(const Json& list, const std::string& name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    }

    /// Runs in quarter seconds until `done` holds of the state, at most `seconds`.
    template <typename Done>
    Json RunUntil(Done done, double seconds) {
        Json state = Answer("state");
        for (int i = 0; i < seconds * 4 && !done(state); ++i) {
            Answer("run 0.25");
            state = Answer("state");
        }
        return state;
    }

    /// From a fresh save to the lobby: the consent form and the app-open card answered.
    Json ReachLobby() {
        Answer("ads nofill");
        // The state can be asked for only once the game has started. Drawn, as the game draws from its first frame:
        // the driver stands ready before the level loads, which then makes its map and sends its meshes while the
        // lobby stands over it, as in the game, and not on the fight's first frame.
        Answer("draw 0.5");
        Json state = RunUntil([](const Json& s) { return s["ad"] == "consent" || s["state"] == "LOBBY"; }, 5);
        if (state["ad"] == "consent") Answer("tap Consent.accept");
        return RunUntil([](const Json& s) { return Has(s["buttons"], "UiMainLobby.btnTapToPlay"); }, 20);
    }

    /// From the lobby into the level, the first touch given and the camera settled behind the baby.
    Json StartLevel() {
        Answer("tap UiMainLobby.btnTapToPlay");
        Json state = RunUntil(
            [](const Json& s) { return s["state"] == "IN_GAME" || Has(s["buttons"], "PopupChooseSkin.btnNoThanks"); },
            6);
        if (Has(state["buttons"], "PopupChooseSkin.btnNoThanks")) Answer("tap PopupChooseSkin.btnNoThanks");
        state = RunUntil([](const Json& s) { return s["state"] == "IN_GAME"; }, 8);
        Answer("touch down 1 640 360");
        Answer("touch up 1 640 360");
        Answer("run 3");
        return Answer("state");
    }

    /// Steps `frames` frames of a fight and returns each frame's ms. The baby's gun fires by itself at a thief on
    /// the camera's axis: the camera is turned to the nearest thief standing, its height swept to cross the thief's
    /// hit boxes, and the stick walks the baby up to it.
    std::vector<double> Fight(int frames, bool draw) {
        std::vector<double> ms;
        ms.reserve(static_cast<size_t>(frames));
        // The fight goes on for all its frames: the thieves cannot catch the baby meanwhile, as they would the
        // sooner the stronger a level's thieves are tuned, leaving the rest of the frames to the end screens.
        const Ref<LevelManager> playing = LevelManager::Instance;
        if (playing && playing->player) playing->player->SetCanDie(false);
        for (int frame = 0; frame < frames; ++frame) {
            Aim(frame);
            const double cpuBefore = ThreadCpuMs();
            const double processBefore = ClockMs(CLOCK_PROCESS_CPUTIME_ID);
            driver_.Step(1, draw);
            const double cpuAfter = ThreadCpuMs();
            cpuMs_ += cpuAfter - cpuBefore;
            ms.push_back(driver_.LastStepMs());
            if (const Graphics* graphics = Graphics::Current(); draw && graphics) {
                drawn_.push_back({ms.back(), cpuAfter - cpuBefore, ClockMs(CLOCK_PROCESS_CPUTIME_ID) - processBefore,
                                  StatusKiB("self", "VmRSS") / 1024, graphics->LastFrame()});
            }
            shootingFrames_ += Bullet::AnyActive() ? 1 : 0;
            const Ref<LevelManager> level = LevelManager::Instance;
            fightingFrames_ += level && level->isActualPlaying ? 1 : 0;
        }
        if (const Ref<Joystick> stick = Joystick::Named("Movement")) stick->Hold(Vec2(0));
        if (playing && playing->player) playing->player->SetCanDie(true);
        return ms;
    }

    /// How many characters the level has, and how many of them are thieves still standing.
    static std::pair<int, int> Characters() {
        int all = 0;
        int thieves = 0;
        if (const Ref<LevelManager> level = LevelManager::Instance) {
            for (const Ref<Character>& character : level->characters) {
                if (!character) continue;
                ++all;
                if (dynamic_cast<const Enemy*>(character.Get()) && character->IsAlive()) ++thieves;
            }
        }
        return {all, thieves};
    }

    static float ThiefHealth() {
        float health = 0;
        for (const Ref<Enemy>& thief : Enemy::AllActive()) health += thief->Health();
        return health;
    }

    /// Processor time of this thread in the fight's steps so far; drawing's other threads are not in it.
    double CpuMs() const { return cpuMs_; }
    int ShootingFrames() const { return shootingFrames_; }
    const std::vector<DrawnFrame>& Drawn() const { return drawn_; }
    int FightingFrames() const { return fightingFrames_; }

private:
    /// The game keeps one camera controller: the scenes are searched for it again only once it has gone or been put
    /// away.
    Ref<CameraController> Camera() {
        if (!camera_ || !camera_->Object().IsActiveInHierarchy()) {
            const std::vector<Ref<CameraController>> found = Scenes::FindAll<CameraController>();
            camera_ = found.empty() ? Ref<CameraController>() : found.front();
        }
        return camera_;
    }

    void Aim(int frame) {
        const Ref<LevelManager> level = LevelManager::Instance;
        const Ref<CameraController> camera = Camera();
        const Ref<Joystick> stick = Joystick::Named("Movement");
        if (!level || !level->player || !camera) return;
        const Vec3 from = level->player->Object().Position();
        std::optional<Vec3> nearest;
        for (const Ref<Enemy>& thief : Enemy::AllActive()) {
            if (!thief->IsAlive()) continue;
            const Vec3 at = thief->Object().Position();
            if (!nearest || glm::distance(from, at) < glm::distance(from, *nearest)) nearest = at;
        }
        if (!nearest) return;
        const Vec3 way = *nearest - from;
        camera->xAxisValue = glm::degrees(std::atan2(way.x, way.z));
        camera->yAxisValue = 0.6f + 0.3f * std::sin(static_cast<float>(frame) * 0.15f);
        // Within the gun's reach and out of the thief's: closer than that it would catch the baby.
        const float apart = glm::length(Vec2(way.x, way.z));
        if (stick) stick->Hold(Vec2(0, apart > 14 ? 1.0f : apart < 8 ? -1.0f : 0.0f));
    }

    playtest::Driver& driver_;
    Ref<CameraController> camera_;
    std::vector<DrawnFrame> drawn_;
    double cpuMs_ = 0;
    int shootingFrames_ = 0;
    int fightingFrames_ = 0;
};

/// Starts the game as a player would, off screen, and times its first presented frame; the process's peak memory
/// comes back too. Empty when the game cannot be started or shows nothing within 30 s.
std::optional<std::pair<double, double>> TimeLaunch(const fs::path& game) {
    const fs::path data = MakeDataFolder();
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return std::nullopt;
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        dup2(pipeFds[1], STDERR_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        const std::string dataDir = (data / "tiptoe").string();
        execl(game.c_str(), game.c_str(), "--verbose", "--data-dir", dataDir.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    FILE* log = fdopen(pipeFds[0], "r");
    std::optional<double> seconds;
    char line[1024];
    while (SecondsSince(start) < 30 && std::fgets(line, sizeof line, log)) {
        if (std::string(line).find("First frame shown") != std::string::npos) {
            seconds = SecondsSince(start);
            break;
        }
    }
    // A few seconds of the boot scene, for the memory it takes at its height.
    std::optional<std::pair<double, double>> result;
    if (seconds) {
        usleep(3'000'000);
        result = std::make_pair(*seconds, StatusKiB(std::to_string(child), "VmHWM"));
    }
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    std::fclose(log);
    std::error_code ignored;
    fs::remove_all(data, ignored);
    return result;
}

/// Bytes of a stripped copy of the game plus its asset folder.
std::optional<double> ShippedBytes(const fs::path& game, const fs::path& assets) {
    const fs::path copy = fs::temp_directory_path() / fmt::format("tiptoe-bench-strip-{}", getpid());
    std::error_code error;
    fs::copy_file(game, copy, fs::copy_options::overwrite_existing, error);
    if (error) return std::nullopt;
    const std::string command = fmt::format("strip '{}'", copy.string());
    const bool stripped = std::system(command.c_str()) == 0;
    double bytes = stripped ? static_cast<double>(fs::file_size(copy)) : 0;
    fs::remove(copy, error);
    if (!stripped) return std::nullopt;
    for (const auto& entry : fs::recursive_directory_iterator(fs::canonical(assets))) {
        if (entry.is_regular_file()) bytes += static_cast<double>(entry.file_size());
    }
    return bytes;
}

std::string Ms(double ms) {
    return fmt::format("{:.1f} ms", ms);
}

void PrintTable(const std::vector<Row>& rows) {
    std::printf("\n%-46s %-12s %-18s %-5s %s\n", "figure", "measured", "must reach", "met", "note");
    for (const Row& row : rows) {
        std::printf("%-46s %-12s %-18s %-5s %s\n", row.figure.c_str(), row.measured.c_str(), row.target.c_str(),
                    row.met ? "yes" : "NO", row.note.c_str());
    }
}

/// The living room's rows: its draw time, and the CPU time that load on the machine disturbs less.
void TimeLivingRoom(int frames, std::vector<Row>& rows) {
    const fs::path data = MakeDataFolder();
    const LivingRoomFrames room = TimeTheLivingRoom(data / "tiptoe", frames);
    std::error_code ignored;
    fs::remove_all(data, ignored);
    if (room.wallMs.empty()) {
        rows.push_back({"living room, low look: median", "-", "16.7 ms", false, room.problem});
        return;
    }
    const double median = Percentile(room.wallMs, 0.5);
    rows.push_back({"living room 1280x720, low look: median", Ms(median), "16.7 ms", median <= 16.7,
                    fmt::format("{} frames, {} characters in the room, HUD up; at most {} triangles in {} draws{}",
                                room.wallMs.size(), room.characters, room.triangles, room.drawCalls,
                                room.problem.empty() ? "" : "; " + room.problem)});
    rows.push_back({"living room 1280x720, low look: 99th pct", Ms(Percentile(room.wallMs, 0.99)), "-", true,
                    fmt::format("max {}", Ms(Percentile(room.wallMs, 1)))});
    rows.push_back({"living room: process CPU a frame, median", Ms(Percentile(room.processCpuMs, 0.5)), "-", true,
                    fmt::format("p99 {}; the renderer's threads included", Ms(Percentile(room.processCpuMs, 0.99)))});
    rows.push_back({"living room: main thread CPU a frame, median", Ms(Percentile(room.mainThreadCpuMs, 0.5)),
                    "16.7 ms", Percentile(room.mainThreadCpuMs, 0.5) <= 16.7,
                    fmt::format("p99 {}", Ms(Percentile(room.mainThreadCpuMs, 0.99)))});
}

/// Where the drawn fight's time goes: this thread's and the renderer's threads' processor time, the draws, and what
/// the slowest frames did besides.
void DescribeDrawn(const std::vector<DrawnFrame>& frames, std::vector<Row>& rows) {
    if (frames.empty()) return;
    const auto figure = [&frames](auto of) {
        std::vector<double> values;
        values.reserve(frames.size());
        for (const DrawnFrame& frame : frames) values.push_back(of(frame));
        return values;
    };
    const std::vector<double> process = figure([](const DrawnFrame& f) { return f.processCpuMs; });
    const std::vector<double> main = figure([](const DrawnFrame& f) { return f.mainThreadCpuMs; });
    const std::vector<double> issue = figure([](const DrawnFrame& f) { return f.stats.issueMs; });
    const std::vector<double> wait = figure([](const DrawnFrame& f) { return f.stats.waitMs; });
    const std::vector<double> draws = figure([](const DrawnFrame& f) { return f.stats.drawCalls; });
    const std::vector<double> triangles = figure([](const DrawnFrame& f) { return f.stats.triangles; });
    const std::vector<double> streamed = figure([](const DrawnFrame& f) { return f.stats.streamedBytes; });
    rows.push_back({"frame: main thread CPU, median", Ms(Percentile(main, 0.5)), "-", true,
                    fmt::format("p99 {}; of it choosing and handing over the draws, median {}, p99 {}",
                                Ms(Percentile(main, 0.99)), Ms(Percentile(issue, 0.5)), Ms(Percentile(issue, 0.99)))});
    rows.push_back({"frame: process CPU, median", Ms(Percentile(process, 0.5)), "-", true,
                    fmt::format("p99 {}; the renderer's threads included; waiting for the frame before, median {}, "
                                "p99 {}",
                                Ms(Percentile(process, 0.99)), Ms(Percentile(wait, 0.5)), Ms(Percentile(wait, 0.99)))});
    rows.push_back({"frame: draws and triangles, median", fmt::format("{:.0f}", Percentile(draws, 0.5)), "-", true,
                    fmt::format("{:.0f} triangles; at most {:.0f} draws, {:.0f} triangles; {:.0f} KiB streamed a "
                                "frame",
                                Percentile(triangles, 0.5), Percentile(draws, 1), Percentile(triangles, 1),
                                Percentile(streamed, 0.5) / 1024)});
    int uploads = 0;
    size_t uploadBytes = 0;
    int programs = 0;
    int uploadingFrames = 0;
    for (const DrawnFrame& frame : frames) {
        uploads += frame.stats.uploads;
        uploadBytes += frame.stats.uploadBytes;
        programs += frame.stats.programsBuilt;
        uploadingFrames += frame.stats.uploads + frame.stats.programsBuilt > 0 ? 1 : 0;
    }
    rows.push_back({"frame: uploads in the fight", fmt::format("{}", uploads), "-", true,
                    fmt::format("{:.0f} KiB in {} frames; {} programs built", static_cast<double>(uploadBytes) / 1024,
                                uploadingFrames, programs)});
}

/// One line a drawn frame, for a closer look at the slow ones.
void WriteFrames(const fs::path& file, const std::vector<DrawnFrame>& frames) {
    std::ofstream out(file);
    out << "frame wall_ms main_cpu_ms process_cpu_ms issue_ms wait_ms draws triangles shadow_draws uploads "
           "upload_bytes streamed_bytes programs resident_mib\n";
    for (size_t i = 0; i < frames.size(); ++i) {
        const DrawnFrame& f = frames[i];
        out << fmt::format("{} {:.2f} {:.2f} {:.2f} {:.2f} {:.2f} {} {} {} {} {} {} {} {:.1f}\n", i, f.wallMs,
                           f.mainThreadCpuMs, f.processCpuMs, f.stats.issueMs, f.stats.waitMs, f.stats.drawCalls,
                           f.stats.triangles, f.stats.shadowDraws, f.stats.uploads, f.stats.uploadBytes,
                           f.stats.streamedBytes, f.stats.programsBuilt, f.residentMiB);
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("The speed table: frames, simulation, launch, level change, memory, size and the check's time.",
                 "game_bench");
    const fs::path here = fs::canonical("/proc/self/exe").parent_path();
    fs::path game = here / "tiptoe";
    fs::path assets = here / "assets";
    fs::path checkFile = here / "check-seconds.txt";
    double seconds = 20;
    int level = 12;
    app.add_option("--game", game, "The game program to launch and to size")->capture_default_str();
    app.add_option("--assets", assets, "The asset folder shipped with it")->capture_default_str();
    app.add_option("--check-file", checkFile, "Holds the seconds of the last timed ./check from a clean clone")
        ->capture_default_str();
    app.add_option("--seconds", seconds, "Simulated seconds of each of the fight's measurements")
        ->capture_default_str();
    app.add_option("--level", level, "A level of the big house with 16 characters")->capture_default_str();
    bool roomOnly = false;
    app.add_flag("--room", roomOnly, "Only the cottage's living room in play, drawn for --seconds");
    bool simulationOnly = false;
    app.add_flag("--simulation-only", simulationOnly,
                 "Only the fight without drawing, for a profiler: no drawn frames, level change, launch or size");
    bool drawnOnly = false;
    app.add_flag("--drawn-only", drawnOnly, "Only the drawn fight, for a profiler: its rows and the peak memory");
    fs::path framesFile;
    app.add_option("--frames-file", framesFile, "Writes the drawn fight's figures there, one line a frame");
    CLI11_PARSE(app, argc, argv);
    if (drawnOnly && simulationOnly) {
        std::fprintf(stderr, "game_bench: --drawn-only and --simulation-only exclude each other\n");
        return 2;
    }

    std::vector<Row> rows;
    const int frames = playtest::Driver::FramesIn(seconds);
    if (!simulationOnly && !drawnOnly) TimeLivingRoom(frames, rows);
    if (roomOnly) {
        PrintTable(rows);
        return 0;
    }

    const fs::path data = MakeDataFolder();
    {
        playtest::Options options;
        options.dataDir = data / "tiptoe";
        playtest::Driver driver(options);
        Bench bench(driver);
        // A save that has come to the level; the game reads it once the master scene starts.
        KeyValueStore::Current().SetString(
            "DataLevel", fmt::format(R"({{"level":{0},"isKeyCollected":false,"displayLevel":{0}}})", level));
        bench.ReachLobby();
        const Json playing = bench.StartLevel();
        // The thieves come out once the babies have hidden: play on until they are on the way.
        // The last of it drawn, as the game draws it: what the level made after its lobby, its characters and
        // the screens of play, has gone to the driver before the fight's frames are timed.
        bench.Answer("run 11.5");
        bench.Answer("draw 0.5");
        const auto [characters, thieves] = Bench::Characters();
        const float healthBefore = Bench::ThiefHealth();
        std::printf("Level %d in scene %s, mode %s: %d characters, %d of them thieves; state %s\n", level,
                    playing["scene"].dump().c_str(), playing["mode"].dump().c_str(), characters, thieves,
                    playing["state"].dump().c_str());

        const double setUpMiB = StatusKiB("self", "VmRSS") / 1024;
        double drawnMiB = setUpMiB;
        if (!simulationOnly) {
            const std::vector<double> drawn = bench.Fight(frames, true);
            drawnMiB = StatusKiB("self", "VmRSS") / 1024;
            const double median = Percentile(drawn, 0.5);
            const double p99 = Percentile(drawn, 0.99);
            rows.push_back(
                {"frame 1280x720, low look, software: median", Ms(median), "20 ms (aim 16.7)", median <= 20, ""});
            rows.push_back({"frame 1280x720, low look, software: 99th pct", Ms(p99), "33 ms", p99 <= 33,
                            fmt::format("max {}", Ms(Percentile(drawn, 1)))});
            DescribeDrawn(bench.Drawn(), rows);
            if (!framesFile.empty()) WriteFrames(framesFile, bench.Drawn());
        }
        if (drawnOnly) {
            const double peak = StatusKiB("self", "VmHWM") / 1024;
            rows.push_back({"peak memory, software renderer included", fmt::format("{:.0f} MiB", peak), "250 MiB",
                            peak <= 250,
                            fmt::format("the drawn fight alone; resident {:.0f} MiB set up, {:.0f} after drawing",
                                        setUpMiB, drawnMiB)});
        }

        if (!drawnOnly) {
            const double cpuBefore = bench.CpuMs();
            const std::vector<double> simulated = bench.Fight(frames, false);
            const double cpuMs = bench.CpuMs() - cpuBefore;
            const double simulatedMiB = StatusKiB("self", "VmRSS") / 1024;
            double wallMs = 0;
            for (const double ms : simulated) wallMs += ms;
            const double rate = wallMs > 0 ? seconds * 1000 / wallMs : 0;
            rows.push_back({"simulation without drawing", fmt::format("{:.0f} s/s", rate), "100 s/s", rate >= 100,
                            fmt::format("slowest step {}; by processor time {:.0f} s/s", Ms(Percentile(simulated, 1)),
                                        cpuMs > 0 ? seconds * 1000 / cpuMs : 0)});

            const int thievesAfter = Bench::Characters().second;
            const Json fought = bench.Answer("state");
            std::printf(
                "After the fight: state %s, %d of %d thieves standing, their health %.0f of %.0f, %d of %d frames "
                "with a bullet in flight, %d in play, %d faults\n",
                fought["state"].dump().c_str(), thievesAfter, thieves, Bench::ThiefHealth(), healthBefore,
                bench.ShootingFrames(), simulationOnly ? frames : 2 * frames, bench.FightingFrames(),
                fought["faults"].get<int>());

            if (!simulationOnly) {
                // The level change: from the result screen's button, behind the cover, to the next lobby.
                // A loss: its retry goes straight back to the lobby, where a win opens the rewards first.
                if (fought["state"] == "IN_GAME") bench.Answer("key L");
                const auto onward = [](const Json& s) {
                    return Bench::Has(s["buttons"], "UiWin.btnCollectGold") ||
                           Bench::Has(s["buttons"], "UiLose.btnRetry");
                };
                // A break may fall due before the result shows: its offer is turned down, as a player in a hurry
                // would.
                Json ended = bench.Answer("state");
                for (int i = 0; i < 40 && !onward(ended); ++i) {
                    for (const Json& button : ended["buttons"]) {
                        const std::string name = button.get<std::string>();
                        const std::string field = name.substr(name.rfind('.') + 1);
                        if (name == "Ad.close" || field.rfind("btnNo", 0) == 0) {
                            bench.Answer("tap " + name);
                            break;
                        }
                    }
                    bench.Answer("run 0.25");
                    ended = bench.Answer("state");
                }
                if (onward(ended)) {
                    const bool won = Bench::Has(ended["buttons"], "UiWin.btnCollectGold");
                    bench.Answer(won ? "tap UiWin.btnCollectGold" : "tap UiLose.btnRetry");
                    // As the game would show it: a frame lasts its own time, or 1/60 s when it is done sooner.
                    double shown = 0;
                    double slowest = 0;
                    int stepped = 0;
                    std::optional<double> lobbyAt;
                    Json state = bench.Answer("state");
                    while (stepped < 60 * 30 && !Bench::Has(state["buttons"], "UiMainLobby.btnTapToPlay")) {
                        driver.Step(1, true);
                        ++stepped;
                        shown += std::max(playtest::Driver::kFrame, driver.LastStepMs() / 1000);
                        slowest = std::max(slowest, driver.LastStepMs());
                        state = bench.Answer("state");
                        if (!lobbyAt && state["state"] == "LOBBY") lobbyAt = shown;
                    }
                    // The lobby's first second after its button shows: where work spread over its frames lands.
                    double slowestInLobby = 0;
                    for (int i = 0; i < 60; ++i) {
                        driver.Step(1, true);
                        slowestInLobby = std::max(slowestInLobby, driver.LastStepMs());
                    }
                    rows.push_back(
                        {"level change, behind its cover", fmt::format("{:.2f} s", shown), "1 s", shown <= 1,
                         fmt::format("from the {} screen's button to the play button, to scene {}; the lobby "
                                     "state at {:.2f} s; slowest frame {}, and {} in the lobby's first second",
                                     won ? "win" : "lose", state["scene"].dump(), lobbyAt.value_or(-1), Ms(slowest),
                                     Ms(slowestInLobby))});
                } else {
                    rows.push_back({"level change, behind its cover", "-", "1 s", false, "no result screen came"});
                }

                const double peak = StatusKiB("self", "VmHWM") / 1024;
                rows.push_back({"peak memory, software renderer included", fmt::format("{:.0f} MiB", peak), "250 MiB",
                                peak <= 250,
                                fmt::format("VmHWM of this process: game, driver and llvmpipe; resident {:.0f} MiB "
                                            "set up, {:.0f} after drawing, {:.0f} after simulating",
                                            setUpMiB, drawnMiB, simulatedMiB)});
            }
        }
    }
    std::error_code ignored;
    fs::remove_all(data, ignored);
    if (drawnOnly) {
        PrintTable(rows);
        return 0;
    }
    if (simulationOnly) {
        std::printf("\n%s: %s (%s)\n", rows.back().figure.c_str(), rows.back().measured.c_str(),
                    rows.back().note.c_str());
        return 0;
    }

    std::vector<double> launches;
    double launchPeak = 0;
    for (int run = 0; run < 3; ++run) {
        if (const auto launch = TimeLaunch(game)) {
            launches.push_back(launch->first);
            launchPeak = std::max(launchPeak, launch->second / 1024);
        }
    }
    if (launches.empty()) {
        rows.push_back({"launch to first frame", "-", "0.5 s", false, "the game showed no frame: " + game.string()});
    } else {
        const double median = Percentile(launches, 0.5);
        rows.push_back(
            {"launch to first frame", fmt::format("{:.2f} s", median), "0.5 s", median <= 0.5,
             fmt::format("median of {}, off screen; the boot scene peaks at {:.0f} MiB", launches.size(), launchPeak)});
    }

    if (const auto bytes = ShippedBytes(game, assets)) {
        const double mib = *bytes / (1024 * 1024);
        rows.push_back({"the game with its assets, stripped", fmt::format("{:.1f} MiB", mib), "15 MiB", mib <= 15, ""});
    } else {
        rows.push_back({"the game with its assets, stripped", "-", "15 MiB", false, "cannot strip " + game.string()});
    }

    double checkSeconds = 0;
    if (std::ifstream(checkFile) >> checkSeconds) {
        rows.push_back({"./check from a clean clone", fmt::format("{:.1f} min", checkSeconds / 60), "8 min",
                        checkSeconds <= 8 * 60, "timed once by hand, read from " + checkFile.filename().string()});
    } else {
        rows.push_back(
            {"./check from a clean clone", "-", "8 min", false, "not timed: put its seconds in " + checkFile.string()});
    }

    PrintTable(rows);
    return 0;
}
