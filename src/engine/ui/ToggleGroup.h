#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Toggle;

/// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
public:
    /// False keeps one on: tapping the one that is on leaves it on.
    bool allowSwitchOff = false;

    /// Toggles join through `Toggle::SetGroup`.
    void Add(Toggle& toggle);
    void Remove(Toggle& toggle);

    bool AnyOn() const;
    std::vector<Ref<Toggle>> ActiveToggles() const;
    void SetAllOff();

    /// Turns the others off when one comes on.
    void NotifyOn(Toggle& toggle);

private:
    std::vector<Ref<Toggle>> toggles_;
};
