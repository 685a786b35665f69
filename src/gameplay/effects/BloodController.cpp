/*
 * Plays the blood of a death pose as two independent parts started by one call: a tween that grows
 * the pool and a sequence of splash bursts. Either part is skipped when its object is not wired.
 * The configured delay holds back the pool alone.
 */
#include "gameplay/effects/BloodController.h"

#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kPourDelay = 0.38f;
constexpr float kPourSeconds = 1.5f;

}  // namespace

void BloodController::SplashBlood() {
    if (blood) {
        // Set at once, so the pool does not show at its old size during the delay. With no extra
        // delay it grows from 0.38 s to 1.88 s after the call.
        blood->SetLocalScale(0);
        Tweens::Scale(*blood, Vec3(1.5f, 1, 1.5f), kPourSeconds)
            .SetDelay(delayBloodPourTime + kPourDelay)
            .SetEase(Ease::InOutCubic);
    }
    if (bloodSplashFX) StartSequence(Splashes());
}

Sequence BloodController::Splashes() {
    // Bursts at 0, 0.4, 0.7, 1.0, 1.2 and 1.4 s, each smaller.
    bloodSplashFX->SetTime(0.4f);
    bloodSplashFX->Object().SetLocalScale(3);
    bloodSplashFX->Play();
    co_await Seconds(0.4f);
    // Tested again after every wait, because the particle system may go while the sequence sleeps.
    if (!bloodSplashFX) co_return;
    bloodSplashFX->Play();
    bloodSplashFX->Object().SetLocalScale(2);
    co_await Seconds(0.3f);
    if (!bloodSplashFX) co_return;
    bloodSplashFX->Play();
    bloodSplashFX->SetTime(bloodSplashFX->Time() * 2);
    bloodSplashFX->Object().SetLocalScale(1.2f);
    co_await Seconds(0.3f);
    if (!bloodSplashFX) co_return;
    bloodSplashFX->Play();
    bloodSplashFX->Object().SetLocalScale(0.7f);
    co_await Seconds(0.2f);
    if (!bloodSplashFX) co_return;
    bloodSplashFX->Play();
    // No scale is set from here on, so the last two bursts keep the 0.7 of the fourth.
    co_await Seconds(0.2f);
    if (!bloodSplashFX) co_return;
    bloodSplashFX->Play();
}
