/*
 * Drives a sprite that follows its owner, turns with the camera and blinks while shown. SetActive
 * starts or kills the blink and stamps the time; OnLateFrame reads that stamp to decide when the
 * level's player action is asked for a gun bubble. SetDanger and SetTargetClose swap just the
 * picture, so they may be called before or after showing it.
 */
#include "gameplay/trackers/Warning.h"

#include "combat/guns/PlayerAction.h"
#include "core/level/LevelManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "gameplay/trackers/IWarningOwner.h"

namespace {

/// The blink's faint end.
constexpr float kBlinkAlpha = 0.5f;

}  // namespace

void Warning::OnCreated() {
    Instance = this;
    if (spriteRenderer) spriteRenderer->Object().SetActive(false);
    isShowWarning = false;
    // With a gap of 45 s this starts at -45, so the gap test passes as soon as game time is above
    // 0 and the first offer waits only for timeFollowShowBubble.
    timeStoneCapping = -cappingTimeShowBubble;
}

void Warning::SetActive(bool enable) {
    if (!spriteRenderer) return;
    SceneObject& sprite = spriteRenderer->Object();
    if (sprite.IsActive() == enable) return;
    sprite.SetActive(enable);
    // The blink loops without end and has to be killed. Cut short, it can leave the alpha anywhere
    // from 0.5 to 1, so showing starts again from white.
    Tweens::Kill(spriteRenderer);
    if (!enable) {
        isShowWarning = false;
        return;
    }
    isShowWarning = true;
    timeStone = Time::Now();
    SpriteRenderer& renderer = *spriteRenderer;
    renderer.color = kWhite;
    Tweens::To(
        spriteRenderer, [&renderer] { return renderer.color.a; }, [&renderer](float a) { renderer.color.a = a; },
        kBlinkAlpha, duration)
        .SetEase(ease)
        .SetLoops(-1, LoopType::Yoyo);
}

void Warning::SetDanger() {
    if (spriteRenderer) spriteRenderer->sprite = dangerSprite;
}

void Warning::SetTargetClose() {
    if (spriteRenderer) spriteRenderer->sprite = targetCloseSprite;
}

void Warning::OnLateFrame() {
    if (!spriteRenderer) return;
    SceneObject& sprite = spriteRenderer->Object();
    // A destroyed owner reads as none: the sprite stays where it was.
    if (WarningOwner) sprite.SetPosition(WarningOwner->WarningPosition());
    if (mainCamera) {
        // The sprite shows its face along -Z, so it looks away from the camera.
        const Vec3 away = sprite.Position() - mainCamera->Position();
        if (SqrLength(away) > 0) sprite.SetForward(away, mainCamera->Up());
    }
    if (!isShowWarning) return;
    const double now = Time::Now();
    // With the default waits, a sprite shown at 100 s brings an offer just after 104 s. As
    // timeStone stays put, the next follows just after 149 s if the sprite is still up.
    if (now - timeStone > timeFollowShowBubble && now - timeStoneCapping > cappingTimeShowBubble) {
        timeStoneCapping = now;
        const Ref<LevelManager> level = LevelManager::Instance;
        if (level && level->PlayerAction) level->PlayerAction->OnShowBubble(level->PlayerAction->LegonGunId);
    }
}
