/*
 * Measures what a frame of the living room costs in play. It brings the driver into the room,
 * takes ten untimed steps, then drives one step at a time, reading the CPU clocks on both sides of
 * each. Everything gathers in one result, whose problem text tells the caller whether the room was
 * fit to measure.
 */
#include "LivingRoomBench.h"

#include <time.h>

#include <algorithm>
#include <string>

#include "engine/render/Graphics.h"
#include "playtest/Driver.h"
#include "playtest/LivingRoom.h"

namespace {

// Joins seconds and nanoseconds into ms: 2 s and 500,000,000 ns give 2500. A reading means
// something only as the difference from an earlier one of the same clock.
double CpuMs(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

LivingRoomFrames TimeTheLivingRoom(const std::filesystem::path& dataDir, int frames) {
    LivingRoomFrames result;
    playtest::Options options;
    options.dataDir = dataDir;
    playtest::Driver driver(options);
    result.problem = playtest::PlayInTheLivingRoom(driver);
    if (!result.problem.empty()) return result;
    result.characters = playtest::CharactersInTheLivingRoom();
    // Drawn once before timing, so that meshes and programs are made.
    driver.Step(10, true);
    if (const Graphics* graphics = Graphics::Current(); !graphics || graphics->Look() != Look::Low) {
        result.problem = "not drawn in the low look";
        return result;
    }

    // Round in circles: the stick held forward while the look pad turns the camera a little every quarter second.
    driver.Execute("stick 0 1");
    while (static_cast<int>(result.wallMs.size()) < frames) {
        driver.Execute("touch down 2 660 300");
        driver.Execute("touch move 2 810 300");
        // The count is checked here as well, so a swipe may be cut short and each list ends at
        // `frames` entries: 40 gives swipes of 15, 15 and 10.
        for (int frame = 0; frame < 15 && static_cast<int>(result.wallMs.size()) < frames; ++frame) {
            const double process = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
            const double thread = CpuMs(CLOCK_THREAD_CPUTIME_ID);
            driver.Step(1, true);
            result.processCpuMs.push_back(CpuMs(CLOCK_PROCESS_CPUTIME_ID) - process);
            result.mainThreadCpuMs.push_back(CpuMs(CLOCK_THREAD_CPUTIME_ID) - thread);
            result.wallMs.push_back(driver.LastFrameMs().front());
            const Graphics::Stats& stats = Graphics::Current()->LastFrame();
            result.triangles = std::max(result.triangles, stats.triangles);
            result.drawCalls = std::max(result.drawCalls, stats.drawCalls);
        }
        driver.Execute("touch up 2 810 300");
    }
    driver.Execute("stick 0 0");
    const int left = playtest::CharactersInTheLivingRoom();
    // The timings stay in the result even then, so a caller has to look at the problem text first.
    if (left < 3) result.problem = std::to_string(left) + " characters left in the room";
    return result;
}
