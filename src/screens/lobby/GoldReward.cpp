/*
 * Plays a burst of coins gathered from the child objects. Play moves the whole block to the given
 * point, scatters every coin around it, and gives each a longer wait than the one before, after
 * which it flies to the destination, hides itself and raises OnCompleted. The tweens ignore time
 * scale, so the burst also runs while the game is paused.
 */
#include "screens/lobby/GoldReward.h"

#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "screens/base/UiTweens.h"

void GoldReward::OnCreated() {
    rectTransform = Get<RectTransform>();
    coins.clear();
    for (SceneObject* child : Object().Children()) {
        if (const Ref<RectTransform> coin = child->Get<RectTransform>()) coins.push_back(coin);
        child->SetActive(false);
    }
}

float GoldReward::AnimationTime() const {
    // Ten coins at the default timings give 0.4 + 0.5 + 0.3 = 1.2 seconds.
    return timeFly + timeFloat + delayPerCoin * static_cast<float>(coins.size());
}

void GoldReward::Play(SceneObject& target) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    Play(Vec2(camera->WorldToScreenPoint(target.Position())));
}

void GoldReward::Play(Vec2 screenPosition) {
    for (const Ref<RectTransform>& coin : coins) {
        if (coin) coin->Object().SetActive(true);
    }
    if (rectTransform) {
        // The block goes back to its anchor first, so that the local point computed from there can
        // serve as its anchored position.
        rectTransform->anchoredPosition = {};
        // Screen pixels become canvas units: at a canvas scale of 2, pixel 600 is unit 300.
        const Vec2 canvasPoint = screenPosition / Canvas::Scale();
        rectTransform->anchoredPosition = rectTransform->CanvasToLocal(canvasPoint);
    }
    for (size_t i = 0; i < coins.size(); ++i) {
        const Ref<RectTransform> coin = coins[i];
        if (!coin) continue;
        // An earlier burst left the coin at the destination, so it starts again from the block's
        // centre.
        coin->anchoredPosition = {};
        // The default range (0, 120) scatters within 120 units of the centre; an x of 50 would
        // shift that circle to (50, 50).
        const Vec2 scatter = Vec2(range.x) + range.y * Random::InUnitCircle();
        UiTweens::AnchoredPosition(*coin, scatter, timeFloat).SetEase(Ease::OutBack).SetUnscaled();
        // The wait covers the scatter plus the coin's turn: the third coin, i = 2, leaves after
        // 0.4 + 0.06 = 0.46 seconds.
        Tweens::Delay(*coin, timeFloat + delayPerCoin * static_cast<float>(i))
            .SetUnscaled()
            .OnComplete({this, [this, coin] {
                             // The coin is checked again because it may have gone during the wait.
                             if (!coin) return;
                             UiTweens::CanvasMove(*coin, destination, timeFly)
                                 .SetEase(Ease::InBack)
                                 .SetUnscaled()
                                 .OnComplete({this, [this, coin] {
                                                  coin->Object().SetActive(false);
                                                  OnCompleted.Raise();
                                              }});
                         }});
    }
}
