#pragma once

#include "engine/animation/AnimationEventListener.h"
#include "engine/scene/Component.h"

class Tower;

/// Beside the operator's animator: the attack clip's event releases the shot, so that it leaves on the clip's beat.
class TowerAnimation : public Component, public AnimationEventListener {
public:
    /// The name of the attack clips' event.
    static constexpr const char* kAttackFrameEvent = "OnAttackFrame";

    Ref<::Tower> tower;

    /// Shoots for a gun tower, throws for a throw tower; the index is ignored.
    void OnAttackFrame(int index);
    void OnAnimationEvent(const AnimationClip::Event& event) override;
};
