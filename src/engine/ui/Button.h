#pragma once

#include "engine/ui/Selectable.h"

/// Fires when a finger that came down on it goes up over it.
class Button : public Selectable {
public:
    /// Subscribe with an owner: the handler ends with it.
    Signal<> onClick;

    /// What a tap does, without a finger.
    void Click() { onClick.Raise(); }

protected:
    void OnTapped() override { onClick.Raise(); }
};
