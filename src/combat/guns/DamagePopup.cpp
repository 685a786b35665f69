/*
 * Shows one hit as a number that hops away, fades and goes back to the pool. Setup writes the
 * text, and ApplyMove starts the motion and the fade, whose end despawns the popup. The popup must
 * already stand in its place when ApplyMove runs, since the hop's end is measured from there.
 */
#include "combat/guns/DamagePopup.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/math/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/world/WorldLabel.h"
#include "services/utilities/SimplePool.h"

namespace {

// A number is never the exact damage: it reads livelier a little off.
constexpr float kJitterBelow = -1;
constexpr float kJitterAbove = 3;
/// Units up and aside.
constexpr float kHopMin = 2.5f;
constexpr float kHopMax = 3;
constexpr float kHopHeight = 0.1f;
constexpr float kHopSeconds = 1;
// The fade starts at 0.7 s, during the one-second hop, and ends at 1.3 s, after the landing.
constexpr float kFadeDelay = 0.7f;
constexpr float kFadeSeconds = 0.6f;

}  // namespace

void DamagePopup::OnActivated() {
    // A reused popup still has the alpha of 0 that its last fade left.
    if (textMesh) textMesh->color.a = 1;
}

void DamagePopup::Setup(float damage) {
    // A damage of 20 with a draw of 1.6 makes 21.6, which reads 22.
    const float shown = damage + Random::Range(kJitterBelow, kJitterAbove);
    if (textMesh) textMesh->SetText(fmt::format(" {}", std::lround(shown)));
}

void DamagePopup::ApplyMove(bool critical) {
    if (criticalIcon) {
        criticalIcon->Object().SetActive(critical);
        criticalIcon->color.a = 1;
    }
    const float up = Random::Range(kHopMin, kHopMax);
    const float aside = Random::Range(kHopMin, kHopMax);
    // The sign is drawn apart from the distance, so a number lands at least 2.5 units to one side
    // and never straight above the hit.
    const float side = Random::Value() < 0.5f ? aside : -aside;
    const Vec3 to = Object().Position() + kUp * up + kRight * side;
    Tweens::Jump(Object(), to, kHopHeight, 1, kHopSeconds).SetEase(Ease::OutCubic);

    if (criticalIcon) {
        SpriteRenderer* icon = criticalIcon.Get();
        Tweens::To(
            criticalIcon, [icon] { return icon->color.a; }, [icon](float a) { icon->color.a = a; }, 0.0f, kFadeSeconds)
            .SetDelay(kFadeDelay)
            .SetEase(Ease::OutCubic);
    }
    if (!textMesh) {
        // With no label there is no fade to wait for, so a plain delay of the same 1.3 s returns
        // the popup.
        Tweens::Delay(this, kFadeDelay + kFadeSeconds).OnComplete([this] { SimplePool::Despawn(&Object()); });
        return;
    }
    WorldLabel* label = textMesh.Get();
    // The icon fades with the same delay and length, so both are due to end together when this one
    // despawns the popup.
    Tweens::To(
        textMesh, [label] { return label->color.a; }, [label](float a) { label->color.a = a; }, 0.0f, kFadeSeconds)
        .SetDelay(kFadeDelay)
        .SetEase(Ease::OutCubic)
        .OnComplete([this] { SimplePool::Despawn(&Object()); });
}
