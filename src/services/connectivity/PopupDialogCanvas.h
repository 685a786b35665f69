#pragma once

#include <string>

#include "engine/scene/Component.h"

class Button;
class Label;

namespace Vorlen::UI {

/// The one message box: a short notice with a close button ("No Video!", "Not Enough Coin!").
class PopupDialogCanvas : public Component {
public:
    bool isShow = false;
    Ref<Label> text;
    Ref<Button> btnClose;

    /// The first box made; a later one removes itself.
    static Ref<PopupDialogCanvas> Instance();

    void OnCreated() override;

    void Show(std::string message);
    void Hide();
};

}  // namespace Vorlen::UI
