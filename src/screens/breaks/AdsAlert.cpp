/*
 * Counts down to an ad break, flies a clock to a first target, opens the break's popup and sends
 * the clock on to a second target. `ShowAds` starts the countdown sequence, which ends in `Play`;
 * there the tweens overlap by their delays, and the end of the scale-up opens the popup.
 * `ResetClock` is the common way back to rest, used before the countdown, before the flight and
 * when the popup closes. Moves run on the clock's rectangle, shake and scale on its scene object,
 * so stopping a flight takes a kill on both.
 */
#include "screens/breaks/AdsAlert.h"

#include <fmt/format.h>

#include "core/level/LevelManager.h"
#include "core/sound/SoundData.h"
#include "core/sound/SoundManager.h"
#include "engine/base/RunStatic.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "screens/base/UiTweens.h"
#include "screens/breaks/AdsPopupIngame.h"

namespace Quenda {
namespace {

RunStatic<Ref<AdsAlert>> current;

// Takes a pointer to the field rather than the clip, so that the table is looked up and checked
// here once for all callers; a missing manager, table or clip plays nothing.
void PlayClip(AudioClipPtr SoundData::*clip) {
    const Ref<SoundManager> sound = SoundManager::Instance();
    const Ref<SoundData> table = SoundData::Instance();
    if (sound && table && (*table).*clip) sound->PlayFxSound((*table).*clip);
}

/// A part of a screen stands where its rectangle is laid out: its object's own position moves nothing on screen.
Ref<RectTransform> RectOf(const Ref<SceneObject>& object) {
    return object ? object->Get<RectTransform>() : Ref<RectTransform>();
}

}  // namespace

Ref<AdsAlert> AdsAlert::Instance() {
    return *current;
}

void AdsAlert::OnCreated() {
    *current = this;
    if (CooldownAlert) CooldownAlert->SetActive(false);
    if (movingClock) movingClock->SetActive(false);
    if (adsPopupIngame) {
        // Switched off directly, because `Show(false, ...)` does nothing while the popup's
        // `isShow` is still false.
        adsPopupIngame->Object().SetActive(false);
        // The clock goes back to rest whenever the break closes.
        adsPopupIngame->ActionClose = Callback<>(this, [this] { ResetClock(); });
    }
}

void AdsAlert::OnStarted() {
    TakeTargets();
}

void AdsAlert::TakeTargets() {
    if (const Ref<RectTransform> target = RectOf(targetClock)) {
        clockTargetPosition = Vec3(UiTweens::PivotOnCanvas(*target), 0);
    }
    if (const Ref<RectTransform> target = RectOf(secondTargetClock)) {
        clockTargetPosition2 = Vec3(UiTweens::PivotOnCanvas(*target), 0);
    }
}

void AdsAlert::OnDeactivated() {
    ResetClock();
}

void AdsAlert::ResetClock() {
    if (!movingClock) return;
    movingClock->SetActive(false);
    if (originalClock) {
        // The rest hangs from the clock's own parent: standing as it stands puts the clock over it.
        const Ref<RectTransform> clock = RectOf(movingClock);
        const Ref<RectTransform> rest = RectOf(originalClock);
        // Anchors and anchored position are measured against the parent, so the copied values mean
        // the same spot only under a shared one. Otherwise the clock keeps its place and takes
        // over just the rotation, and its moves are not stopped here.
        if (clock && rest && clock->ParentRect() == rest->ParentRect()) {
            // A move still running would write the position again on its next step and pull the
            // clock off its rest.
            Tweens::Kill(clock);
            clock->anchorMin = rest->anchorMin;
            clock->anchorMax = rest->anchorMax;
            clock->pivot = rest->pivot;
            clock->anchoredPosition = rest->anchoredPosition;
        }
        movingClock->SetRotation(originalClock->Rotation());
    }
    movingClock->SetLocalScale(kRestScale);
}

void AdsAlert::ShowAds() {
    countdown_.Stop();
    countdown_ = StartSequence(Countdown());
}

void AdsAlert::ForceStopAlertShowAds() {
    countdown_.Stop();
    if (CooldownAlert) CooldownAlert->SetActive(false);
    if (movingClock) {
        // The scale-up must go as well as the moves, since its completion opens the popup.
        Tweens::Kill(*movingClock);
        if (const Ref<RectTransform> clock = RectOf(movingClock)) Tweens::Kill(clock);
        movingClock->SetActive(false);
    }
    // Closing raises `ActionClose`, which brings the clock back to rest, and the popup resumes the
    // game unless it was already paused when the break opened.
    if (adsPopupIngame && adsPopupIngame->Object().IsActive()) adsPopupIngame->Show(false, true);
    if (LevelManager::Instance) LevelManager::Instance->timerShowAds = 0;
}

Sequence AdsAlert::Countdown() {
    ResetClock();
    Object().MoveToLast();
    if (CooldownAlert) CooldownAlert->SetActive(true);
    // `ResetClock` switches the clock off, so it is switched on after that call and waits in its
    // rest pose during the count.
    if (movingClock) movingClock->SetActive(true);
    // With `kCountdownSeconds` at 5 the label reads 5, 4, 3, 2, 1, a second each, and the flight
    // starts after the 1.
    for (int n = kCountdownSeconds; n >= 1; --n) {
        if (textAlert) textAlert->text = fmt::format("Breaktime in \n<color=red>{0}s</color>", n);
        PlayClip(&SoundData::AudioTiktok);
        co_await Seconds(1);
    }
    PlayClip(&SoundData::AudioReng);
    if (CooldownAlert) CooldownAlert->SetActive(false);
    ResetClock();
    Play();
}

void AdsAlert::Play() {
    if (!movingClock) return;
    ResetClock();
    SceneObject& clock = *movingClock;
    clock.SetActive(true);
    // `ResetClock` leaves the object's own tweens alone, so the shake and scales of an interrupted
    // flight are ended here before new ones start.
    Tweens::Kill(clock);
    // The screen may have been laid out anew since the first frame.
    TakeTargets();
    const Ref<RectTransform> flying = RectOf(movingClock);
    if (flying) {
        Tweens::Kill(flying);
        UiTweens::CanvasMove(*flying, Vec2(clockTargetPosition), kFlightSeconds).SetEase(Ease::InOutQuad).SetUnscaled();
    }
    Tweens::ShakeRotation(clock, kFlightSeconds, Vec3(90), 30, 90, true).SetEase(Ease::InOutQuad).SetUnscaled();
    const Ref<AdsPopupIngame> popup = adsPopupIngame;
    // The flight's timetable: from 0 to 1.2 s the clock moves, shakes and grows to 1.3, and then
    // the popup opens. From 1.2 to 1.5 s it shrinks to 0.4, and from 1.8 to 2.1 s it moves to the
    // second target. The popup pauses the game midway, so these tweens run unscaled to reach their
    // end.
    Tweens::Scale(clock, 1.3f, kFlightSeconds)
        .SetEase(Ease::InOutQuad)
        .SetUnscaled()
        .OnComplete({this, [popup] {
                         if (!popup) return;
                         popup->Show(true, true);
                         // Showing the popup brings it to the front by default, so the index is
                         // set afterwards; first place draws it behind its siblings.
                         popup->Object().SetSiblingIndex(0);
                     }});
    Tweens::Scale(clock, 0.4f, 0.3f)
        .SetDelay(kFlightSeconds)
        .SetEase(Ease::InBack)
        .SetUnscaled()
        .OnComplete({this, [] { PlayClip(&SoundData::fxSelect); }});
    if (flying) {
        UiTweens::CanvasMove(*flying, Vec2(clockTargetPosition2), 0.3f)
            .SetDelay(1.8f)
            .SetEase(Ease::OutQuad)
            .SetUnscaled();
    }
}

}  // namespace Quenda
