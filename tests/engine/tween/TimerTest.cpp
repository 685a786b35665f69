/*
 * Drives timers through simulated frames and reads the order of their calls from a string to which
 * each callback adds a letter. Timers belong to a scene object and count game time, real time or
 * frames; the tests change the time scale, cancel through handles and destroy the owner to see
 * which calls still come.
 */
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Timers.h"
#include "support/EngineTest.h"

namespace {

class TimerTest : public EngineTest {
protected:
    SceneObject& owner = SceneObject::Create("owner");
    std::string trail;
};

TEST_F(TimerTest, CallsOnceAfterItsTimeOfTheRightClock) {
    Timers::After(&owner, Seconds(1), [this] { trail += "g"; });
    Timers::After(&owner, RealSeconds(1), [this] { trail += "r"; });
    Timers::After(&owner, Seconds(0), [this] { trail += "0"; });
    Timers::After(&owner, NextFrame(), [this] { trail += "n"; });
    EXPECT_EQ(trail, "");
    // Set up between frames, the next frame is the next step.
    Step();
    EXPECT_EQ(trail, "0n");
    // Game time now stands still, so only the real-time timer can come due. The game timer keeps
    // the one step it has already counted and needs almost a whole second more.
    Time::SetScale(0);
    Run(1);
    EXPECT_EQ(trail, "0nr");
    Time::SetScale(1);
    Run(0.95);
    EXPECT_EQ(trail, "0nr");
    Run(0.1);
    EXPECT_EQ(trail, "0nrg");
    EXPECT_EQ(Timers::RunningCount(), 0);
}

TEST_F(TimerTest, RepeatsUntilCancelledOrItsOwnerGoes) {
    Timer every = Timers::Every(&owner, Seconds(0.5f), [this] { trail += "e"; });
    // The second time is the delay before the first call: 0, 1 and 2 seconds make three calls
    // within 2.05.
    Timers::Every(&owner, Seconds(1), Seconds(0), [this] { trail += "f"; });
    Timers::Every(&owner, NextFrame(), [this] { trail += !trail.empty() && trail.back() == '.' ? "" : "."; });
    Run(2.05);
    EXPECT_EQ(std::ranges::count(trail, 'e'), 4);
    EXPECT_EQ(std::ranges::count(trail, 'f'), 3);
    every.Cancel();
    EXPECT_FALSE(every.IsRunning());
    trail.clear();
    Run(1);
    EXPECT_EQ(trail.find('e'), std::string::npos);
    EXPECT_EQ(std::ranges::count(trail, 'f'), 1);
    owner.DestroyNow();
    trail.clear();
    Run(2);
    EXPECT_EQ(trail, "");
    EXPECT_EQ(Timers::RunningCount(), 0);
}

TEST_F(TimerTest, ACallMayCancelOrSetUpTimers) {
    Timer self;
    Timer other = Timers::After(&owner, Seconds(0.5f), [this] { trail += "o"; });
    self = Timers::Every(&owner, Seconds(0.1f), [&] {
        trail += "s";
        // Cancels the timer whose callback is running, which then goes on using its captures, so
        // the callback has to outlive its own cancelling until it returns.
        self.Cancel();
        other.Cancel();
        Timers::After(&owner, Seconds(0), [this] { trail += "n"; });
        Timers::CancelAll(&owner);
        // Set up after CancelAll, so it survives where the "n" timer does not. Though its time is
        // 0, it waits for the next step, which is why the trail is still "s" after the first run.
        Timers::After(&owner, Seconds(0), [this] {
            trail += "m";
            owner.DestroyNow();
        });
    });
    Run(0.1);
    EXPECT_EQ(trail, "s");
    Step();
    EXPECT_EQ(trail, "sm");
    Run(1);
    EXPECT_EQ(trail, "sm");
}

}  // namespace
