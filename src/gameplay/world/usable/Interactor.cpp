/*
 * Sorts the objects touching a character's trigger into usable and blocked ones, and raises news
 * as they change. Contacts add and remove entries, while rechecks, run by physics steps for the
 * user's character and by `Interactables` for anyone, test sight again. The blocked list is the
 * memory between rechecks: an object in reach but not on it counts as already announced, so a
 * recheck reports only changes. The checked list is rebuilt by each full recheck and is what
 * callers get.
 */
#include "gameplay/world/usable/Interactor.h"

#include <algorithm>

#include "core/GameLayers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "gameplay/characters/Character.h"
#include "gameplay/map/IInteractable.h"
#include "gameplay/world/usable/InteractableEvent.h"

namespace {

// Takes out the first match only, since an object with two colliders in reach has two entries and
// must keep one when the first leaves.
void EraseOnce(std::vector<Ref<IInteractable>>& list, const Ref<IInteractable>& item) {
    const auto found = std::find(list.begin(), list.end(), item);
    if (found != list.end()) list.erase(found);
}

/// Sight lines aim this far above the object's origin, in units.
constexpr Vec3 kAimAbove{0, 1, 0};

}  // namespace

void Interactor::OnCreated() {
    if (!character) character = Object().GetInParents<::Character>();
    // Colliders on these three layers are left out of the sight test, so they never hide an
    // object.
    _layer = ~LayerMask::Of(Layers::kPlayer, Layers::kInteractable, Layers::kToy);
}

bool Interactor::CheckInteractable(const Ref<IInteractable>& interactable, const Vec3* origin) const {
    if (!interactable || !interactable->Exist() || !interactable->CanInteract()) return false;
    const Vec3 from = origin ? *origin : Origin();
    const Vec3 to = interactable->SceneObject().Position() + kAimAbove;
    // A hit means something stands between. For an object at (2, 0, 5) the line ends at (2, 1, 5).
    return !Physics::Linecast(from, to, _layer, QueryTriggers::Ignore);
}

Vec3 Interactor::Origin() const {
    const ::Character* owner = character.Get();
    if (owner && owner->RootMiddleTransform) return owner->RootMiddleTransform->Position();
    return Object().Position();
}

void Interactor::OnContact(Ref<Collider> other) {
    if (!other) return;
    const Ref<IInteractable> interactable = other->Object().Get<IInteractable>();
    if (!interactable) return;
    _interactablesInTriggerCollider.push_back(interactable);
    if (!canDetect_ || !CheckInteractable(interactable)) {
        // Held back without news, as this contact announced nothing; a later recheck reports the
        // object once it passes.
        Block(interactable);
        return;
    }
    Report(true, interactable);
    _interactablesChecked.push_back(interactable);
}

void Interactor::OnContactEnd(Ref<Collider> other) {
    if (!other) return;
    const Ref<IInteractable> interactable = other->Object().Get<IInteractable>();
    if (!interactable) return;
    // Must come before `Unblock`, which wipes the answer. A blocked object was never announced or
    // is already withdrawn, so it leaves silently.
    if (!IsBlocked(interactable)) Report(false, interactable);
    EraseOnce(_interactablesInTriggerCollider, interactable);
    Unblock(interactable);
    EraseOnce(_interactablesChecked, interactable);
}

const std::vector<Ref<IInteractable>>& Interactor::Interactables() {
    RecheckInteractables();
    return _interactablesChecked;
}

void Interactor::OnPhysicsStep() {
    // The user's buttons must follow what is in sight; AI characters look only when they ask.
    if (character && character->IsPlayer) RecheckInteractables();
}

void Interactor::RecheckInteractables() {
    if (_interactablesInTriggerCollider.empty()) {
        _interactablesChecked.clear();
        return;
    }
    const int frame = Time::FrameCount();
    // After a recheck at frame 100, frame 130 still returns here and frame 131 goes on.
    if (frame - _lastRaycastFrame <= RaycastFrameInterval) return;
    // Stamped before any news, so a listener asking for `Interactables` meanwhile starts no nested
    // recheck.
    _lastRaycastFrame = frame;
    _interactablesChecked.clear();
    const Vec3 origin = Origin();
    // A copy: the news may make a listener use, and so change, what this sensor holds.
    const std::vector<Ref<IInteractable>> inReach = _interactablesInTriggerCollider;
    for (const Ref<IInteractable>& interactable : inReach) {
        if (CheckInteractable(interactable, &origin)) {
            if (Unblock(interactable)) Report(true, interactable);
            _interactablesChecked.push_back(interactable);
        } else if (Block(interactable)) {
            Report(false, interactable);
        }
    }
}

void Interactor::OnDeactivated() {
    // Emptied before the news, so a listener that changes the list can't upset this loop.
    const std::vector<Ref<IInteractable>> usable = std::exchange(_interactablesChecked, {});
    for (const Ref<IInteractable>& interactable : usable) {
        // A failing listener is caught by the signal itself, so the others still hear.
        if (interactable && interactable->Exist()) Report(false, interactable);
    }
    _interactablesInTriggerCollider.clear();
    _interactablesBlocked.clear();
    _interactablesChecked.clear();
}

void Interactor::Report(bool usable, const Ref<IInteractable>& interactable) {
    if (!interactable) return;
    const InteractableEvent::Args args{this, &interactable->SceneObject()};
    (usable ? InteractableEvent::OnInteractable : InteractableEvent::OnInteractableEnded).Raise(args);
}

bool Interactor::IsBlocked(const Ref<IInteractable>& interactable) const {
    return std::find(_interactablesBlocked.begin(), _interactablesBlocked.end(), interactable) !=
           _interactablesBlocked.end();
}

bool Interactor::Block(const Ref<IInteractable>& interactable) {
    if (IsBlocked(interactable)) return false;
    _interactablesBlocked.push_back(interactable);
    return true;
}

bool Interactor::Unblock(const Ref<IInteractable>& interactable) {
    const auto found = std::find(_interactablesBlocked.begin(), _interactablesBlocked.end(), interactable);
    if (found == _interactablesBlocked.end()) return false;
    // One erase is enough, because `Block` never adds a second entry.
    _interactablesBlocked.erase(found);
    return true;
}
