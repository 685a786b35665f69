#pragma once

#include <memory>
#include <optional>

#include "gameplay/characters/CollectibleResource.h"

class Collector;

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

/// Makes the processor of a grant, or applies a grant that needs none.
namespace CollectibleResourceProcessorFactory {

/// None for a speed grant, which adds to the character's bonus by itself.
std::unique_ptr<CollectibleResourceProcessor> GetProcessor(const CollectibleResource& resource, Collector& collector);

}  // namespace CollectibleResourceProcessorFactory
