#pragma once

#include "engine/scene/Component.h"

class LevelManager;
class UIKillCounter;
class UiRemainTimeToPlay;

/// Feeds the running level to the HUD's clock and hider tally, which read nothing by themselves. It sits on the
/// HUD, so it runs while the HUD is up: the tally is laid out once a level, after its hiders exist.
class LevelHudFeed : public Component {
public:
    Ref<UIKillCounter> killCounter;
    Ref<UiRemainTimeToPlay> clock;

    void OnActivated() override;
    void OnFrame() override;

private:
    /// The level the tally was laid out for; a revive comes back to the same one and keeps it.
    Ref<LevelManager> tallied_;
};
