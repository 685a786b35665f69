/*
 * Turns a finger's drag, and the time that passes after it, into changes of the content's
 * anchoredPosition. While a finger is held, the pointer moves place the content and Tick just
 * measures its speed; once the finger is gone, Tick glides or springs the content on from that
 * speed. Limits are measured by OverEnds in canvas units and divided by ParentScale before they
 * are added to anchoredPosition, which is in the parent's units. Changes of position go through
 * MoveContentTo, which raises onValueChanged.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace {

/// How far content pulled `overStretch` past an end shows, for a view of `viewSize`: less and less as it goes.
float RubberBand(float overStretch, float viewSize) {
    // A view without extent has no room to stretch, and would be divided by below.
    if (viewSize <= 0) return 0;
    // The result nears viewSize but does not reach it, and keeps the pull's sign. In a view of
    // 100, a pull of 100 shows as (1 - 1 / 1.55) * 100, about 35.
    return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

}  // namespace

Ref<RectTransform> ScrollView::View() const {
    return viewport ? viewport : Get<RectTransform>();
}

float ScrollView::ParentScale() const {
    const Ref<RectTransform> parent = content ? content->ParentRect() : Ref<RectTransform>();
    // The matrix's first column is where the parent's x unit vector lands on the canvas, so its
    // length is the scale whatever the rotation. This one number serves both axes.
    const float scale = parent ? glm::length(Vec2(parent->ToCanvas()[0])) : 1.0f;
    // Callers divide by this, so a parent scaled down to nothing counts as 1.
    return scale > 1e-6f ? scale : 1.0f;
}

Vec2 ScrollView::OverEnds(Vec2 shift) const {
    const Ref<RectTransform> view = View();
    if (!content || !view) return Vec2(0);
    const Rect viewRect = view->CanvasRect();
    Rect contentRect = content->CanvasRect();
    // The rectangles date from the last layout, so whatever the content has moved since is added
    // to the shift. Laid out at 0, now at 30 and asked about 10 more under a scale of 2, it is
    // judged 80 canvas units away.
    const Vec2 moved = (content->anchoredPosition - content->ArrangedPosition() + shift) * ParentScale();
    contentRect.x += moved.x;
    contentRect.y += moved.y;
    Vec2 offset(0);
    // Content longer than the view must cover it, and can leave a gap at one end at most, so one
    // correction per axis is enough. With the view from 0 to 100 and the content from -50 to 80,
    // the gap at the top gives an offset of 20.
    for (int axis = 0; axis < 2; ++axis) {
        const float contentLow = contentRect.Min()[axis];
        const float contentHigh = contentRect.Max()[axis];
        const float viewLow = viewRect.Min()[axis];
        const float viewHigh = viewRect.Max()[axis];
        if (contentHigh - contentLow <= viewHigh - viewLow) {
            // Short content rests at the top, or at the left.
            offset[axis] = axis == 0 ? viewLow - contentLow : viewHigh - contentHigh;
        } else if (contentLow > viewLow) {
            offset[axis] = viewLow - contentLow;
        } else if (contentHigh < viewHigh) {
            offset[axis] = viewHigh - contentHigh;
        }
    }
    // An axis that does not scroll is left where it is, even if its content lies past an end.
    return Mask(offset);
}

Vec2 ScrollView::NormalizedPosition() const {
    const Ref<RectTransform> view = View();
    if (!content || !view) return Vec2(0);
    const Rect viewRect = view->CanvasRect();
    const Rect contentRect = content->CanvasRect();
    Vec2 position;
    for (int axis = 0; axis < 2; ++axis) {
        const float room = contentRect.Size()[axis] - viewRect.Size()[axis];
        // With the view from 0 to 100 and the content from -150 to 100, room is 150 and the result
        // is 150 / 150 = 1, the top. Content that fits has no room and reads as 0.
        position[axis] = room > 0 ? (viewRect.Min()[axis] - contentRect.Min()[axis]) / room : 0;
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    const Ref<RectTransform> view = View();
    if (!content || !view) return;
    const Vec2 now = NormalizedPosition();
    const Vec2 room = glm::max(content->CanvasRect().Size() - view->CanvasRect().Size(), Vec2(0));
    // Raising the position means moving the content the other way, hence now minus position: going
    // from 1 to 0 with a room of 150 lifts the content by 150.
    const Vec2 shift = Mask((now - position) * room) / ParentScale();
    MoveContentTo(content->anchoredPosition + shift);
    velocity_ = Vec2(0);
}

void ScrollView::ScrollTo(const RectTransform& item) {
    // The item may have just been added or moved, so the layout is brought up to date before its
    // rectangle is read.
    UiSystem::Layout();
    const Ref<RectTransform> view = View();
    if (!content || !view) return;
    const Rect viewRect = view->CanvasRect();
    const Rect itemRect = item.CanvasRect();
    Vec2 shift(0);
    for (int axis = 0; axis < 2; ++axis) {
        if (itemRect.Max()[axis] > viewRect.Max()[axis]) shift[axis] = viewRect.Max()[axis] - itemRect.Max()[axis];
        // Tested with the first shift included, so the low edge wins for an item larger than the
        // view: it ends with its bottom, or its left, at the view's edge.
        if (itemRect.Min()[axis] + shift[axis] < viewRect.Min()[axis]) {
            shift[axis] = viewRect.Min()[axis] - itemRect.Min()[axis];
        }
    }
    shift = Mask(shift) / ParentScale();
    // Showing an item near an end could pull the content past that end, so the shifted place is
    // checked and corrected before the move.
    shift += OverEnds(shift) / ParentScale();
    MoveContentTo(content->anchoredPosition + shift);
    velocity_ = Vec2(0);
}

void ScrollView::MoveContentTo(Vec2 anchored) {
    // Setting the same position again raises no signal, so a resting view stays quiet though Tick
    // calls this each time.
    if (!content || anchored == content->anchoredPosition) return;
    content->anchoredPosition = anchored;
    onValueChanged.Raise(NormalizedPosition());
}

void ScrollView::OnPointerDown(const PointerEvent& event) {
    // The first finger keeps the content until it lifts; another one landing meanwhile must not
    // reset the starting points.
    if (finger_ || !content) return;
    finger_ = event.finger;
    pointerStart_ = event.canvas;
    contentStart_ = content->anchoredPosition;
    velocity_ = Vec2(0);
}

void ScrollView::OnPointerMove(const PointerEvent& event) {
    if (finger_ != event.finger || !content) return;
    // Worked out from where the drag began, not from the last move, so the limits and stretch
    // applied below do not add up from event to event.
    const Vec2 wanted = contentStart_ + Mask(event.canvas - pointerStart_) / ParentScale();
    Vec2 position = wanted;
    if (movement != Movement::Unrestricted) {
        const Vec2 over = OverEnds(wanted - content->anchoredPosition) / ParentScale();
        position += over;
        if (movement == Movement::Elastic) {
            const Ref<RectTransform> view = View();
            const Vec2 viewSize = view ? view->Size() : Vec2(0);
            // At this point the position is exactly at the end. Over points back towards the view,
            // so subtracting its rubber-banded part lets the content show past the end by that
            // much.
            for (int axis = 0; axis < 2; ++axis) position[axis] -= RubberBand(over[axis], viewSize[axis]);
        }
    }
    MoveContentTo(position);
}

void ScrollView::OnPointerUp(const PointerEvent& event, bool /*inside*/) {
    // The speed is kept, for Tick to glide on with.
    if (finger_ == event.finger) finger_.reset();
}

void ScrollView::Tick(float seconds) {
    if (!content || seconds <= 0) return;
    Vec2 position = content->anchoredPosition;
    if (IsDragging()) {
        // Follows the finger's speed, smoothed over a few frames, for the glide after it lets go.
        const Vec2 speed = (position - lastPosition_) / seconds;
        // The weight grows with the frame's length: at 60 frames a second a new reading counts for
        // about a sixth.
        velocity_ = Lerp(velocity_, speed, seconds * 10);
    } else {
        const Vec2 over = movement == Movement::Unrestricted ? Vec2(0) : OverEnds(Vec2(0)) / ParentScale();
        for (int axis = 0; axis < 2; ++axis) {
            if (movement == Movement::Elastic && over[axis] != 0) {
                // Within a tenth of a unit the spring snaps to the end and stops, instead of
                // creeping towards it.
                if (std::abs(over[axis]) < 0.1f) {
                    position[axis] += over[axis];
                    velocity_[axis] = 0;
                } else {
                    position[axis] =
                        Damp(position[axis], position[axis] + over[axis], velocity_[axis], elasticity, seconds);
                }
            } else if (movement == Movement::Clamped && over[axis] != 0) {
                position[axis] += over[axis];
                velocity_[axis] = 0;
            } else if (inertia) {
                // Raising the rate to the elapsed time makes the slowing independent of frame
                // rate: two ticks of half a second keep the same share of speed as one of a full
                // second. Below 1 unit per second the glide ends.
                velocity_[axis] *= std::pow(decelerationRate, seconds);
                if (std::abs(velocity_[axis]) < 1) velocity_[axis] = 0;
                position[axis] += velocity_[axis] * seconds;
            } else {
                velocity_[axis] = 0;
            }
        }
        velocity_ = Mask(velocity_);
        MoveContentTo(position);
    }
    // Also recorded while no finger is held, so that a new drag's first speed does not include the
    // glide before it.
    lastPosition_ = content->anchoredPosition;
}

// Forgets the finger, since while one is remembered OnPointerDown refuses others and Tick would go
// on treating the content as dragged.
void ScrollView::OnDeactivated() {
    finger_.reset();
    velocity_ = Vec2(0);
}
