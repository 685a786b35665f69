#pragma once

#include "engine/scene/Component.h"

namespace _00_Travane::Scripts {  // NOLINT(bugprone-reserved-identifier): the namespace's given name

/// The first-run overlay: the HUD and the sticks stay away until the first touch.
class UITutorial : public Component {
public:
    void OnActivated() override;
    void OnFrame() override;

private:
    static void ShowHud(bool shown);
};

}  // namespace _00_Travane::Scripts
