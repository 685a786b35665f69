/*
 * Opens a door once and leaves it open. OnCreated fills in the wings, colliders and angles that
 * were left unset; the first contact by a character's sensor then starts the turn, moves the
 * colliders to the open layer and sets isOpen, which makes later contacts return at once.
 */
#include "gameplay/props/Door.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "gameplay/characters/Character.h"
#include "gameplay/props/Sensing.h"

namespace {

constexpr Vec3 kDefaultOpen{0, -90, 0};

/// The wing's solid collider: the trigger that senses characters is not one.
Ref<Collider> WingCollider(const SceneObject& wing) {
    for (const Ref<Collider>& collider : wing.GetAllInChildren<Collider>(Search::IncludeInactive)) {
        if (&collider->Object() == &wing && !collider->isTrigger) return collider;
    }
    return wing.Get<Collider>();
}

}  // namespace

void Door::OnCreated() {
    if (Object().ChildCount() < 2) {
        if (!door1) door1 = &Object();
        if (!collider1) collider1 = WingCollider(*door1);
    } else {
        if (!door1) door1 = &Object().Child(0);
        if (!door2) door2 = &Object().Child(1);
        if (!collider1) collider1 = WingCollider(*door1);
        if (!collider2) collider2 = WingCollider(*door2);
    }
    // An all-zero angle counts as unset, so a wing cannot be given (0, 0, 0) as its open angle.
    if (rotateDoor1 == Vec3()) rotateDoor1 = kDefaultOpen;
    if (door2 && rotateDoor2 == Vec3()) rotateDoor2 = kDefaultOpen;
}

void Door::OnContact(Ref<Collider> other) {
    if (isOpen || !other || other->Object().Tag() != Tags::kPlayer) return;
    if (!Sensing::SensorCharacter(other)) return;
    if (door1) Tweens::Rotate(*door1, rotateDoor1, timeRotate);
    if (door2) Tweens::Rotate(*door2, rotateDoor2, timeRotate);
    // The layer changes as the swing starts, not when it ends timeRotate seconds later.
    if (collider1) collider1->Object().SetLayer(openLayer);
    if (collider2) collider2->Object().SetLayer(openLayer);
    isOpen = true;
}
