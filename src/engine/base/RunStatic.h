#pragma once

namespace RunStatics {

void Register(void* self, void (*reset)(void*));
/// Destroys every value, the last made first.
void ResetAll();

}  // namespace RunStatics

/// A static that belongs to the run: value-initialised on first use, destroyed when the run ends.
/// Static `Ref`s and `Signal`s need none of this, since what they point at goes with the run anyway.
template <class T>
class RunStatic {
public:
    constexpr RunStatic() = default;
    RunStatic(const RunStatic&) = delete;
    RunStatic& operator=(const RunStatic&) = delete;

    T& operator*() {
        if (!value_) [[unlikely]] {
            value_ = new T();
            RunStatics::Register(this, &Reset);
        }
        return *value_;
    }
    T* operator->() { return &**this; }

    /// Whether the run has used it yet.
    bool Exists() const { return value_ != nullptr; }

private:
    static void Reset(void* self) {
        T*& value = static_cast<RunStatic*>(self)->value_;
        delete value;
        value = nullptr;
    }

    T* value_ = nullptr;
};
