#pragma once

#include <glm/mat3x3.hpp>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

/// 2D affine transform in homogeneous form, as the screens use it.
using Mat3 = glm::mat3;

/// Where a screen element sits: a rectangle laid out from its parent's. Units are reference pixels of its canvas,
/// with y pointing up. Anchors are fractions of the parent's rectangle; the pivot is a fraction of its own, and is
/// what `anchoredPosition` places, what the object's scale and z rotation turn about.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    /// From the anchors' reference point (between them, by the pivot) to the pivot.
    Vec2 anchoredPosition;
    /// What the size adds to the span between the anchors.
    Vec2 sizeDelta{100};

    /// Fills the parent, less `inset` on each side.
    RectTransform& Stretch(float inset = 0);
    /// Anchored at one point of the parent, such as (0, 1) for its top left, with the pivot there too.
    RectTransform& Place(Vec2 anchor, Vec2 position, Vec2 size);
    /// Makes the laid-out size this, whatever the anchors.
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, Size().y}); }
    void SetHeight(float height) { SetSize({Size().x, height}); }

    /// As last laid out: the rectangle in its own units, around the pivot at (0, 0).
    Rect LocalRect() const { return rect_; }
    Vec2 Size() const { return rect_.Size(); }
    /// What its size will be in a parent of that size, before it is laid out there.
    Vec2 SizeIn(Vec2 parentSize) const { return parentSize * (anchorMax - anchorMin) + sizeDelta; }
    /// From its own units to its canvas's, as last laid out.
    const Mat3& ToCanvas() const { return toCanvas_; }
    /// The box along the axes around it, in canvas units.
    Rect CanvasRect() const;
    Vec2 CanvasCenter() const;
    Vec2 CanvasToLocal(Vec2 canvasPoint) const;

    /// The nearest ancestor with a rectangle, or none.
    Ref<RectTransform> ParentRect() const;

    /// Lays this out inside a parent rectangle given in the parent's units, around the parent's pivot.
    void Arrange(Rect parentRect, const Mat3& parentToCanvas);
    /// `anchoredPosition` as it was when last laid out.
    Vec2 ArrangedPosition() const { return arrangedAt_; }
    /// Draw-time scale on top of the object's, for pressed buttons; it moves no game state.
    void SetFeedbackScale(float scale) { feedbackScale_ = scale; }
    float FeedbackScale() const { return feedbackScale_; }

private:
    /// Everything a layout is worked out from, compared bit for bit.
    struct ArrangedFrom {
        Rect parentRect;
        Mat3 parentToCanvas{1};
        Vec2 anchorMin{0};
        Vec2 anchorMax{0};
        Vec2 pivot{0};
        Vec2 anchoredPosition{0};
        Vec2 sizeDelta{0};
        Vec3 scale{0};
        Quat turn;
        float feedbackScale = 0;
    };

    /// Works the layout out afresh, apart from the check that most frames end at, which needs far less.
    [[gnu::noinline]] void Rearrange(Rect parentRect, const Mat3& parentToCanvas);

    Rect rect_{-50, -50, 100, 100};
    Mat3 toCanvas_{1};
    Vec2 arrangedAt_;
    float feedbackScale_ = 1;
    // What the last layout was worked out from: laid out again from the same, it comes out the same.
    ArrangedFrom arrangedFrom_;
    bool arranged_ = false;
};

namespace Affine {

Mat3 Translate(Vec2 offset);
Mat3 RotateScale(float degrees, Vec2 scale);
inline Vec2 Apply(const Mat3& m, Vec2 p) {
    return Vec2(m * Vec3(p, 1));
}
/// The box along the axes around a rectangle once moved by the matrix.
Rect Bound(const Mat3& m, Rect rect);

}  // namespace Affine
