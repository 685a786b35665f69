#pragma once

#include "core/progress/ItemTypes.h"
#include "engine/scene/Component.h"

class Button;
class Label;
class UiImage;

namespace Quenda::Crandle {

/// A power-up button of the in-level HUD: spends one of the stock, or asks for a rewarded video when there is none,
/// and then applies its effect. Hidden until the power-up has been granted.
class PowerUpButton : public Component {
public:
    PowerUpType powerUpType = PowerUpType::Invisible;
    /// "x{0}"
    Ref<Label> txtCount;
    /// The video icon, shown at a stock of none.
    Ref<UiImage> ads;
    Ref<::Button> button;

    virtual int Count() const = 0;
    virtual void ApplyPowerUp() = 0;
    /// Runs the enable step again.
    virtual void ReShowBtn();

    bool HasAd() const { return Count() == 0; }
    void OnClick();
    void OnAdFinished();

protected:
    void OnCreated() override;
    void OnActivated() override;

private:
    void Refresh();
};

}  // namespace Quenda::Crandle
