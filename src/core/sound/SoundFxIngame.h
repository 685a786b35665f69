#pragma once

#include "engine/scene/Component.h"

/// Marks the in-game effects of a scene. It holds nothing and does nothing.
class SoundFxIngame : public Component {};
