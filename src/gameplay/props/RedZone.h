#pragma once

#include "engine/scene/Component.h"

/// Marks one red-zone visual: the safe-zone manager switches its first child renderer.
class RedZone : public Component {};
