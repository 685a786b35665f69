/*
 * Swaps a character's body model for a random prop and back. Both ways in pass through PutOnProp
 * and both ways out through TransformToModel, so that weapons, puff, flag and signal change
 * together. A timed disguise adds a sequence that reports the time left to the action panel and
 * finally calls TransformToModel itself.
 */
#include "gameplay/disguise/Transformation.h"

#include "combat/characters/Player.h"
#include "core/cosmetics/PrefabStorage.h"
#include "core/flow/GameManager.h"
#include "engine/render/Outline.h"
#include "engine/time/Time.h"
#include "gameplay/characters/Character.h"
#include "gameplay/panel/ButtonTransform.h"
#include "gameplay/panel/UiInteractInput.h"
#include "services/utilities/SimplePool.h"

void Transformation::OnCreated() {
    // With no body model to hide, the component starts out counted as disguised, and both
    // TransformToObject calls return at once while that flag stands.
    isTransformed_ = !originalModel;
}

void Transformation::OnStarted() {
    if (!character) character = Object().GetInParents<::Character>();
}

void Transformation::TransformToObject() {
    if (!canTransform_ || isTransformed_) return;
    PutOnProp(true);
}

void Transformation::TransformToObject(float seconds) {
    if (isTransformed_) return;
    PutOnProp(false);
    // Stopped before the handle is overwritten, because afterwards an earlier countdown could no
    // longer be reached through it.
    countdown_.Stop();
    hasCountdown_ = true;
    countdown_ = StartSequence(Countdown(seconds));
}

void Transformation::ArmPlayer(bool armed) {
    const Ref<Player> player = Ref<::Character>(character).As<Player>();
    // Characters that are not a Player pass through here unchanged.
    if (!player) return;
    player->SetCanShoot(armed);
    player->SetIsTransform(!armed);
    player->SetCanRoll(armed);
}

void Transformation::PutOnProp(bool outlineInSeek) {
    // A prop cannot shoot or roll.
    ArmPlayer(false);
    ::PrefabStorage* storage = prefabStorage ? prefabStorage : ::PrefabStorage::Instance();
    // Without a storage or a pick no prop is spawned, but the change of state and the signal below
    // still happen, so listeners must be ready for an empty TransformedObject().
    const Template* prop = storage ? ::PrefabStorage::RandomOf(storage->TransformationObject) : nullptr;
    ShowPuff();
    if (prop && originalModel) {
        // The prop becomes a sibling of the body, not its child, since the body is switched off
        // below and would hide it as well.
        SceneObject& shown = prop->Spawn(originalModel->Position(), originalModel->Rotation(), originalModel->Parent());
        if (outlineInSeek && GameManager::Instance && GameManager::Instance->CurrentGameMode() == GameMode::SEEK) {
            if (const Ref<Outline> outline = shown.GetInChildren<Outline>(Search::IncludeInactive)) {
                outline->SetEnabled(true);
            }
        }
        transformedObject_ = &shown;
    }
    if (originalModel) originalModel->SetActive(false);
    isTransformed_ = true;
    // Raised last, so that listeners already read the new state from IsTransformed().
    Transformed.Raise(this);
}

void Transformation::TransformToModel() {
    if (!isTransformed_) return;
    ArmPlayer(true);
    if (originalModel) originalModel->SetActive(true);
    ShowPuff();
    if (transformedObject_) transformedObject_->Destroy();
    transformedObject_ = {};
    isTransformed_ = false;
    Transformed.Raise(this);
    const Ref<UiInteractInput> panel = UiInteractInput::Instance;
    const bool user = character && character->IsPlayer;
    // Asks whether a timed disguise was ever started, not whether this one is timed. The countdown
    // also arrives here when it runs out, and then stops its own handle.
    if (hasCountdown_) {
        countdown_.Stop();
        if (user && panel) panel->StopAlertTimeHide();
    } else if (user && panel) {
        panel->StopCountdownAlertIfIsHideBox();
    }
}

void Transformation::Transform() {
    if (isTransformed_) {
        TransformToModel();
    } else {
        TransformToObject();
    }
}

void Transformation::ShowPuff() {
    if (!fx) return;
    // Falls back to this object's own place when no `fxPos` is wired.
    const SceneObject& at = fxPos ? *fxPos : Object();
    SimplePool::Spawn(fx, at.Position(), at.Rotation());
}

Sequence Transformation::Countdown(float seconds) {
    float timer = 0;
    if (UiInteractInput::Instance) UiInteractInput::Instance->StartAlertTimeHide(1, {});
    // Frame times are summed, so the end falls on the first frame at or past the limit. With 1 s
    // and frames of 0.3 s that is the fourth frame, at 1.2 s, and the last update receives -0.2.
    // For zero or less the loop is skipped.
    while (timer < seconds) {
        co_await NextFrame();
        timer += Time::Delta();
        // Looked up afresh after each wait, as the panel may have changed in the meantime.
        if (UiInteractInput::Instance) UiInteractInput::Instance->UpdateAlertTimeHide(seconds - timer, seconds);
    }
    TransformToModel();
    if (UiInteractInput::Instance && UiInteractInput::Instance->transformBtn) {
        UiInteractInput::Instance->transformBtn->OnEndTransform();
    }
}
