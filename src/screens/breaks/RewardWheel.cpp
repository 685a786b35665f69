/*
 * Scrolls a ring of items to the left and stops with one on the reference line at x = 0.
 * `positions` holds the layout with item `index` at 0, and `offset` shifts the whole row, so an
 * item's place is the sum of the two. The spin sequence and the settle tween change those numbers,
 * while `OnFrame` resizes the viewport, lays the ring out again and writes the sums to the items.
 * `SpinningCompleted` is raised when the settle ends, not when the scrolling does.
 */
#include "screens/breaks/RewardWheel.h"

#include <cmath>

#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace Quenda::Crandle {

int RewardWheel::ChildCount() const {
    return viewport ? viewport->Object().ChildCount() : 0;
}

float RewardWheel::WidthOf(int child) const {
    const Ref<RectTransform> rect = viewport->Object().Child(child).Get<RectTransform>();
    return rect ? rect->Size().x : 0;
}

void RewardWheel::ForceSetUp() {
    if (static_cast<int>(positions.size()) != ChildCount()) positions.assign(ChildCount(), 0);
    UpdatePositions();
}

void RewardWheel::OnFrame() {
    if (!viewport) return;
    if (static_cast<int>(positions.size()) != ChildCount()) ForceSetUp();
    // The width comes first, because `UpdatePositions` lays items out to half of it on either
    // side.
    ResizeViewport();
    UpdatePositions();
    PlaceItems();
}

void RewardWheel::ResizeViewport() {
    const int count = ChildCount();
    // Five items 100 wide with a space of 10 give 4 * 10 + 500 = 540. The clamp keeps an empty
    // reel from counting a negative gap.
    float width = space * static_cast<float>(std::max(0, count - 1));
    for (int i = 0; i < count; ++i) width += WidthOf(i);
    viewport->SetWidth(width);
}

void RewardWheel::UpdatePositions() {
    const int count = ChildCount();
    if (!viewport || count == 0 || static_cast<int>(positions.size()) != count) return;
    const float half = viewport->Size().x / 2;
    // Without a width there is no edge to walk to, so the earlier positions stay.
    if (half <= 0) return;
    // Wraps in both directions: with five items, 7 becomes 2 and -1 becomes 4.
    index = ((index % count) + count) % count;
    // Forward from the reference line to the right edge, then back to the left one; the two walks may share items.
    float x = 0;
    // With five items 100 wide, a space of 10 and half a width of 270, index 0 puts items 0, 1 and
    // 2 at 0, 110 and 220; the walk back puts items 4 and 3 at -110 and -220. An item reached by
    // both walks keeps the position from the second.
    for (int i = index, steps = 0; x <= half && steps < count; i = (i + 1) % count, ++steps) {
        positions[i] = x;
        x += WidthOf(i) + space;
    }
    x = 0;
    for (int i = index, steps = 0; x > -half && steps < count; i = (i + count - 1) % count, ++steps) {
        positions[i] = x;
        x -= WidthOf(i) + space;
    }
}

void RewardWheel::PlaceItems() {
    for (int i = 0; i < ChildCount() && i < static_cast<int>(positions.size()); ++i) {
        if (const Ref<RectTransform> rect = viewport->Object().Child(i).Get<RectTransform>()) {
            rect->anchoredPosition = {ShownX(i), 0};
        }
    }
}

void RewardWheel::StartSpinning() {
    spin_.Stop();
    // A settle left from the last spin would go on writing `offset` and raise `SpinningCompleted`
    // during the new one.
    Tweens::Kill(this);
    settling_ = false;
    spin_ = StartSequence(Spin());
}

Sequence RewardWheel::Spin() {
    speed = initialSpinSpeed = Random::Range(initialSpinSpeedRange.x, initialSpinSpeedRange.y);
    float elapsed = 0;
    while (elapsed < spinTime && ChildCount() > 0) {
        offset -= speed * Time::RealDelta();
        co_await NextFrame();
        elapsed += Time::RealDelta();
        // The speed falls from its initial value to 0 along the curve, most of it early: halfway
        // through, OutCubic gives 0.875, so 4000 is down to 500.
        speed = initialSpinSpeed +
                (0 - initialSpinSpeed) * Eases::Evaluate(Ease::OutCubic, std::min(1.0f, elapsed / spinTime));
        const int count = ChildCount();
        if (count == 0 || static_cast<int>(positions.size()) != count) continue;
        const int next = (index + 1) % count;
        // The next item has crossed the reference line and takes over as `index`. With it laid out
        // at 110 and an offset of -115 it shows at -5; it then gets position 0 and offset -5, so
        // nothing jumps on screen while the ring moves on by one.
        if (ShownX(next) < positions[index]) {
            index = next;
            offset = ShownX(next);
            UpdatePositions();
        }
    }
    const int count = ChildCount();
    if (count == 0) co_return;
    // The item nearest the reference line on its left, or on it.
    int candidate = 0;
    for (int i = 0; i < count; ++i) {
        const float x = ShownX(i);
        if (x <= 0 && std::abs(x) < std::abs(ShownX(candidate))) candidate = i;
    }
    // Read before `UpdatePositions` puts the candidate at 0. An item shown at -40 keeps its place
    // through an offset of -40, which the settle then brings to 0.
    const float shown = ShownX(candidate);
    index = candidate;
    UpdatePositions();
    offset = shown;
    // The sequence ends here, so this flag keeps `IsSpinning` true until the item rests on the
    // line.
    settling_ = true;
    Tweens::To(
        this, [this] { return offset; }, [this](float value) { offset = value; }, 0.0f, kSettleSeconds)
        .SetEase(Ease::OutQuad)
        .SetUnscaled()
        .OnComplete({this, [this] {
                         settling_ = false;
                         SpinningCompleted.Raise(index);
                         if (fx) fx->Play();
                     }});
}

}  // namespace Quenda::Crandle
