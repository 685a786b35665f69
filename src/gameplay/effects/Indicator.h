#pragma once

#include "engine/scene/Component.h"

class Camera;
class SkeletonAnimation2D;

/// An overhead marker that faces the camera and plays its "appear" animation, shown for `duration` seconds after
/// each showing.
class Indicator : public Component {
public:
    float duration = 2;
    Ref<SkeletonAnimation2D> animation;
    Ref<::Camera> mainCamera;
    /// Clock time of the showing; -1 while a timed showing runs.
    float timeStart = 0;

    /// Three replays of about 1.2 s each, whatever the seconds asked.
    void ShowFor(float seconds);
    void RunAnimation();

protected:
    void OnStarted() override;
    void OnActivated() override;
    void OnFrame() override;

private:
    Sequence Showing();
    void Appear();
};
