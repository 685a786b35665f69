/*
 * Flies a touched coin into the magnet and adds its worth to the wallet on landing. Collect starts
 * the tween, whose completion runs Land; Land pays, detaches the coin and switches it off.
 */
#include "combat/spots/GoldCollect.h"

#include "core/cosmetics/PrefabStorage.h"
#include "core/flow/GameManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "services/utilities/SimplePool.h"

void GoldCollect::OnActivated() {
    // Lets a coin that is switched on again be collected again.
    _isCollected = false;
}

void GoldCollect::OnDeactivated() {
    // A coin in flight is paid when it is put away.
    if (_jumpTween.IsPlaying()) _jumpTween.Complete();
}

void GoldCollect::Collect(Ref<SceneObject> magnet) {
    if (_isCollected || !magnet) return;
    if (fxIdle) fxIdle->Stop();
    const PrefabStorage* storage = prefabStorage ? prefabStorage : PrefabStorage::Instance();
    if (storage && storage->FxPickUp) {
        SimplePool::Spawn(storage->FxPickUp, Object().Position() + kUp * kPuffHeight, Quat());
    }
    // Set at the start of the flight, so a second touch on the way cannot start another flight and
    // another payment.
    _isCollected = true;
    // As a child of the magnet, the coin jumps to local zero and so still reaches a baby who keeps
    // moving.
    Object().SetParent(magnet);
    _jumpTween = Tweens::LocalJump(Object(), Vec3(0), kJumpHeight, 1, kFlightSeconds)
                     .SetEase(Ease::OutQuad)
                     .OnComplete({this, [this] { Land(); }});
}

void GoldCollect::Land() {
    if (const Ref<GameManager> manager = GameManager::Instance) {
        manager->Profile.AddGold(coinNumber, "Collect_coin_in_game");
    }
    Object().SetParent(nullptr);
    // Comes after AddGold, so listeners read the new amount.
    updateRewardEvent.Raise();
    Object().SetActive(false);
}
