/*
 * Hands its own object to a touched coin, which flies there and pays by itself.
 */
#include "combat/spots/Magnet.h"

#include "combat/spots/GoldCollect.h"
#include "engine/physics/Collider.h"

void Magnet::OnContact(Ref<Collider> other) {
    if (!other) return;
    if (const Ref<GoldCollect> coin = other->Object().Get<GoldCollect>()) coin->Collect(&Object());
}
