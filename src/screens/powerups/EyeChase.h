#pragma once

#include "engine/base/RunStatic.h"
#include "engine/scene/Component.h"

class CanvasGroup;

namespace Quenda::Crandle {

/// The eye that flashes over the screen while a seeker chases the player.
class EyeChase : public Component {
public:
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kHoldSeconds = 2;

    Ref<CanvasGroup> eye;

    /// The last overlay made.
    static Ref<EyeChase> instance();
    /// A new chase starts the flash over.
    static void Show();
    void InternalShow();

protected:
    void OnCreated() override;

private:
    Sequence Flash();

    SequenceHandle flash_;
};

}  // namespace Quenda::Crandle
