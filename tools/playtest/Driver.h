#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Image.h"
#include "engine/time/Calendar.h"

class DataFolder;
class Engine;
class Graphics;
class Window;

namespace playtest {

struct Options {
    uint64_t seed = 1;
    /// Empty: a fresh temporary folder, removed at the end.
    std::filesystem::path dataDir;
    Vec2Int size{1280, 720};
    std::optional<Moment> date;
    /// A scene to open by name instead of the boot scene.
    std::string scene;
    /// False opens no scene at all, for tests that build their own.
    bool openScene = true;
    /// Draws every frame, as a window does, which must change nothing of play.
    bool drawEveryFrame = false;
};

/// What the bot last saw on a screen with no play going on, and for how many seconds.
struct ScreenGlance {
    std::string screen;
    double seconds = 0;
};

/// The whole game with no window and no sound device, stepped at exactly 1/60 s. It acts only as a player can,
/// through touches and keys; it may read anything. Tests drive it in-process, `build/playtest` from a script.
class Driver {
public:
    static constexpr double kFrame = 1.0 / 60;

    /// The words of a command after its name, and the answer's extra fields as JSON text by name.
    struct Call {
        std::vector<std::string> words;
        std::map<std::string, std::string> answer;
    };
    /// Throws `std::runtime_error` with the message that becomes the answer's "error".
    using Command = std::function<void(Driver& driver, Call& call)>;

    /// Throws `StorageError` when the data folder cannot be used.
    explicit Driver(Options options);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    /// Runs one command line and answers with one line of JSON holding "ok", "faults" and, when not ok, "error".
    std::string Execute(std::string_view line);

    /// For the parts of the game that bring commands of their own.
    static void AddCommand(std::string name, Command command);
    /// Opens the window off screen at the first call and draws the current frame, the screens over the scene.
    void DrawFrame();
    /// As a window resized by its user: the screens lay out again and the next picture has the new size. A size
    /// of zero across or down is a window with no pixels, as when minimised.
    void Resize(Vec2Int size);
    /// The frame as last drawn.
    Image Screen() const;

    const Options& Settings() const { return options_; }
    const std::filesystem::path& DataDir() const { return dataDir_; }

    /// Steps frames of 1/60 s; `draw` asks for a picture after each.
    void Step(int frames, bool draw = false);
    void Run(double seconds, bool draw = false) { Step(FramesIn(seconds), draw); }
    static int FramesIn(double seconds);

    /// Mean wall time of a frame over the last `Step`, in milliseconds.
    double LastStepMs() const { return lastStepMs_; }
    std::vector<double> LastFrameMs() const { return lastFrameMs_; }
    /// How many bot and monkey runs this driver has made: each draws from a generator seeded anew.
    int& Plays() { return plays_; }
    /// Kept from one bot run to the next: a player asked again is still the one who has been reading the screen.
    ScreenGlance& Glance() { return glance_; }

private:
    Options options_;
    std::filesystem::path dataDir_;
    bool ownsDataDir_ = false;
    std::unique_ptr<DataFolder> folder_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Graphics> graphics_;
    double lastStepMs_ = 0;
    std::vector<double> lastFrameMs_;
    int plays_ = 0;
    ScreenGlance glance_;
};

}  // namespace playtest
