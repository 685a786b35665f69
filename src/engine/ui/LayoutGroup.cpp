/*
 * Arranges children in a row, a column or a grid, and works out the room they need. Both arrangers
 * collect the children that take part, settle their sizes, place them within the padding by the
 * alignment, and hand each box to PlaceChild in top-left, y-down coordinates. The size queries do
 * similar sums without moving anything, and nested groups reach them through
 * LayoutSizes::Preferred.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/LayoutSizes.h"
#include "engine/ui/RectTransform.h"

std::vector<RectTransform*> LayoutGroup::Arranged() const {
    std::vector<RectTransform*> children;
    Arranged(children);
    return children;
}

void LayoutGroup::Arranged(std::vector<RectTransform*>& children) const {
    children.clear();
    for (SceneObject* child : Object().Children()) {
        if (LayoutSizes::TakesPart(*child)) children.push_back(child->Get<RectTransform>().Get());
    }
}

// Converts from y down to the y-up anchored position. A child of 100 by 40 with a centred pivot,
// put at (10, 20), gets the position (60, -40).
void LayoutGroup::PlaceChild(RectTransform& child, Vec2 topLeft, Vec2 size) {
    child.anchorMin = child.anchorMax = Vec2(0, 1);
    child.sizeDelta = size;
    // The anchor is the parent's top left corner; the child's pivot sits inside its own box.
    child.anchoredPosition = {topLeft.x + child.pivot.x * size.x, -topLeft.y - (1 - child.pivot.y) * size.y};
}

void LinearLayoutGroup::ArrangeChildren(RectTransform& self) {
    // Lists that keep their room from one layout to the next, so that a warm layout allocates nothing. What this
    // asks of the children arranges no other group.
    static std::vector<RectTransform*> children;
    static std::vector<Vec2> sizes;
    static std::vector<float> shares;
    Arranged(children);
    sizes.clear();
    shares.clear();
    if (reverseArrangement) std::ranges::reverse(children);
    const int main = vertical_ ? 1 : 0;
    const int cross = 1 - main;
    const Vec2 inner = self.Size() - padding.Total();
    const bool controlMain = vertical_ ? controlChildHeight : controlChildWidth;
    const bool controlCross = vertical_ ? controlChildWidth : controlChildHeight;
    const bool expandMain = vertical_ ? forceExpandHeight : forceExpandWidth;
    const bool expandCross = vertical_ ? forceExpandWidth : forceExpandHeight;

    float used = 0;
    float totalShares = 0;
    for (RectTransform* child : children) {
        Vec2 size = child->SizeIn(self.Size());
        // What a child would like is asked only of a group that sizes its children.
        const Vec2 wanted =
            controlMain || controlCross ? LayoutSizes::Preferred(*child, vertical_ ? inner.x : kInfinity) : Vec2(0);
        if (controlMain) size[main] = wanted[main];
        if (controlCross) size[cross] = expandCross ? inner[cross] : std::min(wanted[cross], inner[cross]);
        // Only a child whose main size is controlled can grow. Forced expansion lifts its share to
        // at least 1, so larger flexible shares still count for more.
        const float share = controlMain ? std::max(LayoutSizes::Flexible(*child)[main], expandMain ? 1.0f : 0.0f) : 0;
        sizes.push_back(size);
        shares.push_back(share);
        used += size[main];
        totalShares += share;
    }
    // One gap fewer than children; the floor of 1 keeps an empty list from wrapping the unsigned
    // count below zero.
    used += spacing * static_cast<float>(std::max<size_t>(children.size(), 1) - 1);

    const float spare = inner[main] - used;
    if (spare > 0 && totalShares > 0) {
        // With 100 to spare and shares of 1 and 3, the children gain 25 and 75. A shortage is not
        // shared out: children keep their sizes and run past the end.
        for (size_t i = 0; i < sizes.size(); ++i) sizes[i][main] += spare * shares[i] / totalShares;
        used = inner[main];
    }

    const Vec2 before = SpareBefore(childAlignment);
    // Once shares have filled the room, nothing is left for the alignment to move. Overflowing
    // children start at the padding.
    float at = (vertical_ ? padding.top : padding.left) + std::max(inner[main] - used, 0.0f) * before[main];
    for (size_t i = 0; i < children.size(); ++i) {
        Vec2 topLeft;
        topLeft[main] = at;
        const float crossStart = vertical_ ? padding.left : padding.top;
        topLeft[cross] = crossStart + (inner[cross] - sizes[i][cross]) * before[cross];
        PlaceChild(*children[i], topLeft, sizes[i]);
        at += sizes[i][main] + spacing;
    }
}

Vec2 LinearLayoutGroup::PreferredSize(const RectTransform& self, float width) const {
    (void)self;
    const int main = vertical_ ? 1 : 0;
    const int cross = 1 - main;
    const bool controlMain = vertical_ ? controlChildHeight : controlChildWidth;
    const bool controlCross = vertical_ ? controlChildWidth : controlChildHeight;
    const float innerWidth = width - padding.Total().x;
    Vec2 total(0);
    int count = 0;
    // This takes a list of its own: ArrangeChildren can come here for a nested group while its
    // static lists are in use, and nested groups recurse.
    for (const RectTransform* child : Arranged()) {
        const Vec2 wanted = LayoutSizes::Preferred(*child, vertical_ ? innerWidth : kInfinity);
        const Vec2 own = child->SizeIn(self.Size());
        total[main] += controlMain ? wanted[main] : own[main];
        total[cross] = std::max(total[cross], controlCross ? wanted[cross] : own[cross]);
        ++count;
    }
    total[main] += spacing * static_cast<float>(std::max(count, 1) - 1);
    return total + padding.Total();
}

Vec2Int GridLayoutGroup::Grid(int count, float width) const {
    if (count <= 0) return {0, 0};
    const int fixed = std::max(constraintCount, 1);
    int columns = 1;
    switch (constraint) {
        case Constraint::FixedColumnCount: columns = fixed; break;
        case Constraint::FixedRowCount: columns = (count + fixed - 1) / fixed; break;
        case Constraint::Flexible: {
            // The last column needs no gap after it, so one gap is added to the room: 320 wide
            // with cells of 100, gaps of 10 and no padding gives 330 / 110 = 3. With no bound on
            // the width the grid comes out near square: 10 children make 4 columns.
            const float room = width - padding.Total().x + spacing.x;
            columns = std::isfinite(room) ? static_cast<int>(std::floor(room / (cellSize.x + spacing.x)))
                                          : static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
            break;
        }
    }
    // At least one column even where no cell fits, and no more columns than children.
    columns = std::clamp(columns, 1, count);
    const int rows = (count + columns - 1) / columns;
    return {columns, rows};
}

void GridLayoutGroup::ArrangeChildren(RectTransform& self) {
    const std::vector<RectTransform*> children = Arranged();
    const auto count = static_cast<int>(children.size());
    if (count == 0) return;
    Vec2Int grid = Grid(count, self.Size().x);
    if (startAxis == Axis::Vertical && constraint != Constraint::FixedColumnCount) {
        // Filling down the columns: the rows are what the width does not fix.
        const int rows = constraint == Constraint::FixedRowCount ? std::max(constraintCount, 1) : grid.y;
        // Columns are counted again from the rows: 5 children in a width for 4 columns make 2
        // rows, which fill only 3 columns.
        grid = {(count + rows - 1) / rows, rows};
    }
    const Vec2 block = Vec2(grid) * cellSize + glm::max(Vec2(grid) - Vec2(1), Vec2(0)) * spacing;
    const Vec2 inner = self.Size() - padding.Total();
    const Vec2 start = Vec2(padding.left, padding.top) + glm::max(inner - block, Vec2(0)) * SpareBefore(childAlignment);
    for (int i = 0; i < count; ++i) {
        // In a grid of 3 columns and 2 rows, child 4 (counting from 0) lands in column 1, row 1
        // when filling across, and in column 2, row 0 when filling down.
        const int column = startAxis == Axis::Horizontal ? i % grid.x : i / grid.y;
        const int row = startAxis == Axis::Horizontal ? i / grid.x : i % grid.y;
        PlaceChild(*children[i], start + Vec2(column, row) * (cellSize + spacing), cellSize);
    }
}

Vec2 GridLayoutGroup::PreferredSize(const RectTransform& self, float width) const {
    (void)self;
    const auto count = static_cast<int>(Arranged().size());
    const Vec2Int grid = Grid(count, width);
    // Without children the grid is 0 by 0; the floor on the gaps then leaves just the padding.
    const Vec2 block = Vec2(grid) * cellSize + glm::max(Vec2(grid) - Vec2(1), Vec2(0)) * spacing;
    return block + padding.Total();
}
