#include "gameplay/props/DoorNew.h"

#include "core/GameLayers.h"
#include "core/flow/GameManager.h"
#include "core/sound/SoundData.h"
#include "core/sound/SoundManager.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "gameplay/characters/Character.h"
#include "gameplay/effects/OccludedObjectsFader.h"
#include "gameplay/panel/UiInteractInput.h"
#include "gameplay/props/Sensing.h"

namespace {

constexpr float kSwingSeconds = 1;
constexpr float kCloseDelay = 3;

/// The rotation `from` turned by `degrees` about `axis`; none when there is no axis.
Quat Turned(Quat from, Vec3 axis, float degrees) {
    const float length = glm::length(axis);
    if (length < 1e-6f) return from;
    return glm::angleAxis(glm::radians(degrees), axis / length) * from;
}

}  // namespace

void DoorNew::OnCreated() {
    if (isLocked) Object().SetLayer(Layers::kDefault);
}

void DoorNew::OnContact(Ref<Collider> other) {
    if (isOpen || !other || other->Object().Tag() != Tags::kPlayer) return;
    const Ref<Character> character = Sensing::SensorCharacter(other);
    if (!character) return;
    const bool user = Sensing::IsUser(*character);
    if (isLocked) {
        if (UiInteractInput::Instance && user) UiInteractInput::Instance->ShowAlertLockDoor(levelUnlock);
        if (!isThiefDoor || !HasRole(character->Role(), Role::Seeker)) return;
    }
    OpenDoor(other);
    if (user) {
        const Ref<SoundManager> sound = SoundManager::Instance();
        const Ref<SoundData> sounds = SoundData::Instance();
        if (sound && sounds) sound->PlayFxSound(sounds->AudioOpenDoor);
    }
    if (RelatedDoor) RelatedDoor->OpenDoor(other);
}

void DoorNew::OpenDoor(Ref<Collider> other) {
    if (isOpen) return;
    isOpen = true;
    Vec3 axis{};
    if (Rotor && other) {
        Vec3 offset = other->Object().Position() - Object().Position();
        Vec3 forward = Rotor->Forward();
        offset.y = 0;
        forward.y = 0;
        // Vertical, pointing up or down by the side the character comes from, so the wing swings away from it.
        axis = glm::cross(offset, forward);
        Tweens::RotateQuaternion(*Rotor, Turned(Rotor->Rotation(), axis, angleOpen), kSwingSeconds);
    }
    CloseDoor(axis);
    if (disableCollierOnOpen) {
        disableCollierOnOpen->SetEnabled(false);
        // Bodies pass the open wing, but it still hides whoever stands behind it from the camera.
        OccludedObjectsFader::WatchSwitchedOff(disableCollierOnOpen);
    }
}

void DoorNew::CloseDoor(Vec3 axis) {
    if (!isThiefDoor || !Rotor) return;
    if (GameManager::Instance && GameManager::Instance->CurrentLevel() == 1) return;
    const Ref<SceneObject> rotor = Rotor;
    const float degrees = -angleOpen;
    // The door still counts as open: it never opens again, and its switched-off collider stays off.
    Tweens::Delay(this, kCloseDelay).OnComplete(Callback<>(this, [rotor, axis, degrees] {
        if (rotor) Tweens::RotateQuaternion(*rotor, Turned(rotor->Rotation(), axis, degrees), kSwingSeconds);
    }));
}
