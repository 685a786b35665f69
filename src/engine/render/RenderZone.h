#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// A closed space for drawing, such as a room: what lies inside it is drawn only when it can be seen. A view from
/// inside a zone draws that zone and those it sees; a view from inside no zone draws the zones seen from outside.
/// What lies in no zone is always drawn. Zones see each other through their doorways and their `visible` lists.
class RenderZone : public Component {
public:
    /// In the object's space: where a camera stands in the zone, and what a renderer's bounds must lie within.
    Bounds box;
    /// How far past the box a renderer's bounds may reach and still be of the zone: a window's pane stands proud of
    /// the wall. A renderer within the reach of two zones belongs to the one nearer its middle.
    float reach = 0;
    /// Whether a view from inside no zone draws it: the rooms of a house with no roof, seen from above.
    bool seenFromOutside = false;
    /// Points in the object's space through which it looks into whatever zone holds them, just past its walls. Two
    /// zones see each other when either has a doorway into the other.
    std::vector<Vec3> doorways;
    /// Zones that a view from inside this one draws too, beyond those its doorways join.
    std::vector<Ref<RenderZone>> visible;

    /// The box in the world.
    Bounds WorldBox() const;
    /// Whether the world point lies in the box.
    bool Holds(Vec3 point) const { return WorldBox().Contains(point); }
};
