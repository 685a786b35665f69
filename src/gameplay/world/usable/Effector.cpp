/*
 * Common machinery for objects a character can use: sensing, boarding, hints, sounds and release.
 * Sensor news about the player's character reaches OnSensedByPlayer, while BeginRide stores the
 * rider in `effectable`, blocks its mover and starts the derived class's OnStartEffect. The
 * derived class then moves the rider, and EndMoverNClearEffectable releases it. Sounds, tags and
 * hint counts look the rider up through `effectable`, so they must run while it is still set.
 */
#include "gameplay/world/usable/Effector.h"

#include <fmt/core.h>

#include "core/GameLayers.h"
#include "core/sound/SoundData.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorHash.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Outline.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/tween/Tweens.h"
#include "gameplay/characters/Character.h"
#include "gameplay/disguise/Effectable.h"
#include "gameplay/panel/TutorialObject.h"
#include "gameplay/panel/UiInteractInput.h"
#include "gameplay/world/usable/Interactor.h"
#include "services/utilities/SimplePool.h"

const int Effector::ForceSitHashed = AnimatorHash("ForceSit");
const int Effector::BoardHashed = AnimatorHash("Board");

namespace {

/// The hop into or out of an object: units high, seconds long.
constexpr float kMoveInHeight = 0.5f;
constexpr float kMoveInSeconds = 0.25f;

}  // namespace

// These names are also the storage keys of the hint counters, so changing one makes its saved
// count start again from 0.
std::string Effector::TutorialKeyName(TutorialKey key) {
    switch (key) {
        case TutorialKey::TRAIN: return "TRAIN";
        case TutorialKey::SLIDE: return "SLIDE";
        case TutorialKey::FERRIS: return "FERRIS";
        case TutorialKey::TRAMPOLINE: return "TRAMPOLINE";
    }
    return "TRAIN";
}

void Effector::OnStarted() {
    CheckToShowTutorial();
}

void Effector::SubscribeSensorNews() {
    // Owned by this object, so the static news lets go of it when the level goes.
    InteractableEvent::OnInteractable.Subscribe(this, &Effector::OnInteractableNews);
    InteractableEvent::OnInteractableEnded.Subscribe(this, &Effector::OnInteractableEndedNews);
}

void Effector::OnInteractableNews(InteractableEvent::Args args) {
    if (IsPlayerNews(args)) OnSensedByPlayer(args, true);
}

void Effector::OnInteractableEndedNews(InteractableEvent::Args args) {
    if (IsPlayerNews(args)) OnSensedByPlayer(args, false);
}

bool Effector::IsPlayerNews(const InteractableEvent::Args& args) const {
    // The news is static and names its receiver, so each object must pick out the news meant for
    // itself.
    if (!args.Caller || args.Receiver.Get() != &Object()) return false;
    if (args.Caller->Object().Tag() != Tags::kPlayer) return false;
    const ::Character* character = args.Caller->Character();
    return character && character->IsPlayer;
}

void Effector::SetOutline(bool on) {
    if (outline) outline->SetEnabled(on);
}

void Effector::ShowPanelButton(InteractButtonType type, bool shown) {
    const Ref<UiInteractInput> panel = UiInteractInput::Instance;
    if (!panel) return;
    if (shown) {
        panel->ShowInteractButton(type, this);
    } else {
        panel->DiableInteractButton(type);
    }
}

// An empty result means the caller may not ride now, either because it has no Effectable or
// because it is attacking.
Ref<Effectable> Effector::UserOf(::SceneObject& caller) {
    const Ref<Effectable> user = caller.Get<Effectable>();
    if (!user) return {};
    // A seeker holding a hider in its arms finishes the catch first.
    const ::Character* character = user->character.Get();
    if (character && character->IsAttacking()) return {};
    return user;
}

bool Effector::BeginRide(::SceneObject& caller, bool cacheParent) {
    if (!CanInteract()) return false;
    // Checked apart from UserOf so that a missing component is logged, while a character busy
    // attacking is turned away quietly.
    if (!caller.Get<Effectable>()) {
        Log::Error("Effectable cannot be found");
        return false;
    }
    const Ref<Effectable> user = UserOf(caller);
    if (!user) return false;
    // The rider must be stored before the hint and start steps below, since both read
    // `effectable`.
    effectable = user;
    user->StartBlockMover(this);
    if (cacheParent) {
        const ::Character* character = CharacterOf(user);
        // Taken before boarding changes the parent; the hop off uses it to put the rider back
        // where it belonged.
        cacheOldParent = character ? character->Object().Parent() : Ref<::SceneObject>();
    }
    InteractTutorial();
    OnStartEffect();
    return true;
}

void Effector::MovePlayerIn(::SceneObject& target, Ref<::SceneObject> parent, const ::SceneObject& destination,
                            bool isLocal, int rotationMode, Callback<> completed) {
    SpawnFxSmoke(target);
    // The new parent must be set before a local jump, because the local target is measured from
    // it. For that jump `destination` has to be a direct child of `parent`.
    target.SetParent(parent, true);
    Tween jump = isLocal ? Tweens::LocalJump(target, destination.LocalPosition(), kMoveInHeight, 1, kMoveInSeconds)
                         : Tweens::Jump(target, destination.Position(), kMoveInHeight, 1, kMoveInSeconds);
    // Ends with this object too: a ride removed mid-jump calls nothing back.
    jump.SetEase(Ease::Linear).SetOwner(this).OnComplete(std::move(completed));
    // The pose is set at once, not at landing. Mode 2 stands the target upright and keeps its
    // heading, so (20, 90, 5) becomes (0, 90, 0); mode 1 lines it up with its parent; other values
    // leave the rotation alone.
    if (rotationMode == 2) {
        target.SetEuler({0, target.Euler().y, 0});
    } else if (rotationMode == 1) {
        target.SetLocalRotation(Quat(1, 0, 0, 0));
    }
}

void Effector::Board(::Character& rider) {
    if (const Ref<Animator> animator = rider.AliveAnimator()) animator->SetTrigger(BoardHashed);
}

void Effector::SpawnFxSmoke(const ::SceneObject& target) {
    if (!fxPrefab) return;
    ::SceneObject& puff = SimplePool::Spawn(fxPrefab, target.Position(), target.Rotation());
    // Spawn is given no scale, so it is applied to the puff afterwards.
    puff.SetLocalScale(fxScale);
}

void Effector::SetTag(const Ref<Effectable>& rider, bool toNewTag) {
    const ::Character* character = CharacterOf(rider);
    // Riders other than the player's character leave the tags as they are, both on the way in and
    // on the way out.
    if (!character || !character->IsPlayer) return;
    for (const Ref<Collider>& collider : colliderIgnoreCamera) {
        if (collider) collider->Object().SetTag(toNewTag ? hideInTag : defaultTag);
    }
}

void Effector::CheckToShowTutorial() {
    if (!tutorialObject) return;
    // Hidden first, so that a hint whose count has reached the limit stays off without a further
    // branch.
    tutorialObject->SetActive(false);
    if (isBeginTutorial) {
        // The first levels' hints say what to do: hide on the first, check on the second.
        if (const Ref<TutorialObject> hint = tutorialObject->Get<TutorialObject>()) hint->SetBeginTutorial();
        tutorialObject->SetActive(true);
        return;
    }
    const int count = KeyValueStore::Current().GetInt(TutorialKeyName(tutorialKey), 0);
    // With a limit of 3, stored counts 0, 1 and 2 show the hint and 3 leaves it hidden.
    if (count < numberDisableTutorial) tutorialObject->SetActive(true);
}

// Hides the hint once the player's character uses the object and counts that use toward retiring
// it. It relies on BeginRide having set `effectable`.
void Effector::InteractTutorial() {
    const ::Character* character = CharacterOf(effectable);
    if (!tutorialObject || !character || !character->IsPlayer) return;
    // Hints of this kind are shown whatever the count, so using the object does not touch the
    // stored number.
    if (isBeginTutorial) {
        tutorialObject->SetActive(false);
        return;
    }
    const std::string key = TutorialKeyName(tutorialKey);
    const int count = KeyValueStore::Current().GetInt(key, 0);
    // A use counts only while its hint is on view.
    if (!tutorialObject->IsActiveInHierarchy()) return;
    KeyValueStore::Current().SetInt(key, count + 1);
    tutorialObject->SetActive(false);
}

void Effector::EndMoverNClearEffectable() {
    if (!effectable) return;
    // A dead rider is not unblocked by LetGo, but the reference is still cleared below so the
    // object does not hold on to it.
    LetGo(*effectable);
    effectable = {};
}

// Leaves `effectable` alone, so a rider who has since boarded keeps its place.
void Effector::EndMoverNClearEffectable(Ref<Effectable> rider) {
    if (rider) LetGo(*rider);
}

void Effector::LetGo(Effectable& rider) {
    ::Character* character = rider.character.Get();
    // One who died on the way stays dead: no capsule, agent or name comes back to it.
    if (!character || !character->IsAlive()) return;
    rider.EndBlockMover();
    if (const Ref<Animator> animator = character->AliveAnimator()) animator->SetTrigger(ForceSitHashed);
}

::Character* Effector::CharacterOf(const Ref<Effectable>& rider) {
    return rider ? rider->character.Get() : nullptr;
}

AudioClipPtr Effector::ClipForRider(const std::vector<AudioClipPtr>& clips) const {
    const ::Character* character = CharacterOf(effectable);
    if (clips.empty() || !character || !character->IsPlayer) return {};
    // The first clip is for hiders and the second for other roles. A list with one clip is
    // therefore silent for a seeker.
    const size_t index = HasRole(character->Role(), Role::Hider) ? 0 : 1;
    return index < clips.size() ? clips[index] : AudioClipPtr{};
}

// The member pointer names which clip list to read, and the list is returned by value. It is empty
// for riders other than the player's character, which makes the play calls do nothing.
std::vector<AudioClipPtr> Effector::RideClips(std::vector<AudioClipPtr> SoundData::*set) const {
    const ::Character* character = CharacterOf(effectable);
    if (!character || !character->IsPlayer) return {};
    const Ref<SoundData> data = SoundData::Instance();
    return data ? (*data).*set : std::vector<AudioClipPtr>{};
}

void Effector::PlaySoundFx(const std::vector<AudioClipPtr>& clips) {
    const AudioClipPtr clip = ClipForRider(clips);
    if (!clip) return;
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlayFxSound(clip);
}

void Effector::PlaySoundBgFx(const std::vector<AudioClipPtr>& clips, bool loop) {
    const AudioClipPtr clip = ClipForRider(clips);
    if (!clip) return;
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlayBgfxSound(clip, loop);
}

void Effector::StopSoundBgFx() {
    const ::Character* character = CharacterOf(effectable);
    // A ride ending for another character must not cut off the background effect the player is
    // hearing.
    if (!character || !character->IsPlayer) return;
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->StopBgfxSound();
}
