/*
 * Keeps a character's grants in one stack for each distinct resource and tells how much of a type
 * is in effect. AddResource has the factory build a processor and pushes it; speed grants, which
 * get none, and hearing cuts, held as a sum, do not reach a stack. Expiry is lazy: a grant whose
 * time is up stays until GetResource finds it on top, a full stack gives it up or it is removed.
 * Pick-ups grant their resources through AddResource too.
 */
#include "gameplay/characters/Collector.h"

#include <algorithm>
#include <cmath>

#include "core/flow/GameManager.h"
#include "core/level/LevelManager.h"
#include "engine/base/Log.h"
#include "engine/physics/CharacterController.h"
#include "gameplay/characters/Character.h"
#include "gameplay/collectibles/Collectible.h"
#include "gameplay/collectibles/CollectibleParameter.h"

namespace {

/// Reach beyond the body's radius: the user's character picks up from further away.
constexpr float kUserReach = 7;
constexpr float kReach = 1;

bool IsFull(const CollectibleResource& resource, const Collector::Stack& stack) {
    return resource.maxStack > 0 && static_cast<int>(stack.size()) >= resource.maxStack;
}

}  // namespace

bool Collector::AddResource(const CollectibleResource& resource) {
    if (resource.collectibleType == CollectibleType::ReduceDetectRange) {
        reduceDetectRange += resource.amount;
        return false;
    }
    // Built before a full stack gives up its top, so that an invisible processor can still copy
    // the original materials from that top and take over restoring them.
    std::unique_ptr<CollectibleResourceProcessor> processor =
        CollectibleResourceProcessorFactory::GetProcessor(resource, *this);
    if (!processor) return false;
    Stack& stack = GetProcessors(resource);
    if (IsFull(resource, stack)) {
        // A full stack has a limit above 0 and so is not empty, which makes its top valid. With a
        // limit of 3, a fourth grant replaces the third and its time starts afresh.
        stack.back()->Clear();
        stack.pop_back();
        if (IsFull(resource, stack)) return false;
    }
    stack.push_back(std::move(processor));
    return true;
}

bool Collector::RemoveResource(const CollectibleResource& resource) {
    if (resource.collectibleType == CollectibleType::ReduceDetectRange) {
        // An infinite cut taken from an infinite sum leaves nothing, not NaN.
        const float left = reduceDetectRange - resource.amount;
        // The sum stops at zero: a cut of 5 taken from 3 leaves 0.
        reduceDetectRange = std::isnan(left) ? 0 : std::max(left, 0.0f);
        return true;
    }
    const auto entry = std::find_if(_collectibles.begin(), _collectibles.end(),
                                    [&](const auto& pair) { return pair.first == resource; });
    if (entry == _collectibles.end()) {
        Log::Warning("Cannot remove resource {0}", resource.ToString());
        return false;
    }
    Stack& stack = entry->second;
    while (!stack.empty()) {
        // Taken off the stack before Clear runs, so the stack no longer holds a grant that is
        // ending. The entry itself stays, with an empty stack.
        const std::unique_ptr<CollectibleResourceProcessor> top = std::move(stack.back());
        stack.pop_back();
        top->Clear();
    }
    return true;
}

bool Collector::RemoveResource(CollectibleType type) {
    // The keys are copied first, so the removals do not run inside a walk over the list they work
    // on.
    std::vector<CollectibleResource> keys;
    for (const auto& [resource, stack] : _collectibles) {
        if (resource.collectibleType == type) keys.push_back(resource);
    }
    for (const CollectibleResource& resource : keys) RemoveResource(resource);
    return true;
}

float Collector::GetResource(CollectibleType type) {
    if (type == CollectibleType::ReduceDetectRange) return reduceDetectRange;
    float total = 0;
    for (auto& [resource, stack] : _collectibles) {
        if (resource.collectibleType != type) continue;
        // Grants in one stack last equally long, so the newest expires last and looking at the top
        // is enough to keep the stack. Two grants lasting 5, made at 0 and 3, both count until 8
        // and are then dropped together.
        while (!stack.empty() && !stack.back()->IsAvailable()) {
            const std::unique_ptr<CollectibleResourceProcessor> top = std::move(stack.back());
            stack.pop_back();
            top->Clear();
        }
        // Everything in the stack has the same amount, so three grants of 2 add 6.
        if (!stack.empty()) total += stack.back()->Resource().amount * static_cast<float>(stack.size());
    }
    return total;
}

void Collector::Reset() {
    std::vector<CollectibleResource> keys;
    for (const auto& entry : _collectibles) keys.push_back(entry.first);
    for (const CollectibleResource& resource : keys) RemoveResource(resource);
    _collectibles.clear();
    reduceDetectRange = 0;
}

bool Collector::IsFullStack(const CollectibleResource& resource) {
    return IsFull(resource, GetProcessors(resource));
}

// The reference points into a vector, so the first use of another resource may move the stacks and
// leave it dangling. Don't keep it across such a call.
Collector::Stack& Collector::GetProcessors(const CollectibleResource& resource) {
    for (auto& [key, stack] : _collectibles) {
        if (key == resource) return stack;
    }
    return _collectibles.emplace_back(resource, Stack()).second;
}

// Unlike GetResource, this drops nothing, so expired grants still on a stack are counted.
int Collector::CountProcessor(CollectibleType type) const {
    int count = 0;
    for (const auto& [resource, stack] : _collectibles) {
        if (resource.collectibleType == type) count += static_cast<int>(stack.size());
    }
    return count;
}

void Collector::Collect() {
    if (!GameManager::Instance || !GameManager::Instance->CurrentLevelManager()) return;
    ::Character& owner = *character_;
    const Vec3 position = owner.Object().Position();
    const Ref<Collectible> nearest = GameManager::Instance->CurrentLevelManager()->FindNearestCollectible(position);
    if (!nearest || !nearest->parameter) return;
    // Only the nearest pick-up is tried: when this character may not have it, one further away is
    // not considered.
    if (!nearest->parameter->CanCollect(owner.Role())) return;
    const bool user = HasRole(owner.Role(), ::Role::Manual);
    const Ref<CharacterController> body = owner.MotionController();
    // With a body radius of 0.5 the user reaches 7.5 units and anyone else 1.5; without a body the
    // radius counts as 0.
    const float reach = (body ? body->radius.Get() : 0.0f) + (user ? kUserReach : kReach);
    if (glm::distance(position, nearest->Object().Position()) <= reach) CollectResource(*nearest);
}

void Collector::CollectResource(Collectible& collectible) {
    // A pick-up without a parameter grants nothing but is still taken.
    if (collectible.parameter) {
        const std::vector<CollectibleResource> resources = collectible.parameter->Resources();
        for (const CollectibleResource& resource : resources) AddResource(resource);
    }
    collectible.GetCollected(this);
}
