/*
 * Stops an ambient audio source while the player's character controller overlaps a trigger on this
 * object, and plays it again once the last overlap ends. Both contact handlers go through the same
 * body filter, so the count rises and falls for that one collider only.
 */
#include "gameplay/props/OutdoorSoundManager.h"

#include "core/level/LevelManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "gameplay/characters/Character.h"

void OutdoorSoundManager::OnCreated() {
    if (!_audioSource) _audioSource = Get<AudioSource>();
    boxColliders = Object().GetAllInChildren<BoxCollider>(Search::IncludeInactive);
}

bool OutdoorSoundManager::IsUserBody(const Ref<Collider>& other) {
    if (!other || !LevelManager::Instance || !LevelManager::Instance->player) return false;
    const Ref<CharacterController> body = LevelManager::Instance->player->MotionController();
    return body && body == other;
}

void OutdoorSoundManager::OnContact(Ref<Collider> other) {
    if (!IsUserBody(other)) return;
    ++_collidedColliderCount;
    if (_audioSource) _audioSource->Stop();
}

void OutdoorSoundManager::OnContactEnd(Ref<Collider> other) {
    if (!IsUserBody(other)) return;
    --_collidedColliderCount;
    // Two overlapping volumes that each report a contact bring the count to 2: leaving one gives 1
    // and stays silent, leaving the other gives 0 and plays.
    if (_collidedColliderCount <= 0 && _audioSource) _audioSource->Play();
}
