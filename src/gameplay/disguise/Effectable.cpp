/*
 * Puts a character into the held state of rides and hide boxes and takes it out again.
 * StartBlockMover and EndBlockMover mirror each other, so whatever one switches off the other has
 * to switch on. The hide pair changes mortality alone. Without a character every call does
 * nothing.
 */
#include "gameplay/disguise/Effectable.h"

#include "combat/characters/Player.h"
#include "core/joysticks/CanvasController.h"
#include "gameplay/characters/Character.h"
#include "gameplay/disguise/Transformation.h"

using Quenda::Crandle::CanvasController;

void Effectable::OnCreated() {
    if (!character) character = Object().GetInParents<::Character>();
}

void Effectable::StartBlockMover(Ref<::Effector> /*effector*/) {
    if (!character) return;
    if (HasRole(character->Role(), Role::Hider) && character->Transformation) {
        // Has to come before shooting and rolling are switched off below: taking off a disguise
        // gives both back to a Player and would undo the block.
        character->Transformation->TransformToModel();
    }
    if (character->IsPlayer) {
        if (const Ref<CanvasController> controls = CanvasController::Instance()) {
            controls->SetBlockInputWhenInteract(true);
        }
        // The cast may come out empty; the input block above then still applies.
        if (const Ref<Player> player = Ref<::Character>(character).As<Player>()) {
            player->SetCanShoot(false);
            player->SetCanRoll(false);
        }
    }
    character->BeginReTransform();
    character->SetCanDie(false);
    character->ActiveName(false);
}

void Effectable::EndBlockMover() {
    if (!character) return;
    if (character->IsPlayer) {
        if (const Ref<CanvasController> controls = CanvasController::Instance()) {
            controls->SetBlockInputWhenInteract(false);
        }
        if (const Ref<Player> player = Ref<::Character>(character).As<Player>()) {
            // Both are switched on outright; what they were before the hold is not remembered.
            player->SetCanShoot(true);
            player->SetCanRoll(true);
        }
    }
    // Re-seats the agent where the ride left the character.
    character->SetPosition(character->Object().Position());
    character->EndReTransform();
    character->SetCanDie(true);
    character->ActiveName(true);
}

void Effectable::StartHide(Ref<::Effector> /*effector*/) {
    if (character) character->SetCanDie(false);
}

void Effectable::EndHide() {
    // This is the same flag that the block pair uses, so calling it during a ride would end the
    // ride's immortality too.
    if (character) character->SetCanDie(true);
}
