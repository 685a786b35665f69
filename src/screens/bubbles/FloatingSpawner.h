#pragma once

#include <vector>

#include "combat/channels/CombatChannels.h"
#include "combat/channels/FloatingBubbleData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace Vorlen::Mothwick {

class FloatingElement;

/// Flies offer bubbles on request: a start event sends one bubble with its offer, an end event shrinks away every
/// bubble in flight. Bubbles are pooled under the spawner's own object.
class FloatingSpawner : public Component {
public:
    BubbleCallbackEvent startSpawningEvent;
    VoidEvent endSpawningEvent;
    /// Most bubbles in flight at once.
    float numberOfElements = 1;
    TemplateOf<FloatingElement> prefab;
    bool isSpawning = false;
    std::vector<Ref<FloatingElement>> floatingElements;

    void OnCreated() override;
    void OnDisposed() override;

    /// Ignored while spawning, until the end event.
    void StartSpawning(FloatingBubbleData data);
    void StopSpawning();
    void OnElementKilled(FloatingElement& element);

    /// Bubbles waiting in the pool.
    size_t PooledCount() const { return pool_.size(); }

private:
    Sequence Spawn(FloatingBubbleData data);
    Ref<FloatingElement> Get();
    void Release(FloatingElement& element);

    std::vector<Ref<FloatingElement>> pool_;
    SequenceHandle spawning_;
};

}  // namespace Vorlen::Mothwick
