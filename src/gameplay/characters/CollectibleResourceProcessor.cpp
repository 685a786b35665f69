/*
 * Turns a grant into its effect. For speed, the factory starts a sequence on the character and
 * returns no processor; for other types it builds one, whose constructor may act at once by paying
 * gold or keys into the profile or by swapping materials. A processor notes its start time and can
 * tell whether it has expired, but an invisible character stays so until Clear or the blink
 * restores it. Invisible grants of one resource find one another through the collector's stack.
 */
#include "gameplay/characters/CollectibleResourceProcessor.h"

#include <cmath>

#include "core/cosmetics/PrefabStorage.h"
#include "core/flow/GameManager.h"
#include "engine/render/Renderer.h"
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
    // A time of -1 never runs out; with a time of 5, a grant made at 10 is available up to and
    // including 15.
    if (resource_.effectiveTime < 0) return true;
    return Time::Now() - timeCollected_ <= resource_.effectiveTime;
}

PlayerResourceProcessor::PlayerResourceProcessor(::Collector& collector, CollectibleResource resource)
    : CollectibleResourceProcessor(collector, resource) {
    const Ref<::Character> character = collector.Character();
    // Any other character still gets the processor, so its coins and keys count in its collector
    // although nothing is paid.
    if (!character || !character->IsPlayer || !GameManager::Instance) return;
    // To the nearest whole number, halves to the even neighbour.
    const int amount = static_cast<int>(std::nearbyint(resource.amount));
    if (resource.collectibleType == CollectibleType::Key) {
        GameManager::Instance->Profile.AddKey(amount, "Collectible");
    } else if (resource.collectibleType == CollectibleType::Gold) {
        GameManager::Instance->Profile.AddGold(amount, "Collectible");
    }
}

InvisibleResourceProcessor::InvisibleResourceProcessor(::Collector& collector, CollectibleResource resource)
    : CollectibleResourceProcessor(collector, resource) {
    CanTurnVisible = true;
    // This processor is pushed only after its construction, so the top of the stack here is the
    // grant before it.
    Collector::Stack& stack = collector.GetProcessors(resource);
    if (!stack.empty()) {
        // The materials from before the first grant carry over; only this, the newest, gives them back.
        if (const auto* top = dynamic_cast<const InvisibleResourceProcessor*>(stack.back().get())) {
            Renderers = top->Renderers;
            OriginalMaterials = top->OriginalMaterials;
        }
        for (const auto& processor : stack) {
            if (auto* invisible = dynamic_cast<InvisibleResourceProcessor*>(processor.get())) {
                // Older grants lose the right to restore, so clearing one of them leaves the
                // character invisible while this one lasts.
                invisible->CanTurnVisible = false;
            }
        }
    } else if (const Ref<::Character> character = collector.Character()) {
        Renderers = character->Object().GetAllInChildren<Renderer>(Search::IncludeInactive);
        // One entry for each renderer in the same order, because the restore matches the two lists
        // by index.
        for (const Ref<Renderer>& renderer : Renderers) OriginalMaterials.push_back(renderer->SharedMaterials());
    }
    TurnInvisible();
}

InvisibleResourceProcessor::~InvisibleResourceProcessor() {
    // The sequence runs on the character but works on this object, so it must not outlive it.
    blinkOut_.Stop();
}

// Edits a copy of each renderer's material list and sets it back, so the number of slots stays the
// same. Repeating it loses nothing, since the originals are kept apart in OriginalMaterials.
void InvisibleResourceProcessor::TurnInvisible() {
    const Ref<::Character> character = Collector().Character();
    const PrefabStorage* storage = PrefabStorage::Instance();
    const MaterialPtr invisible = storage ? storage->InvisibleMaterial : nullptr;
    const bool human = character && character->IsPlayer;
    for (const Ref<Renderer>& renderer : Renderers) {
        if (!renderer) continue;
        std::vector<MaterialPtr> materials = renderer->SharedMaterials();
        for (MaterialPtr& material : materials) {
            if (human) {
                material = invisible;
            } else if (material && material->ShaderName().starts_with("Universal")) {
                material = nullptr;
            }
        }
        renderer->SetSharedMaterials(std::move(materials));
    }
    if (character) character->ActiveName(false);
    CanTurnVisible = true;
}

void InvisibleResourceProcessor::TurnVisible() {
    // The flag is used up by a restore, so a second call does nothing until TurnInvisible or the
    // blink sets it again.
    if (!CanTurnVisible) return;
    for (size_t i = 0; i < Renderers.size() && i < OriginalMaterials.size(); ++i) {
        if (Renderers[i]) Renderers[i]->SetSharedMaterials(OriginalMaterials[i]);
    }
    if (const Ref<::Character> character = Collector().Character()) character->ActiveName(true);
    CanTurnVisible = false;
}

void InvisibleResourceProcessor::Clear() {
    TurnVisible();
    // A blink left running would swap the materials again after the effect has ended.
    blinkOut_.Stop();
}

void InvisibleResourceProcessor::DelayedTurnVisible(float seconds) {
    blinkOut_.Stop();
    if (const Ref<::Character> character = Collector().Character()) {
        blinkOut_ = character->StartSequence(BlinkOut(seconds));
    }
}

Sequence InvisibleResourceProcessor::BlinkOut(float seconds) {
    // With 3 seconds it waits 2, shows the character, then takes ten steps of 0.1 seconds. Even
    // steps hide and odd ones show, so step 9 leaves it visible. Below one second the first wait
    // is zero and the blink still takes its full second.
    co_await Seconds(std::max(0.0f, seconds - 1));
    TurnVisible();
    for (int step = 0; step < 10; ++step) {
        co_await Seconds(0.1f);
        if (step % 2 == 0) {
            TurnInvisible();
        } else {
            CanTurnVisible = true;
            TurnVisible();
        }
    }
}

namespace CollectibleResourceProcessorFactory {

namespace {

// Waits are shared per hundredth of a second, halves going to the even neighbour, and last the rounded time.
float SharedWaitSeconds(float seconds) {
    // For example, 1.239 becomes 123.9, rounds to 124 and gives 1.24.
    return static_cast<float>(std::nearbyint(static_cast<double>(seconds) * 100) / 100);
}

// Takes its parameters by value because it resumes long after the factory has returned, when the
// resource passed there may be gone.
Sequence SpeedBonus(Ref<Character> character, float amount, float seconds) {
    character->BonusSpeed += amount;
    if (seconds < 0) co_return;
    const Wait wait = Seconds(SharedWaitSeconds(seconds));
    co_await wait;
    // Takes back just its own share, so other speed grants still in effect keep theirs.
    character->BonusSpeed -= amount;
}

}  // namespace

std::unique_ptr<CollectibleResourceProcessor> GetProcessor(const CollectibleResource& resource, Collector& collector) {
    // The limit is judged by the character's whole bonus, not by a count of grants: with amount 12
    // and a stack of 1, a bonus of 0 or 12 lets the grant in and 24 refuses it.
    if (resource.collectibleType == CollectibleType::Speed) {
        Character& character = *collector.Character();
        // "Exceeds", not "reaches": with a stack of 1 a second grant still applies while the first is in effect.
        if (resource.maxStack <= 0 ||
            !(character.BonusSpeed > resource.amount * static_cast<float>(resource.maxStack))) {
            character.StartSequence(SpeedBonus(&character, resource.amount, resource.effectiveTime));
        }
        return nullptr;
    }
    switch (resource.collectibleType) {
        case CollectibleType::Gold:
        case CollectibleType::Key: return std::make_unique<PlayerResourceProcessor>(collector, resource);
        case CollectibleType::Invisible: return std::make_unique<InvisibleResourceProcessor>(collector, resource);
        default: return std::make_unique<CollectibleResourceProcessor>(collector, resource);
    }
}

}  // namespace CollectibleResourceProcessorFactory
