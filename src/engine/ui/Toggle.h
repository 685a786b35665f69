#pragma once

#include "engine/ui/Selectable.h"

class ToggleGroup;

/// On or off, turned by a tap; in a group, at most one is on.
class Toggle : public Selectable {
public:
    /// Shown while on.
    Ref<Graphic> graphic;
    Signal<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    /// Tells `onValueChanged` when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    Ref<ToggleGroup> Group() const { return group_; }
    void SetGroup(Ref<ToggleGroup> group);

    void Tick(float seconds) override;
    void OnDisposed() override;

protected:
    void OnTapped() override;

private:
    void Set(bool on, bool notify);

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};
