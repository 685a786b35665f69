#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeinfo>

/// Names one life of one `Tracked` thing. Slots are reused; generations are not.
struct Lifetime {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool IsAlive() const { return generations[slot] == generation; }
    bool operator==(const Lifetime&) const = default;

    /// The living generation of every slot. Slot 0 is never handed out and never matches.
    static const uint32_t* generations;
};

/// Base of whatever can be held by a `Ref` or own a subscription, timer or callback. Main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    Lifetime Life() const { return life_; }

protected:
    /// Turns every reference to this into none, ahead of the destructor.
    void EndLife();

private:
    Lifetime life_;
};

[[noreturn]] void ThrowNoneRef(const std::type_info& pointerType);

/// A reference that is none once its target is destroyed. Using a none reference throws.
/// T is `Tracked`, or an interface that a `Tracked` class implements. T may be incomplete where the `Ref` is declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target) : target_(target), life_(LifeOf(target)) {}

    template <class U>
    requires std::derived_from<U, Tracked> && std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : target_(other.Get()), life_(other.Life()) {}

    /// The target, or null. Do not keep the pointer past the end of the frame.
    T* Get() const { return life_.IsAlive() ? target_ : nullptr; }
    explicit operator bool() const { return life_.IsAlive(); }

    T* operator->() const {
        if (!life_.IsAlive()) ThrowNoneRef(typeid(T*));
        return target_;
    }
    T& operator*() const { return *operator->(); }

    /// The same target as a U, or none when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    Lifetime Life() const { return life_; }

    /// All none references are equal.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return life_ == other.Life() || (!*this && !other);
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class U>
    static Lifetime LifeOf(U* target) {
        const Tracked* tracked = dynamic_cast<const Tracked*>(target);
        return tracked ? tracked->Life() : Lifetime{};
    }

    T* target_ = nullptr;
    Lifetime life_;
};

/// For look-ups only: the order of a hashed container is not the same from run to run.
template <class T>
struct std::hash<Ref<T>> {
    size_t operator()(const Ref<T>& ref) const noexcept { return ref.Life().slot; }
};

/// Whom a subscription, timer or callback belongs to: pass `this`, an object or a `Ref`.
class Owner {
public:
    Owner() = default;
    Owner(const Tracked* owner) : life_(owner ? owner->Life() : Lifetime{}) {}
    Owner(const Tracked& owner) : life_(owner.Life()) {}
    template <class T>
    Owner(const Ref<T>& owner) : life_(owner.Life()) {}

    bool IsAlive() const { return life_.IsAlive(); }
    bool operator==(const Owner&) const = default;

private:
    Lifetime life_;
};
