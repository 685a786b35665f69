#include "gameplay/world/rides/FerrisBox.h"

#include "core/sound/SoundData.h"
#include "engine/animation/Animator.h"
#include "gameplay/characters/Character.h"
#include "gameplay/world/rides/Ferris.h"

bool FerrisBox::CanInteract() const {
    return ferris && !ferris->IsGoing();
}

bool FerrisBox::Interact(::SceneObject& caller) {
    // The wheel stands again as its rider hops off, and the ride's button comes back for the gondolas round the
    // rider: seated again in the air, the rider was let go on the ground with the wheel turning empty, and pulled
    // back to the exit from wherever it had gone once the wheel stopped.
    if (ferris) {
        for (const Ref<FerrisBox>& gondola : ferris->ferrisBoxes) {
            if (gondola && gondola->effectable) return false;
        }
    }
    return BeginRide(caller, true);
}

void FerrisBox::OnStartEffect() {
    ::Character* rider = CharacterOf(effectable);
    if (!rider) return;
    if (ferris) ferris->SetIsGoing(true);
    SetTag(effectable, true);
    if (rider->IsPlayer) ShowPanelButton(InteractButtonType::Ferris, false);
    if (sitPos) MovePlayerIn(rider->Object(), &Object(), *sitPos, true, 1, {this, &FerrisBox::Seated});
}

// The gondola's rider hops in standing and lands in its seat, where "ForceSit" sits it down: taken as the hop began,
// the seat would be left for the landing and sat in again.
void FerrisBox::Seated() {
    if (::Character* rider = CharacterOf(effectable)) {
        if (const Ref<Animator> animator = rider->AliveAnimator()) animator->SetTrigger(ForceSitHashed);
    }
    if (ferris) ferris->StartRotate(this);
    PlaySoundFx(RideClips(&SoundData::AudioFerrisStart));
    PlaySoundBgFx(RideClips(&SoundData::AudioFerris), true);
}

void FerrisBox::OnEndEffect() {
    StopSoundBgFx();
    ::Character* rider = CharacterOf(effectable);
    if (!rider) return;
    CheckToShowTutorial();
    if (outPos1) {
        MovePlayerIn(rider->Object(), cacheOldParent, *outPos1, false, 0,
                     {this, [this] { EndMoverNClearEffectable(); }});
    }
    if (isOnTrigger) ShowPanelButton(InteractButtonType::Ferris, true);
}

void FerrisBox::EndMoverNClearEffectable() {
    PlaySoundBgFx(RideClips(&SoundData::AudioFerrisEnd), false);
    SetTag(effectable, false);
    Effector::EndMoverNClearEffectable();
    FinishedInteraction().Raise(this);
}

void FerrisBox::OnSensedByPlayer(const InteractableEvent::Args& /*args*/, bool usable) {
    if (usable && !CanInteract()) return;
    SetOutline(usable);
    isOnTrigger = usable;
    ShowPanelButton(InteractButtonType::Ferris, usable);
}
