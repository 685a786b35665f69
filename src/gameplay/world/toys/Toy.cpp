/*
 * Holds the state of a toy from lying free, through being carried, to settling in the drop zone.
 * Its solid colliders are turned into triggers at creation, Interact marks it taken, and contact
 * with the drop zone makes those colliders solid again and adds a steady downward force. Moving
 * the toy along is left to the carrier.
 */
#include "gameplay/world/toys/Toy.h"

#include "core/GameLayers.h"
#include "core/cosmetics/PrefabStorage.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/world/toys/ToyCarrier.h"
#include "services/utilities/SimplePool.h"

namespace {

/// The pick-up puff shows this far above the toy, in units.
constexpr Vec3 kPuffAbove{0, 1, 0};

}  // namespace

void Toy::OnCreated() {
    for (const Ref<Collider>& collider : Object().GetAllInChildren<Collider>(Search::IncludeInactive)) {
        // Colliders authored as triggers are not recorded, so OnContact will not turn them solid
        // later.
        if (collider->isTrigger) continue;
        _colliders.push_back(collider);
        collider->isTrigger = true;
    }
}

bool Toy::Interact(::SceneObject& caller) {
    // Refuses before changing anything, so a caller without a carrier leaves the toy free to be
    // taken.
    if (!caller.Get<ToyCarrier>()) return false;
    FinishedInteraction().Raise(this);
    canInteract = false;
    CanBeTracked = false;
    if (fxIdle) fxIdle->Stop();
    PrefabStorage* storage = prefabStorage ? prefabStorage : PrefabStorage::Instance();
    if (storage && storage->FxPickUp)
        SimplePool::Spawn(storage->FxPickUp, Object().Position() + kPuffAbove, Quat(1, 0, 0, 0));
    return true;
}

void Toy::OnContact(Ref<Collider> other) {
    if (!other || other->Object().Tag() != Tags::kToyDestination) return;
    hitCollider = true;
    for (const Ref<Collider>& collider : _colliders) {
        if (collider) collider->isTrigger = false;
    }
}

void Toy::OnPhysicsStep() {
    if (hitCollider && Rigidbody) Rigidbody->AddForce({0, -kSettleForce, 0});
}

void Toy::Reset() {
    if (fxIdle) fxIdle->Play();
    canInteract = true;
    CanBeTracked = true;
}
