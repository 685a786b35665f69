/*
 * Fades an overlay in, holds it and fades it out again. The static Show reaches the last created
 * instance, or does nothing without one, and stops a running flash before starting the next.
 */
#include "screens/powerups/EyeChase.h"

#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace Quenda::Crandle {
namespace {

RunStatic<Ref<EyeChase>> last;

}  // namespace

Ref<EyeChase> EyeChase::instance() {
    return *last;
}

void EyeChase::OnCreated() {
    *last = this;
}

void EyeChase::Show() {
    if (const Ref<EyeChase> overlay = *last) overlay->InternalShow();
}

void EyeChase::InternalShow() {
    flash_.Stop();
    flash_ = StartSequence(Flash());
}

Sequence EyeChase::Flash() {
    Log::Error("Start");
    const Ref<CanvasGroup> group = eye;
    if (!group) co_return;
    // A fade begun by a stopped flash may still be running and would write alpha against the new
    // one.
    Tweens::Kill(group);
    group->Object().SetActive(true);
    const auto get = [group] { return group ? group->alpha : 0.0f; };
    const auto set = [group](float alpha) {
        if (group) group->alpha = alpha;
    };
    Tweens::To(group, get, set, 1.0f, kFadeSeconds).SetEase(Ease::OutQuad);
    // The hold counts from the start of the fade-in: 0.3 s rising, then 1.7 s at full.
    co_await Seconds(kHoldSeconds);
    Tweens::To(group, get, set, 0.0f, kFadeSeconds).SetEase(Ease::OutQuad);
    co_await Seconds(kFadeSeconds);
    if (group) group->Object().SetActive(false);
    Log::Error("Close");
}

}  // namespace Quenda::Crandle
