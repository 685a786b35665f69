/*
 * Runs a box that characters open, close and hide in. Interact notes the caller and branches on
 * its role: a hider jumps in, the box closes over it and Countdown runs, while a seeker just
 * toggles the lids. Every opening goes through OpenBox, which first pushes out whoever is inside,
 * so a timeout, a seeker and a hider leaving by itself share one way out. Two references must be
 * kept apart: effectable is the latest caller, effectableInside the one hiding. The flags for
 * moving lids and for a jump under way keep new callers off until the box has settled.
 */
#include "gameplay/world/boxes/HideBox.h"

#include "core/progress/PlayerDataManager.h"
#include "core/sound/SoundData.h"
#include "core/sound/SoundManager.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "gameplay/characters/Character.h"
#include "gameplay/disguise/Effectable.h"
#include "gameplay/panel/UiInteractInput.h"
#include "gameplay/sensors/Shadow.h"
#include "gameplay/world/usable/Interactor.h"

namespace {

/// The tutorial hints of the hide box count up to this displayed level.
constexpr int kLastTutorialLevel = 2;

}  // namespace

void HideBox::OnCreated() {
    currentState = HideBoxState::Close;
    SubscribeSensorNews();
}

bool HideBox::Interact(::SceneObject& caller) {
    if (!CanInteract()) return false;
    const Ref<Effectable> user = UserOf(caller);
    ::Character* character = CharacterOf(user);
    if (!character) return false;
    effectable = user;
    // Overwritten by each accepted caller. For a hider already inside, this is the box itself,
    // which is why HiderInteract keeps its own copy on entry.
    oldParentCache = character->Object().Parent();
    if (HasRole(character->Role(), Role::Hider)) {
        HiderInteract(user);
    } else if (HasRole(character->Role(), Role::Seeker)) {
        SeekerInteract();
    }
    // The button goes away while the box is busy; OpenEnded or CloseEnded brings it back through
    // UpdatePlayerButton when a lid or panel has stopped.
    if (character->IsPlayer && UiInteractInput::Instance) UiInteractInput::Instance->DisableHideButton();
    const Ref<PlayerDataManager> data = PlayerDataManager::Instance;
    if (data && data->GetDataLevel().displayLevel <= kLastTutorialLevel) InteractTutorial();
    return true;
}

void HideBox::HiderInteract(Ref<Effectable> user) {
    if (isActionOpenOrClose) return;
    float delay = 0;
    if (currentState == HideBoxState::Close) {
        if (effectableInside == user) {
            // The one inside asked to get out.
            OpenBox();
            return;
        }
        // Opening has to come before effectableInside is set below: OpenBox pushes out whoever
        // that field names, so the old occupant leaves and the newcomer is not thrown out with it.
        OpenBox();
        delay = kOpenWait;
    }
    ::Character& character = *user->character;
    effectableInside = user;
    parentOfInside_ = oldParentCache;
    user->StartBlockMover(this);
    SetShadow(&character, false);
    SpawnFxSmoke(character.Object());
    SetTag(user, true);
    // Parented before the jump, because LocalJump aims at the seat's position in the box's own
    // space. The world position is kept, so the hider does not snap on the change.
    character.Object().SetParent(&Object(), true);
    jumpingIn_ = true;
    const Vec3 seat = sitPos ? sitPos->LocalPosition() : Vec3();
    Tweens::LocalJump(character.Object(), seat, kJumpHeight, 1, kJumpSeconds)
        .SetDelay(delay)
        .SetOwner(this)
        .OnComplete({this, &HideBox::JumpedIn})
        // Should the hider go before it lands, the box is free again all the same.
        .OnKill({this, [this] { jumpingIn_ = false; }});
}

// Runs when the hider lands. From a closed box that is 0.25 s of waiting plus 0.25 s of jumping,
// the same 0.5 s the lids take to open. An earlier countdown is stopped before the new one starts,
// so two never run on timerInBox together.
void HideBox::JumpedIn() {
    jumpingIn_ = false;
    CloseBox();
    ForceStopCountdown();
    timerCoroutine = StartSequence(Countdown());
}

// The seeker's part is finished as soon as the lids are told to move, so the signal does not wait
// for them. CanInteract has already ruled out a moving lid, so currentState is settled here.
void HideBox::SeekerInteract() {
    if (currentState == HideBoxState::Open) {
        CloseBox();
        FinishedInteraction().Raise(this);
    } else {
        FinishedInteraction().Raise(this);
        OpenBox();
    }
}

// Sets the busy flag, empties the box and starts each part that exists. Each tween reports to
// OpenEnded, so a box with two lids calls it twice; that does no harm, as it sets the same state
// again. The second lid makes no sound of its own, so a pair of lids plays one clip.
void HideBox::OpenBox() {
    isActionOpenOrClose = true;
    CheckAndPushHiderOut();
    bool moving = false;
    if (boxLid1) {
        PlayBoxSound(0);
        // An earlier turn of this lid may still be running when the box reverses; without the
        // kill, two tweens would drive the same angles.
        Tweens::Kill(*boxLid1);
        Tweens::LocalRotate(*boxLid1, boxLid1Rotate, kMotionSeconds).OnComplete({this, &HideBox::OpenEnded});
        moving = true;
    }
    if (boxLid2) {
        Tweens::Kill(*boxLid2);
        Tweens::LocalRotate(*boxLid2, boxLid2Rotate, kMotionSeconds).OnComplete({this, &HideBox::OpenEnded});
        moving = true;
    }
    if (boxSlide1) {
        PlayBoxSound(0);
        Tweens::Kill(*boxSlide1);
        Tweens::LocalMove(*boxSlide1, boxSlide1Origin + boxSlide1Distance, kMotionSeconds)
            .OnComplete({this, &HideBox::OpenEnded});
        moving = true;
    }
    // A box with nothing to move is open at once, rather than busy for ever.
    if (!moving) OpenEnded();
}

// The mirror of OpenBox, except that it leaves the occupant alone: JumpedIn relies on that to shut
// the hider in.
void HideBox::CloseBox() {
    isActionOpenOrClose = true;
    bool moving = false;
    if (boxLid1) {
        PlayBoxSound(1);
        Tweens::Kill(*boxLid1);
        Tweens::LocalRotate(*boxLid1, Vec3(0), kMotionSeconds).OnComplete({this, &HideBox::CloseEnded});
        moving = true;
    }
    if (boxLid2) {
        Tweens::Kill(*boxLid2);
        Tweens::LocalRotate(*boxLid2, Vec3(0), kMotionSeconds).OnComplete({this, &HideBox::CloseEnded});
        moving = true;
    }
    if (boxSlide1) {
        PlayBoxSound(1);
        Tweens::Kill(*boxSlide1);
        Tweens::LocalMove(*boxSlide1, boxSlide1Origin, kMotionSeconds).OnComplete({this, &HideBox::CloseEnded});
        moving = true;
    }
    if (!moving) CloseEnded();
}

void HideBox::OpenEnded() {
    currentState = HideBoxState::Open;
    isActionOpenOrClose = false;
    UpdatePlayerButton(CharacterOf(effectable));
}

void HideBox::CloseEnded() {
    currentState = HideBoxState::Close;
    isActionOpenOrClose = false;
    if (effectable) UpdatePlayerButton(CharacterOf(effectable));
}

bool HideBox::UserInside() const {
    const ::Character* character = CharacterOf(effectableInside);
    return character && character->IsPlayer;
}

// Shows nothing unless the character is the user's and its sensor still reports this box, so lids
// moved by others, or after the user has walked off, leave the panel untouched.
void HideBox::UpdatePlayerButton(const ::Character* character) {
    const Ref<UiInteractInput> panel = UiInteractInput::Instance;
    if (!character || !character->IsPlayer || !isOnTrigger || !panel) return;
    const int state = PlayerButtonState(*character);
    if (state < 0) {
        panel->DisableHideButton();
        return;
    }
    panel->ShowHideButton(state, this);
}

void HideBox::CheckAndPushHiderOut() {
    if (!effectableInside) return;
    const Ref<Effectable> hider = effectableInside;
    // Must come before effectableInside is emptied: the countdown alert is taken down only while
    // UserInside still finds the user there.
    ForceStopCountdown();
    // Emptied at once rather than on landing, so the box can take the next hider while this one is
    // still in the air. The landing callback therefore holds its own reference to the hider.
    effectableInside = {};
    ::Character* character = CharacterOf(hider);
    if (!character) return;
    SpawnFxSmoke(character->Object());
    character->Object().SetParent(std::exchange(parentOfInside_, {}), true);
    const Vec3 exit = outPos ? outPos->Position() : Object().Position();
    Tweens::Jump(character->Object(), exit, kJumpHeight, 1, kJumpSeconds)
        .SetDelay(kPushOutWait)
        .SetOwner(this)
        .OnComplete({this, [this, hider] {
                         SetShadow(CharacterOf(hider), true);
                         SetTag(hider, false);
                         EndMoverNClearEffectable(hider);
                         FinishedInteraction().Raise(this);
                     }});
}

// Counts down frame by frame and then opens the box, which pushes the hider out. UserInside is
// asked again on each frame, so the alert follows the current occupant.
Sequence HideBox::Countdown() {
    if (UserInside() && UiInteractInput::Instance) UiInteractInput::Instance->StartAlertTimeHide(1, this);
    timerInBox = maxTimeInBox;
    // The time is subtracted after the test, so the last update can pass a value below zero: 0.01
    // s left and a 0.02 s frame give -0.01. A limit of 0 still waits one frame.
    while (timerInBox >= 0) {
        co_await NextFrame();
        timerInBox -= Time::Delta();
        if (UserInside() && UiInteractInput::Instance) {
            UiInteractInput::Instance->UpdateAlertTimeHide(timerInBox, maxTimeInBox);
        }
    }
    if (UserInside() && UiInteractInput::Instance) UiInteractInput::Instance->StopAlertTimeHide();
    OpenBox();
}

void HideBox::ForceStopCountdown() {
    timerCoroutine.Stop();
    if (UserInside() && UiInteractInput::Instance) UiInteractInput::Instance->StopAlertTimeHide();
}

int HideBox::PlayerButtonState(const ::Character& character) const {
    if (HasRole(character.Role(), Role::Hider)) {
        // The occupant is compared with the latest caller, not with the character passed in. The
        // first test matters because two empty references would otherwise match and give 3 for an
        // empty box.
        return effectableInside && effectableInside == effectable ? 3 : 2;
    }
    if (HasRole(character.Role(), Role::Seeker)) return currentState == HideBoxState::Close ? 0 : 1;
    return -1;
}

void HideBox::OnSensedByPlayer(const InteractableEvent::Args& args, bool usable) {
    SetOutline(usable);
    // Set before UpdatePlayerButton, which returns early while this is false.
    isOnTrigger = usable;
    if (usable) {
        UpdatePlayerButton(args.Caller ? args.Caller->Character() : nullptr);
    } else if (UiInteractInput::Instance) {
        UiInteractInput::Instance->DisableHideButtonIfIsCurrentInteracter(this);
    }
}

void HideBox::PlayBoxSound(size_t hiderClip) {
    const ::Character* character = CharacterOf(effectable);
    if (!character || !character->IsPlayer) return;
    const Ref<SoundData> data = SoundData::Instance();
    if (!data) return;
    // Clips 0 and 1 are a hider's open and close, 2 and 3 a seeker's: a seeker closing the box
    // passes 1 and gets 3.
    const size_t index = HasRole(character->Role(), Role::Hider) ? hiderClip : hiderClip + 2;
    if (index >= data->AudioHideBox.size() || !data->AudioHideBox[index]) return;
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlayFxSound(data->AudioHideBox[index]);
}

// Accepts null, since a pushed-out hider may have lost its character by the time it lands.
void HideBox::SetShadow(::Character* character, bool shown) {
    if (!character || !character->shadow || !character->shadow->spriteRenderer) return;
    character->shadow->spriteRenderer->SetActive(shown);
}
