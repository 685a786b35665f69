#pragma once

#include <chrono>

/// Keeps frames to a steady rate whether or not the display syncs them. A frame that runs late is not made up for.
class FrameLimiter {
public:
    explicit FrameLimiter(int framesPerSecond);

    void SetRate(int framesPerSecond);
    /// Sleeps until the next frame is due; answers the seconds since the previous call.
    double WaitForNextFrame();

private:
    using Clock = std::chrono::steady_clock;

    Clock::duration period_;
    Clock::time_point due_;
    Clock::time_point last_;
};
