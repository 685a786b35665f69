/*
 * Shows an animated marker that faces the camera and hides it by one of two clocks. A plain
 * activation stamps the time, and the per-frame step hides the marker once `duration` has passed.
 * ShowFor switches that test off with -1 and leaves the hiding to its own sequence.
 */
#include "gameplay/effects/Indicator.h"

#include "core/camera/CameraController.h"
#include "engine/animation/SkeletonAnimation2D.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"

namespace {

constexpr float kAppearSeconds = 1.167f;

}  // namespace

void Indicator::OnStarted() {
    const Ref<CameraController> controller = CameraController::Instance();
    mainCamera = controller && controller->Camera() ? controller->Camera() : Camera::Main();
}

void Indicator::OnActivated() {
    RunAnimation();
    timeStart = static_cast<float>(Time::Now());
}

void Indicator::RunAnimation() {
    // Ends a timed showing still in progress, which would otherwise hide the marker in the middle
    // of the new one.
    StopAllSequences();
    if (!animation) return;
    if (!animation->HasState()) animation->Initialise();
    animation->SetTimeScale(1);
    Appear();
}

void Indicator::Appear() {
    if (animation) animation->SetAnimation(0, "appear", false);
}

void Indicator::OnFrame() {
    if (mainCamera) Object().LookAt(mainCamera->Object().Position());
    if (timeStart != -1 && static_cast<float>(Time::Now()) - timeStart >= duration) Object().SetActive(false);
}

void Indicator::ShowFor(float /*seconds*/) {
    // Switched off first so that activation runs again and restarts the animation even when the
    // marker is already visible.
    if (Object().IsActive()) Object().SetActive(false);
    Object().SetActive(true);
    // Both this and the sequence must follow the activation, which stamps the clock time here and
    // stops all sequences.
    timeStart = -1;
    StartSequence(Showing());
}

Sequence Indicator::Showing() {
    // Activation has already played the animation once. Replays start at 1.167 and 2.334 s, and
    // the third, at 3.501 s, is hidden as soon as it starts.
    co_await Seconds(kAppearSeconds);
    Appear();
    co_await Seconds(kAppearSeconds);
    Appear();
    co_await Seconds(kAppearSeconds);
    Appear();
    Object().SetActive(false);
}
