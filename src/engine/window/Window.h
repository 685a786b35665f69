#pragma once

#include <memory>
#include <string>

#include "engine/math/Math.h"

/// What the window was opened with.
struct WindowOptions {
    std::string title = "Tiptoe";
    Vec2Int size{1280, 720};
    bool fullscreen = false;
};

/// What happened to the window since the last poll, beyond what went to `Input`.
struct WindowEvents {
    bool quit = false;
    /// Iconified, or left with no pixels: the game goes to the background.
    bool minimised = false;
    bool restored = false;
};

/// The game's window with its OpenGL ES 3.0 context, 8 bits a channel. Touches, the mouse (as one finger), keys and
/// resizes go to `Input`. With `SDL_VIDEODRIVER=offscreen` it needs no display and draws the same pixels.
class Window {
public:
    /// Null, with the reason in `error`, when there is no display or no OpenGL ES 3.0.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    WindowEvents PollEvents();
    /// Shows what was drawn.
    void Present();
    /// In pixels, which may differ from the window's size on a dense screen.
    Vec2Int DrawableSize() const;
    bool IsMinimised() const { return minimised_; }

private:
    Window() = default;

    void* window_ = nullptr;
    void* context_ = nullptr;
    /// Iconified by the user or the window manager.
    bool iconified_ = false;
    /// Iconified, or with no pixels to draw into.
    bool minimised_ = false;
};
