/*
 * Places a zone's box in the world by its object's matrix.
 */
#include "engine/render/RenderZone.h"

Bounds RenderZone::WorldBox() const {
    return box.Transformed(Object().WorldMatrix());
}
