#pragma once

#include "gameplay/world/usable/Effector.h"

/// Whether a hide box's lids stand closed or open.
enum class HideBoxState { Close, Open };

/// A chest, basket or cupboard that one hider at a time climbs into. Inside it cannot be caught, for 10 s; then
/// the box opens by itself and pushes it out. A seeker's use opens the box, pushing out whoever hides there, or
/// closes it again; a hider's use of an occupied box takes the place of the one inside.
class HideBox : public Effector {
public:
    /// The seat, a direct child of the box: a hider jumps to its local position.
    Ref<::SceneObject> sitPos;
    /// Where a pushed-out hider lands, on the walkable mesh.
    Ref<::SceneObject> outPos;
    Ref<::SceneObject> boxLid1;
    /// Local angles of the first lid when open, degrees; closed is (0, 0, 0).
    Vec3 boxLid1Rotate{};
    Ref<::SceneObject> boxLid2;
    Vec3 boxLid2Rotate{};
    /// A sliding panel.
    Ref<::SceneObject> boxSlide1;
    /// Local position of the panel when closed.
    Vec3 boxSlide1Origin{};
    /// Added to the origin when open.
    Vec3 boxSlide1Distance{};
    HideBoxState currentState = HideBoxState::Close;
    /// Seconds a hider may stay inside.
    float maxTimeInBox = 10;
    /// Seconds left for the hider inside.
    float timerInBox = 0;
    SequenceHandle timerCoroutine;
    /// The parent of the most recent caller's character.
    Ref<::SceneObject> oldParentCache;
    /// A lid or panel is moving.
    bool isActionOpenOrClose = false;
    /// The user's sensor reports this box as usable.
    bool isOnTrigger = false;
    Signal<Ref<IInteractable>> finishedInteraction;

    /// Seconds for a lid or panel to open or close.
    static constexpr float kMotionSeconds = 0.5f;
    /// A hider waits this long for the lids of a closed box before it jumps in.
    static constexpr float kOpenWait = 0.25f;
    static constexpr float kJumpSeconds = 0.25f;
    static constexpr float kJumpHeight = 1;
    /// A pushed-out hider waits this long before it jumps out.
    static constexpr float kPushOutWait = 0.25f;

    Ref<::Effectable> EffectableInside() const { return effectableInside; }
    bool IsHidebox() const override { return true; }
    /// Free while no lid moves and no hider is on its way in.
    bool CanInteract() const override { return !isActionOpenOrClose && !jumpingIn_; }
    bool Interact(::SceneObject& caller) override;
    Signal<Ref<IInteractable>>& FinishedInteraction() override { return finishedInteraction; }
    /// The hider inside stays, with no time limit, until someone opens the box.
    void ForceStopCountdown();
    /// The hide button the user's character should see: 0 "Open", 1 "Close", 2 "Hide in", 3 "Push out", or -1
    /// for none.
    int PlayerButtonState(const ::Character& character) const;

protected:
    void OnCreated() override;
    void OnStartEffect() override {}
    void OnEndEffect() override {}
    void OnSensedByPlayer(const InteractableEvent::Args& args, bool usable) override;

private:
    void HiderInteract(Ref<::Effectable> user);
    void SeekerInteract();
    void OpenBox();
    void CloseBox();
    void OpenEnded();
    void CloseEnded();
    void CheckAndPushHiderOut();
    void JumpedIn();
    /// The hide button for the user's character while its sensor reports this box.
    void UpdatePlayerButton(const ::Character* character);
    /// The hider inside is the user's character.
    bool UserInside() const;
    Sequence Countdown();
    /// Plays clip `hiderClip` of the box's set for a hider, the one two further on for a seeker.
    void PlayBoxSound(size_t hiderClip);
    static void SetShadow(::Character* character, bool shown);

    Ref<::Effectable> effectableInside;
    /// Where the hider inside came from, and goes back to: not the box, even when it pushes itself out.
    Ref<::SceneObject> parentOfInside_;
    /// The box is busy until the hider coming in has landed.
    bool jumpingIn_ = false;
};
