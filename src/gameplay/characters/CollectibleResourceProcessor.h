#pragma once

#include <memory>
#include <optional>

#include <vector>

#include "engine/render/Material.h"
#include "engine/time/Sequence.h"
#include "gameplay/characters/CollectibleResource.h"

class Collector;
class Renderer;

/// One grant in effect.
class CollectibleResourceProcessor {
public:
    CollectibleResourceProcessor(::Collector& collector, CollectibleResource resource);
    virtual ~CollectibleResourceProcessor() = default;

    ::Collector& Collector() const { return *collector_; }
    const CollectibleResource& Resource() const { return resource_; }
    /// Game time when it was granted.
    double TimeCollected() const { return timeCollected_; }

    /// The resource while it is available.
    virtual std::optional<CollectibleResource> GetResource() const;
    /// For ever with a negative time; otherwise while no more than its time has passed.
    virtual bool IsAvailable() const;
    /// Ends the effect.
    virtual void Clear() {}

private:
    ::Collector* collector_;
    CollectibleResource resource_;
    double timeCollected_;
};

/// Coins or keys, paid to the wallet when the human player is granted them.
class PlayerResourceProcessor : public CollectibleResourceProcessor {
public:
    PlayerResourceProcessor(::Collector& collector, CollectibleResource resource);
};

/// Invisibility: the character's renderers draw with the invisible material (the human player) or leave out their
/// lit parts (anyone else) until the grant is cleared. Grants stacked on one another share the materials from before
/// the first, and only the last one cleared gives them back.
class InvisibleResourceProcessor : public CollectibleResourceProcessor {
public:
    InvisibleResourceProcessor(::Collector& collector, CollectibleResource resource);
    ~InvisibleResourceProcessor() override;

    /// This processor gives the materials back when it ends.
    bool CanTurnVisible = true;
    std::vector<Ref<Renderer>> Renderers;
    std::vector<std::vector<MaterialPtr>> OriginalMaterials;

    void Clear() override;
    /// Visible again `seconds` from now, blinking for its last second. Nothing in the game starts it.
    void DelayedTurnVisible(float seconds);

private:
    void TurnInvisible();
    void TurnVisible();
    Sequence BlinkOut(float seconds);

    SequenceHandle blinkOut_;
};

/// Makes the processor of a grant, or applies a grant that needs none.
namespace CollectibleResourceProcessorFactory {

/// None for a speed grant, which adds to the character's bonus by itself.
std::unique_ptr<CollectibleResourceProcessor> GetProcessor(const CollectibleResource& resource, Collector& collector);

}  // namespace CollectibleResourceProcessorFactory
