/*
 * Empties a caller's carrier and tosses its toys toward the drop volume. Interact takes the whole
 * list at once, frees each toy from its parent and tweens, hands it to physics with a push and a
 * spin, then publishes the new total. Tracking depends on the player's carrier holding at least
 * one toy.
 */
#include "gameplay/world/toys/ToyDestination.h"

#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "gameplay/characters/Character.h"
#include "gameplay/characters/LevelCast.h"
#include "gameplay/world/toys/Toy.h"
#include "gameplay/world/toys/ToyCarrier.h"
#include "services/utilities/VorlenExtensions.h"

void ToyDestination::SetCount(int count) {
    count_ = count;
    ToyCountChanged.Raise(count_);
}

bool ToyDestination::GetCanBeTracked() const {
    const Ref<Character> player = LevelCast::Current().player;
    if (!player) return false;
    const Ref<ToyCarrier> carrier = player->Object().GetInChildren<ToyCarrier>();
    return carrier && carrier->ToyCount() > 0;
}

bool ToyDestination::Interact(::SceneObject& caller) {
    const Ref<ToyCarrier> carrier = caller.Get<ToyCarrier>();
    if (!carrier) return false;
    const std::vector<Ref<Toy>> toys = carrier->GetAllToys();
    int thrown = 0;
    for (const Ref<Toy>& toy : toys) {
        // Toys that no longer exist are passed over and do not add to the count; a toy without a
        // body is counted but gets no push.
        if (!toy) continue;
        ++thrown;
        const Vec3 aim =
            sphereCollider ? Vorlen::VorlenExtensions::RandomPoint(sphereCollider->WorldBounds()) : Object().Position();
        ::SceneObject& body = toy->Object();
        body.SetParent({}, true);
        // The toy may be in the middle of its pick-up hop.
        Tweens::Kill(body);
        if (toy->Rigidbody) {
            const Vec3 offset = aim - body.Position();
            // A kinematic body ignores forces, so this must come before the impulse and the
            // torque.
            toy->Rigidbody->SetKinematic(false);
            // The push grows with the distance: an aim 5 units away in x and -2 in z gives (6, 10,
            // -2.4).
            toy->Rigidbody->AddForce({kThrowSpread * offset.x, kThrowLift, kThrowSpread * offset.z},
                                     ForceMode::Impulse);
            const float spin = Random::Range(kMinSpin, kMaxSpin);
            toy->Rigidbody->AddTorque(Vec3(spin));
        }
    }
    SetCount(count_ + thrown);
    FinishedInteraction().Raise(this);
    return true;
}
