#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Alignment.h"

class RectTransform;

/// Places the rectangles of its object's children. Children that are inactive or ignore layout are left alone.
class LayoutGroup : public Component {
public:
    Padding padding;
    Alignment childAlignment = Alignment::UpperLeft;

    /// Sets the children's anchors to the top left, their positions and, where it controls them, their sizes.
    virtual void ArrangeChildren(RectTransform& self) = 0;
    /// What the children need, padding included, for a given width of its own.
    virtual Vec2 PreferredSize(const RectTransform& self, float width) const = 0;

protected:
    /// Those it arranges, in child order.
    std::vector<RectTransform*> Arranged() const;
    /// The same, into a list that keeps its room.
    void Arranged(std::vector<RectTransform*>& children) const;
    /// Puts a child's rectangle at `topLeft` (from the parent's top left, y down) with `size`.
    static void PlaceChild(RectTransform& child, Vec2 topLeft, Vec2 size);
};

/// A row or a column of children, with room between them.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    /// Sets the children's sizes from what they would like, on each axis.
    bool controlChildWidth = false;
    bool controlChildHeight = false;
    /// Shares out the spare room, on each axis, among children whose size it controls.
    bool forceExpandWidth = false;
    bool forceExpandHeight = false;
    bool reverseArrangement = false;

    void ArrangeChildren(RectTransform& self) override;
    Vec2 PreferredSize(const RectTransform& self, float width) const override;

protected:
    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
};

/// Children left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

/// Children top to bottom.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

/// Children in cells of one size, row by row from the top left, or column by column.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100};
    Vec2 spacing{0};
    /// Which way it fills first.
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void ArrangeChildren(RectTransform& self) override;
    Vec2 PreferredSize(const RectTransform& self, float width) const override;

    /// Columns and rows for that many children in that width.
    Vec2Int Grid(int count, float width) const;
};
