#pragma once

#include "engine/scene/Component.h"

/// Cuts what its object holds to the object's rectangle (the box around it when turned): nothing outside is drawn or
/// touched.
class RectMask : public Component {};
