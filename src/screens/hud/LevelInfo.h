#pragma once

#include "engine/scene/Component.h"

class Label;

namespace Quenda::Crandle {

/// The level's info line: hiders left, seekers, and the phase.
class LevelInfo : public Component {
public:
    Ref<Label> hiderCount;
    Ref<Label> seekerCount;
    Ref<Label> timer;
    /// Set while a level runtime was there when the line came into view.
    bool canShowInfo = false;

    void OnActivated() override;
    void OnDeactivated() override { canShowInfo = false; }
    void OnLateFrame() override;
};

}  // namespace Quenda::Crandle
