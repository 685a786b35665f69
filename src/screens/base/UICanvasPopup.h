#pragma once

#include "screens/base/UICanvas.h"

class Button;

/// A popup that closes when its full-screen background is tapped.
class UICanvasPopup : public UICanvas {
public:
    Ref<Button> btnBG;

    void OnCreated() override;
    void OnClickBG() { Show(false, true); }
};
