#include "content/boot/ContentWarmer.h"

#include <chrono>

#include "engine/base/Log.h"
#include "engine/time/Time.h"

void ContentWarmer::OnStarted() {
    startAt_ = Time::RealNow() + startAfter;
}

void ContentWarmer::OnFrame() {
    if (IsDone() || Time::RealNow() < startAt_) return;
    const auto start = std::chrono::steady_clock::now();
    // Taken out first: a job that throws is not run again on every frame.
    const Job job = jobs[next_++];
    job();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    Log::Info("[Boot] Made piece {} of {} of the next scene's content in {:.0f} ms", next_, jobs.size(), ms);
}
