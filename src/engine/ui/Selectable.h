#pragma once

#include <string>
#include <string_view>

#include "engine/base/Signal.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

class Graphic;

/// What buttons and toggles share: taking a finger, showing that it is pressed, the interactable flag, and the name
/// the scripted player knows it by.
class Selectable : public Component, public PointerHandler, public UiTicking {
public:
    enum class Transition { None, Scale, Tint };

    bool interactable = true;
    Transition transition = Transition::Scale;
    float pressedScale = 0.92f;
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    Color disabledTint{0.62f, 0.6f, 0.66f, 0.85f};
    /// What shows the state; the graphic on its own object when none.
    Ref<Graphic> targetGraphic;

    /// A finger came down on it, and went up, whether or not that makes a tap.
    Signal<> onDown;
    Signal<> onUp;

    /// Its own flag, and those of the canvas groups above it.
    bool IsInteractable() const;
    bool IsPressed() const { return finger_.has_value(); }

    /// Named by the class of what holds it and the field it is kept in, such as "UiMainLobby.btnPlay".
    void NameBy(const Tracked& holder, std::string_view field);
    void SetHolderName(std::string name) { holderName_ = std::move(name); }
    /// The holder's name, or else the object's.
    const std::string& HolderName() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event, bool inside) override;
    bool HandsDragsOn() const override { return true; }
    void Tick(float seconds) override;
    void OnDeactivated() override;

protected:
    /// A finger that came down on it went up over it, while it was interactable.
    virtual void OnTapped() = 0;

private:
    Ref<Graphic> Target() const;

    std::optional<int> finger_;
    std::string holderName_;
    float feedback_ = 1;
};
