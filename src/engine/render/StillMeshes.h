#pragma once

#include "engine/scene/Component.h"

/// On the root of scenery that stands still, such as a house's rooms or its garden: drawing merges the mesh renderers
/// beneath it whose materials draw alike, and draws as many of them as a view shows in a row with one draw. Whatever
/// moves, changes its material, takes a property block, is hidden or goes away afterwards is drawn on its own as
/// before, and its merged copy no more.
class StillMeshes : public Component {};
