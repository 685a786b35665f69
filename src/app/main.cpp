/*
 * Starts the game from the command line and runs its main loop. Start-up goes from options to data
 * folder, engine, window, graphics, audio and content, and then loads the boot scene; a failure on
 * the way to the window ends the program with a message. Each pass of the loop polls the window,
 * steps the engine by the time the limiter measured on the pass before, and waits for the next
 * frame.
 */
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <system_error>

#include "app/RunContent.h"
#include "app/SceneList.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Settings.h"
#include "engine/storage/StorageError.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/FrameLimiter.h"
#include "engine/window/Window.h"
#include "platform/ads/AdNetworkService.h"

namespace {

/// "1280x720"; false for anything else.
bool ParseSize(const std::string& text, Vec2Int& size) {
    int width = 0;
    int height = 0;
    char rest = 0;
    // The trailing %c catches leftovers: "1280x720" fills two values and passes, "1280x720p" fills
    // three and "1280" only one, so both fail.
    if (std::sscanf(text.c_str(), "%dx%d%c", &width, &height, &rest) != 2) return false;
    if (width < 1 || height < 1 || width > 16384 || height > 16384) return false;
    size = {width, height};
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Tiptoe: babies hide, thieves seek."};
    std::string size = "1280x720";
    bool fullscreen = false;
    bool verbose = false;
    std::filesystem::path dataFolder;
    app.add_option("--size", size, "Window size in pixels, WIDTHxHEIGHT")->capture_default_str();
    app.add_flag("--fullscreen", fullscreen, "Fill the screen");
    app.add_flag("--verbose", verbose, "Echo the log to the terminal");
    app.add_option("--data-dir", dataFolder,
                   "Where saves, settings and the log live (default: $XDG_DATA_HOME/tiptoe or ~/.local/share/tiptoe)");
    // Returns from main by itself on a bad option or --help, so nothing below runs then.
    CLI11_PARSE(app, argc, argv);

    WindowOptions options;
    options.fullscreen = fullscreen;
    // Checked before the data folder is opened, so a mistyped size leaves nothing behind.
    if (!ParseSize(size, options.size)) {
        std::fprintf(stderr, "--size takes WIDTHxHEIGHT, such as 1280x720, not \"%s\"\n", size.c_str());
        return 2;
    }
    // Optionals, so that both can be made inside the try block and still live until main returns.
    // Locals go in reverse order: graphics before the window, the window before the engine, the
    // engine before the folder.
    std::optional<DataFolder> folder;
    std::optional<Engine> engine;
    try {
        folder.emplace(DataFolder::Open("tiptoe", dataFolder));
        engine.emplace(static_cast<uint64_t>(std::random_device{}()));
        Log::SetEchoToTerminal(verbose);
        folder->UseForRun();
    } catch (const StorageError& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }

    std::string problem;
    const std::unique_ptr<Window> window = Window::Open(options, problem);
    if (!window) {
        Log::Error("{}", problem);
        // Printed as well as logged, because the log reaches the terminal only with --verbose.
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 1;
    }
    Graphics graphics(ParseGraphicsSetting(EngineSettings::Graphics.Get()).value_or(GraphicsSetting::Auto));
    Log::Info("The {} look, on {}", graphics.Look() == Look::High ? "high" : "low", graphics.RendererName());
    Audio::Open(AudioOutput::Device);
    RunContent::Define();
    Scenes::Load(SceneList::kBoot);

    FrameLimiter limiter(Engine::TargetFrameRate());
    // Nothing has been measured before the first step, so it gets one nominal frame: at a target
    // of 60, 1/60 s.
    double seconds = 1.0 / Engine::TargetFrameRate();
    double slowest = 0;
    double drawing = 0;
    int frames = 0;
    bool inBackground = false;
    bool shownAFrame = false;
    for (;;) {
        const WindowEvents events = window->PollEvents();
        if (events.quit) break;
        // As on a phone, only leaving the game for another counts as going to the background.
        if (events.minimised && !inBackground) {
            Log::Info("The window is minimised: the game waits in the background");
            // Reported before the engine is suspended, and on the way back only after it has
            // resumed, so neither report falls within the suspension.
            AdNetworkService::ReportAppState(AppState::Background);
            Engine::Suspend();
        }
        if (events.restored && inBackground) {
            Log::Info("The window is back: the game goes on");
            Engine::Resume();
            AdNetworkService::ReportAppState(AppState::Foreground);
        }
        inBackground = (inBackground || events.minimised) && !events.restored;
        const auto draw = [&] {
            if (window->IsMinimised()) return;
            const auto start = std::chrono::steady_clock::now();
            graphics.RenderFrame(window->DrawableSize(), &UiSystem::DrawList());
            window->Present();
            if (!shownAFrame) {
                shownAFrame = true;
                Log::Info("First frame shown");
            }
            drawing += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        };
        engine->Step(seconds, draw);

        // This is the whole interval between frames, waiting included, while `drawing` covers only
        // rendering and presenting; the two figures in the log are not the same measure.
        slowest = std::max(slowest, seconds);
        // Both sums are in seconds: 1.5 s of drawing over 300 frames is logged as 5.0 ms. All
        // three counters restart together, so each line covers its own 300 frames.
        if (++frames == 300) {
            Log::Info("Frames: {:.1f} ms drawing on average, {:.1f} ms the slowest frame", drawing / frames * 1000,
                      slowest * 1000);
            frames = 0;
            drawing = slowest = 0;
        }
        // Read again on every pass, so a changed target rate takes effect from the next wait.
        limiter.SetRate(Engine::TargetFrameRate());
        seconds = limiter.WaitForNextFrame();
    }
    return 0;
}
