#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "gameplay/map/IInteractable.h"
#include "gameplay/panel/InteractButtonType.h"
#include "gameplay/world/usable/InteractableEvent.h"

class Character;
class Collider;
class Effectable;
class Outline;
class SoundData;

/// The usable objects that take over their user's movement: hide boxes, rides and the trap adapter. It holds
/// what they share: the jump in and out, the smoke puff, the camera tags, the end of a use, the rider sounds and
/// the ride hints that stop showing after a few guided uses.
class Effector : public Component, public IInteractable {
public:
    /// Names the stored hint counter.
    enum class TutorialKey { TRAIN, SLIDE, FERRIS, TRAMPOLINE };

    /// Highlights the object while the user may use it.
    Ref<::Outline> outline;
    /// Puffed from the pool where a rider jumps in or out; none for no puff.
    Template fxPrefab;
    /// The object's colliders that the gameplay camera looks through while the user is inside.
    std::vector<Ref<Collider>> colliderIgnoreCamera;
    float fxScale = 10;
    inline static const std::string hideInTag = "IgnoreCameraCollider";
    inline static const std::string defaultTag = "Untagged";
    static const int ForceSitHashed;
    static const int BoardHashed;
    /// The current rider; for a hide box, its last user.
    Ref<::Effectable> effectable;
    /// The hint over the object.
    Ref<::SceneObject> tutorialObject;
    TutorialKey tutorialKey = TutorialKey::TRAIN;
    /// The hint shows while its counter is below this.
    int32_t numberDisableTutorial = 3;
    /// A hint of the first levels: it always shows and is never counted.
    bool isBeginTutorial = false;

    /// The key of a hint counter in the store.
    static std::string TutorialKeyName(TutorialKey key);

    /// The shared jump of a rider into or out of an object. Rotation mode 2 keeps only the rider's yaw, 1 zeroes
    /// its local rotation, anything else leaves it.
    void MovePlayerIn(::SceneObject& target, Ref<::SceneObject> parent, const ::SceneObject& destination, bool isLocal,
                      int rotationMode, Callback<> completed);
    void SpawnFxSmoke(const ::SceneObject& target);
    /// The rider takes its seat's pose as it hops onto it, rather than hopping on standing.
    static void Board(::Character& rider);
    /// Tags the listed colliders for the camera, for the user's character only.
    void SetTag(const Ref<::Effectable>& rider, bool toNewTag);
    void CheckToShowTutorial();
    void InteractTutorial();

    ::SceneObject& SceneObject() override { return Object(); }

protected:
    /// The use begins, after the rider is locked.
    virtual void OnStartEffect() = 0;
    /// The ride is over: brings the rider out.
    virtual void OnEndEffect() = 0;
    void OnCreated() override {}
    void OnStarted() override;

public:
    /// Ends the current use: the rider is let go, and `effectable` cleared.
    virtual void EndMoverNClearEffectable();
    /// Lets the given rider go, leaving `effectable` as it is.
    virtual void EndMoverNClearEffectable(Ref<::Effectable> rider);
    virtual void PlaySoundBgFx(const std::vector<AudioClipPtr>& clips, bool loop);
    virtual void StopSoundBgFx();
    virtual void PlaySoundFx(const std::vector<AudioClipPtr>& clips);

protected:
    /// The caller's `Effectable`, when it may use an object now: a seeker in the middle of a catch may not.
    static Ref<::Effectable> UserOf(::SceneObject& caller);
    /// The boarding of the train, the slide, the trampoline and a gondola: true when the ride started.
    bool BeginRide(::SceneObject& caller, bool cacheParent);
    /// Whether sensor news is about this object and the user's own character.
    bool IsPlayerNews(const InteractableEvent::Args& args) const;
    void SetOutline(bool on);
    /// Shows or withdraws this object's button on the action panel.
    void ShowPanelButton(InteractButtonType type, bool shown);
    void SubscribeSensorNews();
    virtual void OnSensedByPlayer(const InteractableEvent::Args& /*args*/, bool /*usable*/) {}
    /// The clip of a set for the current rider: the first for a hider, the second otherwise.
    AudioClipPtr ClipForRider(const std::vector<AudioClipPtr>& clips) const;
    /// A ride set of the sound table, looked up only when the user rides: AI riders make no sound.
    std::vector<AudioClipPtr> RideClips(std::vector<AudioClipPtr> SoundData::*set) const;
    static ::Character* CharacterOf(const Ref<::Effectable>& rider);
    static void LetGo(::Effectable& rider);

    /// The rider's parent before the ride.
    Ref<::SceneObject> cacheOldParent;

private:
    void OnInteractableNews(InteractableEvent::Args args);
    void OnInteractableEndedNews(InteractableEvent::Args args);
};
