/*
 * Fires six bursts of one particle system each time the object is shown. The waits between them
 * are 0.4, 0.3, 0.3, 0.2 and 0.2 s, so the last burst starts 1.4 s after the first.
 */
#include "gameplay/effects/FxBlood.h"

#include "core/level/Yielders.h"
#include "engine/render/ParticleSystem.h"

void FxBlood::OnActivated() {
    if (bloodSplashFX) StartSequence(Splashes());
}

Sequence FxBlood::Splashes() {
    const Wait longWait = Quenda::Yielders::Get(0.4f);
    const Wait midWait = Quenda::Yielders::Get(0.3f);
    const Wait shortWait = Quenda::Yielders::Get(0.2f);
    bloodSplashFX->SetTime(0.4f);
    bloodSplashFX->Play();
    co_await longWait;
    // The check at activation covers only the first burst; the particle system may go during any
    // wait, so each later one checks again.
    if (!bloodSplashFX) co_return;
    bloodSplashFX->Play();
    co_await midWait;
    if (!bloodSplashFX) co_return;
    bloodSplashFX->Play();
    bloodSplashFX->SetTime(bloodSplashFX->Time() * 2);
    co_await midWait;
    if (!bloodSplashFX) co_return;
    bloodSplashFX->Play();
    co_await shortWait;
    if (!bloodSplashFX) co_return;
    bloodSplashFX->Play();
    co_await shortWait;
    if (!bloodSplashFX) co_return;
    bloodSplashFX->Play();
}
