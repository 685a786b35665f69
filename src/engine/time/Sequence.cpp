/*
 * Runs coroutines a step at a time across frames. `Start` runs a new sequence at once up to its
 * first wait, and `Step` then resumes each one whose wait is over. Stopping only marks a sequence
 * as ended; `Step` erases it after its loop, so a sequence can stop itself or another while
 * coroutine code is executing.
 */
#include "engine/time/Sequence.h"

#include <memory>
#include <vector>

#include "engine/base/Faults.h"
#include "engine/base/RunStatic.h"
#include "engine/scene/Component.h"
#include "engine/time/Time.h"

/// Its life ends when it stops; its coroutine frames are destroyed later, when none of them can be executing.
class RunningSequence : public Tracked {
public:
    RunningSequence(Component& host, Sequence sequence)
        : host_(&host), hostType_(typeid(host)), sequence_(std::move(sequence)), stack_{sequence_.frame_} {}

    bool IsRunning() const { return Life().IsAlive(); }
    bool IsHostedBy(const Component& host) const { return host_ == &host; }
    void Stop() { EndLife(); }

    void ResumeIfDue() {
        // One that was started or resumed on this frame is left alone, so even a wait of 0 seconds
        // lasts until the next frame.
        if (!IsRunning() || suspendedOnFrame_ == Time::FrameCount()) return;
        if (HasLostAnOwner()) return Stop();
        if (IsDue()) Resume();
    }

    void Resume() {
        // Goes on until the innermost coroutine waits or the whole sequence ends. Entering an
        // inner sequence and returning from it cost no frame.
        while (IsRunning()) {
            const Sequence::Frame frame = stack_.back();
            Sequence::promise_type& promise = frame.promise();
            // An await sets only its own field, so a wait left over from before would delay the
            // next one as well.
            promise.wait = {};
            promise.awaited = {};
            // An inner sequence that already ran to its end may be awaited again; resuming a
            // finished coroutine is undefined, so it is just popped below.
            if (!frame.done()) frame.resume();

            if (promise.error) {
                // An error in an inner sequence ends the outer ones too; they get no chance to
                // catch it.
                Faults::Guard(hostType_, [&] { std::rethrow_exception(promise.error); });
                Stop();
            } else if (frame.done()) {
                stack_.pop_back();
                // The inner steps may have destroyed the owner of an outer coroutine, which must
                // then not be resumed.
                if (stack_.empty() || HasLostAnOwner()) Stop();
            } else if (promise.inner) {
                stack_.push_back(std::exchange(promise.inner, nullptr));
            } else {
                suspendedOnFrame_ = Time::FrameCount();
                dueAt_ = ClockOf(promise.wait) + promise.wait.seconds;
                return;
            }
        }
    }

private:
    // A frame wait uses game time with 0 seconds, so it comes due on the next frame even at scale
    // 0.
    static double ClockOf(Wait wait) { return wait.kind == Wait::Kind::RealTime ? Time::RealNow() : Time::Now(); }

    bool IsDue() const {
        const Sequence::promise_type& promise = stack_.back().promise();
        return !promise.awaited.IsRunning() && ClockOf(promise.wait) >= dueAt_;
    }

    // Looks at the whole stack, as an outer coroutine's owner can go while an inner one waits.
    bool HasLostAnOwner() const {
        for (const Sequence::Frame frame : stack_) {
            if (frame.promise().hasOwner && !frame.promise().owner.IsAlive()) return true;
        }
        return false;
    }

    const Component* host_;
    const std::type_info& hostType_;
    Sequence sequence_;
    /// The sequence, then whatever it is running inside itself.
    std::vector<Sequence::Frame> stack_;
    int suspendedOnFrame_ = -1;
    double dueAt_ = 0;
};

void SequenceHandle::Stop() const {
    if (sequence_) sequence_->Stop();
}

namespace Sequences {
namespace {

RunStatic<std::vector<std::unique_ptr<RunningSequence>>> running;

}  // namespace

SequenceHandle Start(Component& host, Sequence sequence) {
    // The object lives on the heap, so the reference holds when its first step starts others and
    // the list grows.
    RunningSequence& started = *running->emplace_back(std::make_unique<RunningSequence>(host, std::move(sequence)));
    started.Resume();
    return SequenceHandle(started);
}

void StopAll(const Component& host) {
    for (const auto& sequence : *running) {
        if (sequence->IsHostedBy(host)) sequence->Stop();
    }
}

void Step() {
    // The size is read anew each time, because a resumed sequence may start others.
    for (size_t i = 0; i < running->size(); ++i) (*running)[i]->ResumeIfDue();
    std::erase_if(*running, [](const auto& sequence) { return !sequence->IsRunning(); });
}

}  // namespace Sequences
