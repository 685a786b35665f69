#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <system_error>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/Graphics.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/FrameLimiter.h"
#include "engine/window/Window.h"

namespace {

std::filesystem::path DefaultDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::filesystem::path(data) / "tiptoe";
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "tiptoe";
    }
    return "tiptoe-data";
}

/// "1280x720"; false for anything else.
bool ParseSize(const std::string& text, Vec2Int& size) {
    int width = 0;
    int height = 0;
    char rest = 0;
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
    std::filesystem::path dataFolder = DefaultDataFolder();
    app.add_option("--size", size, "Window size in pixels, WIDTHxHEIGHT")->capture_default_str();
    app.add_flag("--fullscreen", fullscreen, "Fill the screen");
    app.add_flag("--verbose", verbose, "Echo the log to the terminal");
    app.add_option("--data-dir", dataFolder, "Where saves, settings and the log live");
    CLI11_PARSE(app, argc, argv);

    WindowOptions options;
    options.fullscreen = fullscreen;
    if (!ParseSize(size, options.size)) {
        std::fprintf(stderr, "--size takes WIDTHxHEIGHT, such as 1280x720, not \"%s\"\n", size.c_str());
        return 2;
    }
    std::error_code error;
    std::filesystem::create_directories(dataFolder, error);
    if (error) {
        std::fprintf(stderr, "Cannot make the data folder %s: %s\n", dataFolder.c_str(), error.message().c_str());
        return 1;
    }

    Engine engine(static_cast<uint64_t>(std::random_device{}()));
    Log::OpenFile(dataFolder / "log.txt");
    Log::SetEchoToTerminal(verbose);

    std::string problem;
    const std::unique_ptr<Window> window = Window::Open(options, problem);
    if (!window) {
        Log::Error("{}", problem);
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 1;
    }
    // The "graphics" setting will come from the settings file; until then the renderer picks.
    Graphics graphics(GraphicsSetting::Auto);
    Log::Info("The {} look, on {}", graphics.Look() == Look::High ? "high" : "low", graphics.RendererName());

    FrameLimiter limiter(Engine::TargetFrameRate());
    double seconds = 1.0 / Engine::TargetFrameRate();
    double slowest = 0;
    double drawing = 0;
    int frames = 0;
    for (;;) {
        const WindowEvents events = window->PollEvents();
        if (events.quit) break;
        const auto draw = [&] {
            if (window->IsMinimised()) return;
            const auto start = std::chrono::steady_clock::now();
            graphics.RenderFrame(window->DrawableSize(), &UiSystem::DrawList());
            window->Present();
            drawing += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        };
        engine.Step(seconds, draw);

        slowest = std::max(slowest, seconds);
        if (++frames == 300) {
            Log::Info("Frames: {:.1f} ms drawing on average, {:.1f} ms the slowest frame", drawing / frames * 1000,
                      slowest * 1000);
            frames = 0;
            drawing = slowest = 0;
        }
        limiter.SetRate(Engine::TargetFrameRate());
        seconds = limiter.WaitForNextFrame();
    }
    return 0;
}
