#pragma once

#include <string_view>

/// How `Singleton<T>` finds or makes its instance. A class gives it as `static constexpr SingletonAttribute
/// kSingleton{...}`; a class without one is only ever found in the scenes.
struct SingletonAttribute {
    /// The resource to build when no object of the class is in the scenes; empty for none.
    std::string_view Name;
    /// Keep the copy found in the scenes alive across scene loads. One built from the resource is never kept.
    bool IsDontDestroy = false;

    constexpr SingletonAttribute(std::string_view name, bool isDontDestroy)
        : Name(name), IsDontDestroy(isDontDestroy) {}
    constexpr explicit SingletonAttribute(std::string_view name) : Name(name) {}
};
