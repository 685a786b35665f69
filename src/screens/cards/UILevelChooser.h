#pragma once

#include "screens/base/UICanvas.h"

/// The level-select screen that holds the level cards. Nothing in the game's flow opens it; preparing a level hides
/// it.
class UILevelChooser : public UICanvas {
public:
    UILevelChooser() { isDisableWhenClosed = true; }
};
