#pragma once

#include "engine/scene/Component.h"
#include "services/connectivity/IUI.h"

class Button;
class RectTransform;

namespace Scalorn {

/// A popup that fades its dimmed background in and grows its panel, and the reverse when it closes; a tap on the
/// background closes it. It animates in real time, so it moves while the game is frozen.
class UIPopup : public Component, public Vorlen::IUI {
public:
    static constexpr float kSeconds = 0.3f;

    bool initialClose = true;
    Ref<Button> background;
    Ref<RectTransform> container;

    void OnCreated() override;
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void Open() override;
    void Close() override;

    bool IsClosing() const { return isClosing; }

protected:
    void SetUp();

    bool initialized = false;
    float initialFade = 1;
    float initialSize = 1;
    bool isClosing = false;
};

}  // namespace Scalorn
