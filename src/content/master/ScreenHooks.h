#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

class CanvasGroup;

/// Hands the state machine the cards it fades. The machine is made in the game manager's start step, after the
/// screens: this waits for it and then wires the role card and the trap backpack into their states' fades.
class ScreenHooks : public Component {
public:
    Ref<CanvasGroup> roleCard;
    Ref<CanvasGroup> trapBackpack;

    bool IsWired() const { return wired_; }

protected:
    void OnFrame() override;

private:
    bool wired_ = false;
};
