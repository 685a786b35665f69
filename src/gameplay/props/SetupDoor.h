#pragma once

#include "engine/scene/Component.h"

/// A marker the level scenes put on door frames; it does nothing of its own.
class SetupDoor : public Component {};
