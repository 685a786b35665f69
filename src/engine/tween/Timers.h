#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/Ref.h"
#include "engine/time/Sequence.h"

class Timer;

namespace Timers {
void Step();
void CancelAll(Owner owner);
}  // namespace Timers

/// A delayed or repeating call that was set up. Copies are cheap; cancelling one that has ended does nothing.
class Timer {
public:
    Timer() = default;
    Timer(uint32_t index, uint32_t generation) : index_(index), generation_(generation) {}

    /// Set and neither cancelled, ended with its owner nor, when it was a single call, called yet.
    bool IsRunning() const;
    void Cancel() const;

private:
    friend void Timers::Step();
    friend void Timers::CancelAll(Owner owner);

    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

/// Calls that belong to an owner and end with it, made after a wait of game or real time (`Seconds`,
/// `RealSeconds`, `NextFrame` from Sequence.h). A call is never made inside the call that sets it up, even for a
/// wait of zero: at the soonest on the frame loop's next timer step. Real time runs on at time scale 0.
///
///     timeOut_ = Timers::After(this, Seconds(timeout), [this] { Hide(); });
///     poll_ = Timers::Every(this, RealSeconds(5), [this] { Check(); });
namespace Timers {

Timer After(Owner owner, Wait wait, std::function<void()> call);
/// Calls every `period`; the first call comes after `first` when it is given, else after one period. Both count
/// in the period's clock. A frame that spans several periods makes as many calls; a period of `NextFrame` or of no
/// time calls once a frame.
Timer Every(Owner owner, Wait period, std::function<void()> call);
Timer Every(Owner owner, Wait period, Wait first, std::function<void()> call);

/// Cancels every call of the owner.
void CancelAll(Owner owner);
int RunningCount();

/// For the frame loop.
void Step();

}  // namespace Timers
