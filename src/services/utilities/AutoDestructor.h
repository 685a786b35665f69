#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/time/Sequence.h"

namespace Vorlen {

/// Takes its object away a while after it is enabled: hides it, gives it back to `SimplePool` or destroys it.
/// For effects and markers that are spawned and forgotten.
class AutoDestructor : public Component {
public:
    enum class DestroyMethod { Disable = 0, PutToPool = 1, Destroy = 2 };

    /// Count down each time the object is enabled; without it, only `ActiveAutoDestructor` does.
    bool isStartWhenEnable = true;
    DestroyMethod destroyMethod = DestroyMethod::Disable;

    /// Seconds of game time.
    float TimeDestroy() const { return timeDestroy; }
    /// Counts that begin from now on take the new time.
    void SetTimeDestroy(float seconds) { timeDestroy = seconds; }

    /// Starts a countdown now. Each call starts one more; all stop when the object is deactivated.
    void ActiveAutoDestructor();
    void AutoDestroy();

protected:
    void OnActivated() override;

private:
    Sequence Countdown();
    Wait Instruction();

    float timeDestroy = 1.5f;
    /// Made again only when the time has changed since.
    std::optional<Wait> _instruction;
    float _oldTimeDestroy = 0;
};

}  // namespace Vorlen
