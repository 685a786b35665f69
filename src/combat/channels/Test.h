#pragma once

#include "combat/channels/CombatChannels.h"
#include "combat/channels/FloatingBubbleData.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

/// A developer's handle on the offer bubble: one key floats a bubble whose reward swaps the gun at random, another
/// takes the bubble away.
class Test : public Component {
public:
    BubbleCallbackEvent startSpawningEvent;
    VoidEvent endSpawningEvent;
    Sprite iconTest;

    /// What the two keys do.
    void StartBubble();
    void EndBubble();

    void OnFrame() override;
};
