/*
 * Paces a loop against a running deadline moved on one period per wait, so small delays don't add
 * up.
 */
#include "engine/window/FrameLimiter.h"

#include <thread>

FrameLimiter::FrameLimiter(int framesPerSecond) : due_(Clock::now()), last_(due_) {
    SetRate(framesPerSecond);
}

void FrameLimiter::SetRate(int framesPerSecond) {
    // Zero or less falls back to 60, keeping the division below valid.
    const int rate = framesPerSecond > 0 ? framesPerSecond : 60;
    period_ = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
}

double FrameLimiter::WaitForNextFrame() {
    due_ += period_;
    const Clock::time_point now = Clock::now();
    // At 50 a second, arriving 5 ms late skips the sleep and leaves 15 ms until the next deadline.
    if (due_ > now) {
        std::this_thread::sleep_until(due_);
    } else if (now - due_ > period_) {
        // Too far behind to catch up: begin the schedule again from now.
        due_ = now;
    }
    // Read again so that the result includes the sleep.
    const Clock::time_point end = Clock::now();
    const double seconds = std::chrono::duration<double>(end - last_).count();
    last_ = end;
    return seconds;
}
