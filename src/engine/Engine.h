#pragma once

#include <cstdint>
#include <functional>

/// One run of the game. Only one exists at a time; all objects, subscriptions and `RunStatic`s end with it.
class Engine {
public:
    explicit Engine(uint64_t seed);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// One frame, `seconds` of real time after the last. `draw` is called when the picture is ready to be drawn.
    void Step(double seconds, const std::function<void()>& draw = {});

    /// While suspended, only touches on the screens, outside services and drawing go on. Calls nest.
    static void Suspend();
    static void Resume();
    static bool IsSuspended();

    static void SetTargetFrameRate(int framesPerSecond);
    static int TargetFrameRate();

private:
    static void StepGame();
};
