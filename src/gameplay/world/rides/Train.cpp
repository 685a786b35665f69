/*
 * Takes a rider out along the track, then brings the empty carriage home. Boarding, Depart and
 * OnEndEffect follow one another as tween callbacks; OnEndEffect drops the rider and, after a
 * wait, drives the reverse path to Returned. `isGoing` stays true through the return trip, which
 * keeps new riders off a moving carriage.
 */
#include "gameplay/world/rides/Train.h"

#include <algorithm>

#include "core/sound/SoundData.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorHash.h"
#include "engine/tween/Tweens.h"
#include "gameplay/characters/Character.h"

namespace {

const int kTrainHashed = AnimatorHash("Train");

}  // namespace

void Train::GetWayPoints() {
    TrackRide::GetWayPoints();
    // Waypoints A, B, C become C, B, A, and the ride object's own position is then added as the
    // last stop.
    listPosReverse.assign(listPos.rbegin(), listPos.rend());
    listPosReverse.push_back(Object().Position());
}

void Train::OnStartEffect() {
    if (!effectable) return;
    isGoing = true;
    BoardRider(true, {this, &Train::Depart});
}

void Train::Depart() {
    if (::Character* rider = CharacterOf(effectable)) {
        if (const Ref<Animator> animator = rider->AliveAnimator()) animator->SetTrigger(kTrainHashed);
    }
    PlaySoundFx(RideClips(&SoundData::AudioTrainStart));
    PlaySoundBgFx(RideClips(&SoundData::AudioTrain), true);
    Drive(listPos, {this, &Train::OnEndEffect});
}

void Train::OnEndEffect() {
    StopSoundBgFx();
    if (!effectable) return;
    CheckToShowTutorial();
    DropRider();
    SetLevel();
    Tweens::Delay(this, kReturnWait).OnComplete({this, [this] { Drive(listPosReverse, {this, &Train::Returned}); }});
}

void Train::SetLevel() {
    if (train) Tweens::Rotate(*train, {0, train->Euler().y, 0}, kLevelSeconds).SetOwner(this);
}

void Train::Returned() {
    // With no carriage there is no levelling tween to wait for, so the ride reopens at once.
    if (!train) {
        isGoing = false;
        return;
    }
    Tweens::Rotate(*train, {0, train->Euler().y, 0}, kLevelSeconds).SetOwner(this).OnComplete({this, [this] {
                                                                                                   isGoing = false;
                                                                                               }});
}

void Train::EndMoverNClearEffectable() {
    // The clip and the tag both look up the rider through `effectable`, so they must come before
    // the base call that empties it.
    PlaySoundBgFx(RideClips(&SoundData::AudioTrainEnd), false);
    SetTag(effectable, false);
    Effector::EndMoverNClearEffectable();
    FinishedInteraction().Raise(this);
}
