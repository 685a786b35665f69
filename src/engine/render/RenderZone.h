#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

/// A closed space for drawing, such as a room: what lies inside it is drawn only when it can be seen. A view from
/// inside a zone draws that zone and those it sees; a view from inside no zone draws the zones seen from outside.
/// What lies in no zone is always drawn. Zones see each other through their doorways, their openings and their
/// `visible` lists.
class RenderZone : public Component {
public:
    /// In the object's space: where a camera stands in the zone, and what a renderer's bounds must lie within.
    Bounds box;
    /// How far past the box a renderer's bounds may reach and still be of the zone, its middle inside: a window's
    /// pane stands proud of the wall. A renderer within the reach of two zones belongs to the one nearer its middle.
    float reach = 0;
    /// Whether it stands for the open air round the other zones, such as the yard round a house: from a view inside
    /// it, every zone's walls show their outsides.
    bool outdoors = false;
    /// Whether what rises above the box, its middle over the box's footprint, is of the zone too: hills and tree tops
    /// round a yard, which a view from a room without a ceiling would otherwise see over every wall.
    bool holdsWhatRisesAbove = false;
    /// Whether a view from inside no zone draws it: the rooms of a house with no roof, seen from above.
    bool seenFromOutside = false;
    /// Points in the object's space through which it looks into whatever zone holds them, just past its walls. Two
    /// zones see each other when either has a doorway into the other.
    std::vector<Vec3> doorways;
    /// Holes through its walls, each a box in the object's space that fills the hole and stands out of the wall on
    /// both sides as far as what may stand in it. An opening joins this zone to the smallest other zone its box
    /// touches, and a view sees through it only what shows on screen within the hole, through as many openings in a
    /// row as line up.
    std::vector<Bounds> openings;
    /// Holes high in its walls, each a box in the object's space as `openings` are, that look out over the roofless
    /// zones below as from outside: through one, a view from inside sees every zone seen from outside, and a view
    /// from anywhere may see into this zone, as far as each shows on screen within the hole, though not out again by
    /// another: they stand in one wall. A doorway onto a balcony over a hall is one.
    std::vector<Bounds> overlooks;
    /// Renderers of its own walls, which show from outside too: drawn as the zone is, and also from a view that stands
    /// in no zone or outdoors.
    std::vector<Ref<Renderer>> walls;
    /// Whether its walls are drawn from every view, zones or none: those of an upper storey, which the rooms below
    /// see over their own walls.
    bool wallsSeenFromEverywhere = false;
    /// Zones that a view from inside this one draws too, beyond those its doorways join.
    std::vector<Ref<RenderZone>> visible;

    /// The box in the world.
    Bounds WorldBox() const;
    /// Whether the world point lies in the box.
    bool Holds(Vec3 point) const { return WorldBox().Contains(point); }
};
