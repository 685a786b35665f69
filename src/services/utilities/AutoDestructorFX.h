#pragma once

#include "engine/scene/Component.h"

namespace Vorlen {

/// Gives its effect back to `SimplePool` once the particle system on its object has stopped and its last particle
/// has died.
class AutoDestructorFX : public Component {
protected:
    void OnCreated() override;

private:
    void OnEffectStopped();
};

}  // namespace Vorlen
