#pragma once

#include "engine/scene/Component.h"

class UiImage;

/// One hider of the tally; crossed out when that hider is down.
class UIKillCounterItem : public Component {
public:
    Ref<UiImage> imgDead;

    void SetAlive(bool isAlive);
};
