#include "engine/tween/Timers.h"

#include <deque>
#include <typeinfo>
#include <vector>

#include "engine/base/Faults.h"
#include "engine/base/RunStatic.h"
#include "engine/time/Time.h"

namespace {

// Frame times add up in floats: a call due this close to now is made now.
constexpr double kDueTolerance = 1e-6;
// However slow a frame, a repeating call catches up no more often than this at once.
constexpr int kMostCallsAFrame = 100;

struct TimerRecord {
    uint32_t generation = 1;
    bool inUse = false;
    Owner owner;
    Wait::Kind clock = Wait::Kind::GameTime;
    double dueAt = 0;
    /// Zero for a single call.
    double period = 0;
    bool everyFrame = false;
    /// A call is due on a later frame than the one that set it up.
    int madeOnFrame = 0;
    std::function<void()> call;
};

struct TimerPool {
    /// Never moved: a call may be running on any record.
    std::deque<TimerRecord> records;
    std::vector<uint32_t> free;
    /// Slot and generation, so that a slot given up and taken again is not stepped twice.
    std::vector<Timer> running;
    bool stepping = false;
};

RunStatic<TimerPool> pool;

TimerRecord* Find(uint32_t index, uint32_t generation) {
    if (!pool.Exists() || index >= pool->records.size()) return nullptr;
    TimerRecord& r = pool->records[index];
    return r.inUse && r.generation == generation ? &r : nullptr;
}

double Clock(Wait::Kind clock) {
    return clock == Wait::Kind::RealTime ? Time::RealNow() : Time::Now();
}

void Free(uint32_t index) {
    TimerRecord& r = pool->records[index];
    ++r.generation;
    r.inUse = false;
    r.call = {};
    pool->free.push_back(index);
}

/// `clock` is the time the timer counts in; `first` gives only the seconds to the first call.
Timer Make(Owner owner, Wait::Kind clock, Wait first, double period, bool everyFrame, std::function<void()> call) {
    TimerPool& p = *pool;
    uint32_t index;
    if (p.free.empty()) {
        index = static_cast<uint32_t>(p.records.size());
        p.records.emplace_back();
    } else {
        index = p.free.back();
        p.free.pop_back();
    }
    TimerRecord& r = p.records[index];
    r.inUse = true;
    r.owner = owner;
    r.clock = clock == Wait::Kind::RealTime ? Wait::Kind::RealTime : Wait::Kind::GameTime;
    r.dueAt = Clock(r.clock) + (first.kind == Wait::Kind::Frame ? 0 : std::max(first.seconds, 0.0f));
    r.period = period;
    r.everyFrame = everyFrame;
    r.madeOnFrame = p.stepping || first.kind == Wait::Kind::Frame ? Time::FrameCount() : -1;
    r.call = std::move(call);
    const Timer timer(index, r.generation);
    p.running.push_back(timer);
    return timer;
}

/// Makes the calls that are due; false once the timer has ended.
bool Fire(uint32_t index) {
    TimerRecord* r = &pool->records[index];
    const uint32_t generation = r->generation;
    for (int calls = 0; calls < kMostCallsAFrame; ++calls) {
        if (!r->owner.IsAlive()) {
            Free(index);
            return false;
        }
        if (Clock(r->clock) < r->dueAt - kDueTolerance) return true;
        if (r->period <= 0 && !r->everyFrame) {
            // Ended before the call, so that the call may set up another on this very record.
            const std::function<void()> call = std::move(r->call);
            Free(index);
            Faults::Guard(typeid(Timer), call);
            return false;
        }
        r->dueAt = r->everyFrame ? Clock(r->clock) : r->dueAt + r->period;
        // A copy: the call may cancel its own timer.
        const std::function<void()> call = r->call;
        Faults::Guard(typeid(Timer), call);
        r = Find(index, generation);
        if (!r) return false;
        if (r->everyFrame) return true;
    }
    // Too far behind to catch up: carry on from now.
    r->dueAt = Clock(r->clock) + r->period;
    return true;
}

}  // namespace

bool Timer::IsRunning() const {
    const TimerRecord* r = Find(index_, generation_);
    return r && r->owner.IsAlive();
}

void Timer::Cancel() const {
    if (Find(index_, generation_)) Free(index_);
}

namespace Timers {

Timer After(Owner owner, Wait wait, std::function<void()> call) {
    return Make(owner, wait.kind, wait, 0, false, std::move(call));
}

Timer Every(Owner owner, Wait period, std::function<void()> call) {
    return Every(owner, period, period, std::move(call));
}

Timer Every(Owner owner, Wait period, Wait first, std::function<void()> call) {
    // A period of no time would call for ever: once a frame is the most.
    const double seconds = period.kind == Wait::Kind::Frame ? 0 : std::max(period.seconds, 0.0f);
    return Make(owner, period.kind, first, seconds, seconds <= 0, std::move(call));
}

void CancelAll(Owner owner) {
    if (!pool.Exists()) return;
    for (const Timer timer : pool->running) {
        if (TimerRecord* r = Find(timer.index_, timer.generation_); r && r->owner == owner) Free(timer.index_);
    }
}

int RunningCount() {
    if (!pool.Exists()) return 0;
    int count = 0;
    for (const Timer timer : pool->running) count += timer.IsRunning() ? 1 : 0;
    return count;
}

void Step() {
    TimerPool& p = *pool;
    p.stepping = true;
    const int frame = Time::FrameCount();
    for (size_t i = 0, count = p.running.size(); i < count; ++i) {
        const Timer timer = p.running[i];
        const TimerRecord* r = Find(timer.index_, timer.generation_);
        if (!r || r->madeOnFrame == frame) continue;
        Fire(timer.index_);
    }
    p.stepping = false;
    std::erase_if(p.running, [](Timer timer) { return !Find(timer.index_, timer.generation_); });
}

}  // namespace Timers
