#pragma once

#include "screens/base/UICanvas.h"

/// A one-time consent notice; its answer is stored and nothing reads it.
class PopupGDPR : public UICanvas {
public:
    /// True once the notice has been shown; the first call shows it and gives false.
    bool IsChecked();
    void OnClickAgree();
    void OnClikNoAgree();
};
