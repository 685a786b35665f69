#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class Character;
class UIKillCounterItem;

/// The hider tally: one icon a hider, crossed out from the last one as hiders are caught.
class UIKillCounter : public Component {
public:
    TemplateOf<UIKillCounterItem> killCounterPrefab;
    /// Only grows; reused from level to level.
    std::vector<Ref<UIKillCounterItem>> killCounterItems;
    /// Icons still shown alive.
    int killCount = 0;

    /// Once a level, after its hiders exist.
    void Init();
    void OnCharacterDie(Ref<Character> character);
    void OnRevive();

    void OnCreated() override;
};
