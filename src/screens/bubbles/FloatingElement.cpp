/*
 * Flies a bubble along a random path and carries a click action with it. `SetDataForBubble` stores
 * the offer, `StartFloating` builds the path and starts the tween, and `OnFrame` watches for an
 * offer that has gone. A flight that runs out and one cut short by `Stop` both finish in
 * `EndFlight`, because `Stop` shrinks the bubble and then completes the path tween. Activating the
 * object readies it for another use.
 */
#include "screens/bubbles/FloatingElement.h"

#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace Vorlen::Mothwick {

void FloatingElement::OnActivated() {
    // `Stop` leaves the scale at 0, and a bubble used again would stay invisible.
    Object().SetLocalScale(1);
    stopping_ = false;
}

void FloatingElement::OnFrame() {
    if (!stopping_ && OfferGone()) Stop();
}

void FloatingElement::SetDataForBubble(const FloatingBubbleData& data) {
    if (icon) icon->sprite = data.Icon;
    offer_ = data.CallbackOnClick;
    // Remembered apart from `offer_`: once that turns empty, this alone tells an offer that has
    // gone from a bubble that had none.
    hadOffer_ = static_cast<bool>(offer_);
    if (data.CallbackOnClick) {
        const Callback<> action = data.CallbackOnClick;
        OnDoClickAction.Subscribe(this, [action] {
            // Tested again at the click, since the offer may have gone after the subscription.
            if (action) action();
        });
    }
}

void FloatingElement::ClearClickEvent() {
    OnDoClickAction.Clear();
    offer_ = nullptr;
    hadOffer_ = false;
}

void FloatingElement::OnClickButton() {
    OnDoClickAction.Raise();
}

std::vector<Vec3> FloatingElement::BuildPath() const {
    const Ref<RectTransform> rect = Get<RectTransform>();
    const Vec2 own = rect ? rect->sizeDelta : Vec2(0);
    const float w = own.x;
    const float h = own.y;
    // `sizeDelta` is measured against the anchors, so for a parent stretched exactly over the
    // screen it is 0 and the screen's size supplies the extent.
    const Vec2 area = parent ? parent->sizeDelta : Vec2(0);
    // The screen in the canvas's units, which the bubble's position is in: in pixels it would cross only part of a
    // screen whose canvas is scaled.
    const Vec2 screen = Canvas::Size();
    const int between = ::Random::Range(minMax.x, minMax.y + 1);
    const float lowY = h / 2;
    const float highY = area.y + screen.y - h;
    std::vector<Vec3> points;
    points.reserve(static_cast<size_t>(between) + 2);
    // For a 100 by 100 bubble, a zero `area` and a 1000 by 600 canvas, the path starts at x = -50
    // and ends at x = 1100, both with y from 50 to 500. The points between have x from 50 to 850
    // and y from 50 to 450. Their x values are not sorted, so the bubble may double back on its
    // way.
    points.emplace_back(-w / 2, ::Random::Range(lowY, highY), 0);
    for (int i = 0; i < between; ++i) {
        points.emplace_back(::Random::Range(w / 2, area.x + screen.x - w - w / 2),
                            ::Random::Range(h / 2, highY - h / 2), 0);
    }
    points.emplace_back(area.x + screen.x - w + 2 * w, ::Random::Range(lowY, highY), 0);
    return points;
}

void FloatingElement::StartFloating() {
    const Ref<RectTransform> rect = Get<RectTransform>();
    if (!rect) return;
    path = BuildPath();
    // Placed at the start at once, so that it does not show at the end of its last flight. `path`
    // has at least its two end points, so `front` is valid.
    rect->anchoredPosition = Vec2(path.front());
    // Two flights at once would both write the position, and the older one's end would switch the
    // bubble off midway.
    flight_.Kill();
    flight_ = Tweens::PathOf(
                  *rect, [rect] { return Vec3(rect ? rect->anchoredPosition : Vec2(0), 0); },
                  [rect](Vec3 at) {
                      if (rect) rect->anchoredPosition = Vec2(at);
                  },
                  path, duration, 10)
                  .SetSpeedBased()
                  .SetEase(Ease::Linear)
                  .OnComplete({this, [this] { EndFlight(); }});
}

void FloatingElement::Stop() {
    stopping_ = true;
    // Cleared before the shrinking starts, so a click on the vanishing bubble no longer runs the
    // offer.
    ClearClickEvent();
    const Ref<RectTransform> rect = Get<RectTransform>();
    Tweens::Scale(Object(), 0.0f, 1).OnComplete({this, [rect] {
                                                     // The flight runs on the rectangle and goes on while
                                                     // the object shrinks. Completing it here runs its
                                                     // own completion, and so `EndFlight`.
                                                     if (rect) Tweens::Complete(*rect);
                                                 }});
}

void FloatingElement::EndFlight() {
    // Switched off before the signal, so listeners find the bubble inactive and may activate it
    // again.
    Object().SetActive(false);
    OnKilled.Raise(*this);
}

}  // namespace Vorlen::Mothwick
