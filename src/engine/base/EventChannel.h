#pragma once

#include "engine/base/Signal.h"

/// A signal that content hands to components which do not know each other. Copies are the same channel, so wiring is
/// assignment; a field left unwired is a channel that nobody else hears.
template <class... Args>
class EventChannel {
public:
    void Raise(Args... args) const { signal_->Raise(args...); }

    /// Takes what `Signal::Subscribe` takes.
    template <class Listener, class Handler>
    void Register(Listener&& listener, Handler handler) const {
        signal_->Subscribe(listener, std::move(handler));
    }

    void Unregister(Owner listener) const { signal_->Unsubscribe(listener); }

private:
    std::shared_ptr<Signal<Args...>> signal_ = std::make_shared<Signal<Args...>>();
};
