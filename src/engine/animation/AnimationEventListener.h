#pragma once

#include "engine/animation/Clip.h"

/// Implemented by components that hear the animation events of the animator on their own object. An event reaches
/// each of them in the order they were added, once each time playback passes it.
class AnimationEventListener {
public:
    virtual ~AnimationEventListener() = default;

    virtual void OnAnimationEvent(const AnimationClip::Event& event) = 0;
};
