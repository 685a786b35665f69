/*
 * Runs one ride on the sled. OnStartEffect closes the slide and boards the rider, the end of that
 * hop starts Depart, and the end of the drive calls OnEndEffect. That puts the sled back and
 * reopens the slide while the rider is still hopping off; EndMoverNClearEffectable follows when
 * the hop lands.
 */
#include "gameplay/world/rides/Slide.h"

#include "core/sound/SoundData.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorHash.h"
#include "engine/tween/Tweens.h"
#include "gameplay/characters/Character.h"

namespace {

const int kSlideHashed = AnimatorHash("Slide");

}  // namespace

void Slide::OnCreated() {
    TrackRide::OnCreated();
    if (!train) return;
    startPos = train->Position();
    startEulerAngle = train->Euler();
}

void Slide::OnStartEffect() {
    if (!effectable) return;
    isGoing = true;
    BoardRider(false, {this, &Slide::Depart});
}

void Slide::Depart() {
    if (::Character* rider = CharacterOf(effectable)) {
        if (const Ref<Animator> animator = rider->AliveAnimator()) animator->SetTrigger(kSlideHashed);
    }
    PlaySoundFx(RideClips(&SoundData::AudioSlideStart));
    PlaySoundBgFx(RideClips(&SoundData::AudioSlide), true);
    Drive(listPos, {this, &Slide::OnEndEffect});
}

void Slide::OnEndEffect() {
    StopSoundBgFx();
    CheckToShowTutorial();
    // The rider is a child of the sled, so it must be reparented before the sled jumps back, or it
    // would be carried to the top.
    DropRider();
    if (train) {
        Tweens::Kill(*train);
        train->SetPosition(startPos);
        train->SetEuler(startEulerAngle);
    }
    isGoing = false;
}

void Slide::EndMoverNClearEffectable() {
    // Needs `effectable` to choose a clip, so it comes before the base call that clears it.
    PlaySoundBgFx(RideClips(&SoundData::AudioSlideEnd), false);
    Effector::EndMoverNClearEffectable();
    FinishedInteraction().Raise(this);
}
