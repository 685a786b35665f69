#pragma once

#include <functional>
#include <utility>

#include "engine/base/Faults.h"
#include "engine/base/Ref.h"

/// A function that ends with its owner: `{this, [this] { ... }}` or `{this, &UiLose::OnRevived}`.
/// Calling an empty one, or one whose owner has gone, does nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    Callback(Owner owner, std::function<void(Args...)> function) : owner_(owner), function_(std::move(function)) {}

    template <class Self, class Class, class... Params>
    Callback(Self* self, void (Class::*method)(Params...))
        : Callback(self, [self, method](Args... args) { (self->*method)(args...); }) {}

    explicit operator bool() const { return function_ && owner_.IsAlive(); }

    void operator()(Args... args) const {
        if (!*this) return;
        // The function may well overwrite the field that holds it.
        const auto function = function_;
        Faults::Guard(function.target_type(), [&] { function(args...); });
    }

private:
    Owner owner_;
    std::function<void(Args...)> function_;
};
