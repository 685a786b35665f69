#include "engine/window/Window.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

#include <GLES3/gl3.h>
#include <SDL.h>

#include <optional>

#include "engine/base/Log.h"
#include "engine/input/Input.h"

namespace {

/// The mouse is the finger with this id; real fingers count from 1.
constexpr int kMouseFinger = 0;
/// Rasterising threads that a software renderer may start. Its one thread that shades vertices and sorts triangles
/// into tiles is the game's own and sets the pace: at 1280 x 720 this many finish a frame before that thread has the
/// next one ready, and more only contend with it, and with whatever else the machine runs, for the cores.
constexpr unsigned kSoftwareRasterThreads = 6;

/// Asks the software renderer for no more threads than it can use, unless the user has chosen a number. It reads
/// the setting once, when the first context is made.
void LimitSoftwareRasterThreads() {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    setenv("LP_NUM_THREADS", std::to_string(std::min(cores, kSoftwareRasterThreads)).c_str(), 0);
}

int openWindows = 0;

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_w: return Key::W;
        case SDLK_a: return Key::A;
        case SDLK_s: return Key::S;
        case SDLK_d: return Key::D;
        case SDLK_k: return Key::K;
        case SDLK_l: return Key::L;
        case SDLK_y: return Key::Y;
        case SDLK_u: return Key::U;
        case SDLK_UP: return Key::Up;
        case SDLK_LEFT: return Key::Left;
        case SDLK_DOWN: return Key::Down;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_SPACE: return Key::Space;
        case SDLK_ESCAPE: return Key::Escape;
        default: return std::nullopt;
    }
}

SDL_Window* Handle(void* window) {
    return static_cast<SDL_Window*>(window);
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    LimitSoftwareRasterThreads();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = fmt::format("No display to open a window on: {}", SDL_GetError());
        return nullptr;
    }
    // With no display SDL falls back on drawing off screen, which leaves a player looking at nothing. Only a run
    // that asks for it by name gets it.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (driver && std::string_view(driver) == "offscreen" && !(asked && std::string_view(asked) == "offscreen")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = "No display to open a window on: set DISPLAY, or SDL_VIDEODRIVER=offscreen to draw off screen";
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // Anything but 8 bits a channel makes the multisample resolve fail.
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.size.x, options.size.y, flags);
    if (!window) {
        error = fmt::format("Cannot open a window: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    const char* version = context ? reinterpret_cast<const char*>(glGetString(GL_VERSION)) : nullptr;
    if (!context || !version || std::string_view(version).find("OpenGL ES 3") == std::string_view::npos) {
        error = fmt::format("No OpenGL ES 3.0 to draw with: {}", context ? version ? version : "" : SDL_GetError());
        if (context) SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Vsync may be refused; the frame loop keeps its own pace either way.
    SDL_GL_SetSwapInterval(1);
    Log::Info("Drawing with {} on {} ({})", version, reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
              SDL_GetCurrentVideoDriver());

    std::unique_ptr<Window> opened(new Window());
    opened->window_ = window;
    opened->context_ = context;
    ++openWindows;
    const Vec2Int size = opened->DrawableSize();
    Input::SetScreenSize(Vec2(size));
    return opened;
}

Window::~Window() {
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    SDL_DestroyWindow(Handle(window_));
    if (--openWindows == 0) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2Int Window::DrawableSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(Handle(window_), &width, &height);
    return {width, height};
}

WindowEvents Window::PollEvents() {
    WindowEvents events;
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(Handle(window_), &windowWidth, &windowHeight);
    const Vec2Int drawable = DrawableSize();
    // Mouse positions come in window points; input counts drawable pixels.
    const Vec2 toPixels = windowWidth > 0 && windowHeight > 0
                              ? Vec2(drawable) / Vec2(static_cast<float>(windowWidth), static_cast<float>(windowHeight))
                              : Vec2(1);

    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: events.quit = true; break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    Input::SetScreenSize(Vec2(DrawableSize()));
                } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    iconified_ = true;
                } else if (event.window.event == SDL_WINDOWEVENT_RESTORED ||
                           event.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
                           event.window.event == SDL_WINDOWEVENT_SHOWN) {
                    // Some window managers give the window back without a word of restoring it.
                    iconified_ = false;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Touches also arrive as mouse clicks; they are taken as fingers below.
                if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
                if (event.type == SDL_MOUSEBUTTONDOWN) {
                    Input::PutTouchDown(kMouseFinger, Vec2(event.button.x, event.button.y) * toPixels);
                } else {
                    Input::LiftTouch(kMouseFinger, Vec2(event.button.x, event.button.y) * toPixels);
                }
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which == SDL_TOUCH_MOUSEID || !(event.motion.state & SDL_BUTTON_LMASK)) break;
                Input::MoveTouch(kMouseFinger, Vec2(event.motion.x, event.motion.y) * toPixels);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                const int id = 1 + static_cast<int>(event.tfinger.fingerId & 0xFFFF);
                const Vec2 at = Vec2(event.tfinger.x, event.tfinger.y) * Vec2(drawable);
                if (event.type == SDL_FINGERDOWN) Input::PutTouchDown(id, at);
                if (event.type == SDL_FINGERMOTION) Input::MoveTouch(id, at);
                if (event.type == SDL_FINGERUP) Input::LiftTouch(id, at);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (event.key.repeat) break;
                if (const std::optional<Key> key = KeyOf(event.key.keysym.sym)) {
                    Input::SetKey(*key, event.type == SDL_KEYDOWN);
                }
                break;
            default: break;
        }
    }
    // A drawable of no pixels, as some systems give a minimised window, counts as minimised too.
    const Vec2Int now = DrawableSize();
    const bool wasMinimised = minimised_;
    minimised_ = iconified_ || now.x <= 0 || now.y <= 0;
    events.minimised = minimised_ && !wasMinimised;
    events.restored = wasMinimised && !minimised_;
    return events;
}

void Window::Present() {
    SDL_GL_SwapWindow(Handle(window_));
}
