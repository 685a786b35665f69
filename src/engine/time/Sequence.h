#pragma once

#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

#include "engine/base/Ref.h"

class Component;
class RunningSequence;

/// What a sequence waits for. Every wait lasts until the next frame at least.
struct Wait {
    enum class Kind { Frame, GameTime, RealTime };

    Kind kind = Kind::Frame;
    float seconds = 0;
};

constexpr Wait NextFrame() {
    return {};
}

constexpr Wait Seconds(float seconds) {
    return {Wait::Kind::GameTime, seconds};
}

constexpr Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, seconds};
}

/// A sequence that was started.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(Ref<RunningSequence> sequence) : sequence_(sequence) {}

    bool IsRunning() const { return static_cast<bool>(sequence_); }
    /// One that stops itself finishes its current step.
    void Stop() const;

private:
    Ref<RunningSequence> sequence_;
};

/// Timed steps, written as a coroutine and run by `Component::StartSequence`.
///
///     co_await Seconds(2);
///     while (!IsReady()) co_await NextFrame();
///     Sequence fade = FadeOut();                         // runs inside this sequence...
///     co_await fade;
///     SequenceHandle load = host->StartSequence(Load()); // ...or on its own, and is waited for
///     co_await load;
///
/// g++ 12 destroys temporaries inside a `co_await` twice, so only waits and named variables can be awaited; keep the
/// argument of a wait a plain number too. Take parameters by value, and write no lambda coroutines.
/// A sequence that is a member of a `Tracked` class also ends with that object, whoever hosts it.
class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        promise_type() = default;

        template <class Self, class... Args>
        requires std::derived_from<std::remove_cvref_t<Self>, Tracked>
        explicit promise_type(Self& self, Args&...) : owner(self), hasOwner(true) {}

        Sequence get_return_object() { return Sequence(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        std::suspend_always await_transform(Sequence& steps) {
            inner = steps.frame_;
            return {};
        }
        std::suspend_always await_transform(SequenceHandle& sequence) {
            awaited = sequence;
            return {};
        }

        Owner owner;
        bool hasOwner = false;
        Wait wait;
        Frame inner;
        SequenceHandle awaited;
        std::exception_ptr error;
    };

    Sequence(Sequence&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Sequence& operator=(Sequence&&) = delete;
    ~Sequence() {
        if (frame_) frame_.destroy();
    }

private:
    friend class RunningSequence;

    explicit Sequence(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// For `Component` and the frame loop.
namespace Sequences {

SequenceHandle Start(Component& host, Sequence sequence);
void StopAll(const Component& host);
void Step();

}  // namespace Sequences
