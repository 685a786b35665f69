/*
 * Picks up toys, trails them behind the character and hands them over at a drop zone. Sensor news
 * drives picking up and delivery, while OnLateFrame records the carrier's moves in `_positions`
 * and draws the toys toward points along that path. A toy's place in `_toys` decides how far back
 * on the path it follows.
 */
#include "gameplay/world/toys/ToyCarrier.h"

#include <algorithm>

#include "core/sound/SoundData.h"
#include "core/sound/SoundManager.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "gameplay/characters/Character.h"
#include "gameplay/world/toys/Toy.h"
#include "gameplay/world/toys/ToyDestination.h"
#include "gameplay/world/usable/Interactor.h"

namespace {

void PlayForUser(const Character& character, AudioClipPtr SoundData::*clip) {
    if (!character.IsPlayer) return;
    const Ref<SoundData> data = SoundData::Instance();
    const Ref<SoundManager> sound = SoundManager::Instance();
    if (data && sound && (*data).*clip) sound->PlayFxSound((*data).*clip);
}

}  // namespace

void ToyCarrier::OnCreated() {
    if (!character) character = Object().GetInParents<::Character>();
    _lastPosition = Object().Position();
    InteractableEvent::OnInteractable.Subscribe(this, &ToyCarrier::OnInteractable);
}

void ToyCarrier::OnDisposed() {
    InteractableEvent::OnInteractable.Unsubscribe(this);
}

void ToyCarrier::OnInteractable(InteractableEvent::Args args) {
    ::Character* owner = character.Get();
    if (!owner || !HasRole(owner->Role(), Role::Hider) || !owner->IsAlive()) return;
    // The news is static and reaches every carrier, so one raised by another character's sensor
    // must be dropped here.
    if (!args.Caller || args.Caller->Character() != owner || !args.Receiver) return;
    if (const Ref<ToyDestination> destination = args.Receiver->Get<ToyDestination>()) {
        destination->Interact(Object());
        PlayForUser(*owner, &SoundData::collectibleThrow);
    } else if (const Ref<Toy> toy = args.Receiver->Get<Toy>(); toy && toy->Interact(Object())) {
        PlayForUser(*owner, &SoundData::collectiblePickedUp);
        AddToy(toy);
    }
}

Vec3 ToyCarrier::TrailPoint(int index) const {
    // Before the carrier has moved at all there is no trail yet: the toys make for the carrier itself.
    if (_positions.empty()) return Object().Position();
    // An index past the end gives the oldest point: with 5 points recorded, index 20 reads point
    // 4. Toys therefore bunch at the tail until the path is long enough.
    return _positions[std::clamp(index, 0, static_cast<int>(_positions.size()) - 1)];
}

void ToyCarrier::AddToy(Ref<Toy> toy) {
    if (!toy) return;
    _toys.push_back(toy);
    const Vec3 target = TrailPoint(ToyCount() - kSpacing);
    Tweens::Jump(toy->Object(), target, kPickUpHeight, 1, kPickUpSeconds);
}

std::vector<Ref<Toy>> ToyCarrier::GetAllToys() {
    // Leaves `_toys` empty in the same step, so a second delivery cannot hand over the same toys.
    return std::exchange(_toys, {});
}

void ToyCarrier::OnLateFrame() {
    const Vec3 position = Object().Position();
    // Standing still records nothing, so the trail keeps its length and the toys stop where they
    // are.
    if (SqrLength(position - _lastPosition) < 1e-10f) return;
    _lastPosition = position;
    _positions.push_front(position);
    int lastPlaced = kSpacing;
    // At 60 frames a second this is about 0.22 of the remaining way. The cap of 1 keeps a long
    // frame from carrying a toy past its slot.
    const float share = std::min(1.0f, kFollowRate * Time::Delta());
    for (int i = 0; i < ToyCount(); ++i) {
        const Ref<Toy>& toy = _toys[i];
        // A toy still in its pick-up hop is left to its tween, which would otherwise compete with
        // this code for its position.
        if (!toy || Tweens::IsTweening(toy->Object())) continue;
        const Vec3 slot = TrailPoint(kSpacing * i);
        ::SceneObject& body = toy->Object();
        body.SetPosition(glm::mix(body.Position(), slot, share));
        if (SqrLength(slot - body.Position()) > 1e-8f) body.LookAt(slot);
        lastPlaced = i;
    }
    // With three toys the last index is 2, so 20 points are kept; the next move adds one and makes
    // index 20 readable again. If no toy was placed, `lastPlaced` is still 10 and 100 points stay.
    const size_t keep = static_cast<size_t>(std::max(kSpacing, kSpacing * lastPlaced));
    if (_positions.size() > keep) _positions.resize(keep);
}
