#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Faults.h"
#include "engine/base/Ref.h"

/// Identifies one subscription to one signal.
enum class Subscription : uint32_t { None };

/// A multicast event. Raising it calls the handlers that were registered at that moment, in order, skipping those
/// whose owner has gone. A handler may subscribe, unsubscribe or destroy the signal itself.
template <class... Args>
class Signal {
public:
    using Function = std::function<void(Args...)>;

    Subscription Subscribe(Owner owner, Function function) { return Add(owner, std::move(function), {}); }

    template <class Self, class Class, class... Params>
    Subscription Subscribe(Self* self, void (Class::*method)(Params...)) {
        const auto call = [self, method](Args... args) { (self->*method)(args...); };
        return Add(self, call, KeyOf(method));
    }

    void Unsubscribe(Subscription id) {
        RemoveIf([id](const Handler& handler) { return handler.id == id; });
    }

    /// Ends all of the owner's subscriptions.
    void Unsubscribe(Owner owner) {
        RemoveIf([owner](const Handler& handler) { return handler.owner == owner; });
    }

    template <class Class, class... Params>
    void Unsubscribe(Owner owner, void (Class::*method)(Params...)) {
        RemoveIf([&](const Handler& handler) { return handler.owner == owner && handler.method == KeyOf(method); });
    }

    void Clear() { handlers_.reset(); }

    void Raise(Args... args) const {
        const auto handlers = handlers_;
        if (!handlers) return;
        for (const Handler& handler : *handlers) {
            if (!handler.owner.IsAlive()) continue;
            Faults::Guard(handler.function.target_type(), [&] { handler.function(args...); });
        }
    }

private:
    using MethodKey = std::array<uintptr_t, 2>;

    struct Handler {
        Subscription id;
        Owner owner;
        MethodKey method;
        Function function;
    };

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof(Method) == sizeof(MethodKey));
        MethodKey key;
        std::memcpy(key.data(), &method, sizeof key);
        return key;
    }

    Subscription Add(Owner owner, Function function, MethodKey method) {
        const auto id = static_cast<Subscription>(++lastId_);
        RemoveIf([](const Handler&) { return false; });
        handlers_->push_back({id, owner, method, std::move(function)});
        return id;
    }

    // A raise in progress keeps the list it started with; changes go to a copy.
    template <class Predicate>
    void RemoveIf(Predicate unwanted) {
        if (!handlers_) handlers_ = std::make_shared<std::vector<Handler>>();
        if (handlers_.use_count() > 1) handlers_ = std::make_shared<std::vector<Handler>>(*handlers_);
        std::erase_if(*handlers_,
                      [&](const Handler& handler) { return !handler.owner.IsAlive() || unwanted(handler); });
    }

    std::shared_ptr<std::vector<Handler>> handlers_;
    uint32_t lastId_ = 0;
};
