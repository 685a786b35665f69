#include "gameplay/characters/CollectibleResourceProcessor.h"

#include <cmath>

#include "engine/time/Time.h"
#include "gameplay/characters/Character.h"
#include "gameplay/characters/Collector.h"

CollectibleResourceProcessor::CollectibleResourceProcessor(::Collector& collector, CollectibleResource resource)
    : collector_(&collector), resource_(resource), timeCollected_(Time::Now()) {}

std::optional<CollectibleResource> CollectibleResourceProcessor::GetResource() const {
    if (!IsAvailable()) return std::nullopt;
    return resource_;
}

bool CollectibleResourceProcessor::IsAvailable() const {
    if (resource_.effectiveTime < 0) return true;
    return Time::Now() - timeCollected_ <= resource_.effectiveTime;
}

namespace CollectibleResourceProcessorFactory {

namespace {

// Waits are shared per hundredth of a second, halves going to the even neighbour, and last the rounded time.
float SharedWaitSeconds(float seconds) {
    return static_cast<float>(std::nearbyint(static_cast<double>(seconds) * 100) / 100);
}

Sequence SpeedBonus(Ref<Character> character, float amount, float seconds) {
    character->BonusSpeed += amount;
    if (seconds < 0) co_return;
    const Wait wait = Seconds(SharedWaitSeconds(seconds));
    co_await wait;
    character->BonusSpeed -= amount;
}

}  // namespace

std::unique_ptr<CollectibleResourceProcessor> GetProcessor(const CollectibleResource& resource, Collector& collector) {
    if (resource.collectibleType == CollectibleType::Speed) {
        Character& character = *collector.Character();
        // "Exceeds", not "reaches": with a stack of 1 a second grant still applies while the first is in effect.
        if (resource.maxStack <= 0 ||
            !(character.BonusSpeed > resource.amount * static_cast<float>(resource.maxStack))) {
            character.StartSequence(SpeedBonus(&character, resource.amount, resource.effectiveTime));
        }
        return nullptr;
    }
    return std::make_unique<CollectibleResourceProcessor>(collector, resource);
}

}  // namespace CollectibleResourceProcessorFactory
