#pragma once

#include "engine/scene/Component.h"

class Button;
class Character;

namespace Vorlen::Mothwick {

class FloatingElement;

/// The bubble's own button: a rewarded video, and then the bubble's offer.
class HealthAdButton : public Component {
public:
    static constexpr const char* kPlacement = "ui_click_bubble";

    Ref<Button> button;
    Ref<FloatingElement> floatingElement;

    void OnCreated() override;
    void OnClick();
    void Register(Ref<Character> /*character*/) {}
};

}  // namespace Vorlen::Mothwick
