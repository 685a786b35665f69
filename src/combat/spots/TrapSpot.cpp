/*
 * Draws a trap that suits the spot's position, offers it, and on placement spawns it from the pool
 * and hides the spot. The placed trap is given a pointer back to its spot. `Respawn` then starts a
 * timer that shows the spot again with the same offer, since the draw is made only on creation.
 */
#include "combat/spots/TrapSpot.h"

#include "combat/channels/AdConstant.h"
#include "combat/traps/Trap.h"
#include "combat/ui/WeaponSprites.h"
#include "engine/math/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "gameplay/world/usable/Trapable.h"
#include "services/utilities/SimplePool.h"

int TrapSpot::TryTime = 0;

bool TrapSpot::Fits(MapPosition position, const WeaponData& trap) {
    // Each place refuses only the traps reserved for the other one: an `OnlyInHouse` trap fits
    // `InHouse`, fails `Outside`, and fits `None`, which takes any trap.
    if (position == MapPosition::InHouse) return trap.trapPosition != TrapPosition::OnlyOutside;
    if (position == MapPosition::Outside) return trap.trapPosition != TrapPosition::OnlyInHouse;
    return true;
}

const char* TrapSpot::VideoPlacement() const {
    return AdConstant::Reward::SetTrap;
}

void TrapSpot::OnCreated() {
    updateRewardEvent.Register(this, &TrapSpot::CallUpdateInfo);
    _isCallSetTrapEvent = setTrapEvent.has_value();
    ChooseTrap();
}

void TrapSpot::ChooseTrap() {
    if (!weaponDataSo || weaponDataSo->weaponTraps.empty()) return;
    const std::vector<WeaponData>& traps = weaponDataSo->weaponTraps;
    // The limit ends the loop even when no trap in the catalog fits.
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        _weaponData = traps[Random::Range(0, static_cast<int>(traps.size()))];
        if (!Fits(mapPosition, _weaponData)) continue;
        if (trapShow) trapShow->sprite = WeaponSprites::Find(_weaponData.spriteUI);
        ShowPrice(_weaponData.priceInShop);
        return;
    }
    // Even the last draw did not fit: the spot keeps it, with its picture and labels as they were.
}

void TrapSpot::OnDisposed() {
    updateRewardEvent.Unregister(this);
}

void TrapSpot::OnActivated() {
    ResetHold();
    updateRewardEvent.Raise();
}

void TrapSpot::OnDeactivated() {
    _tween.Cancel();
    BuildSpot::OnDeactivated();
}

void TrapSpot::CallSetRandomTrap() {
    Place(false);
}

void TrapSpot::Place(bool paid) {
    const Template trapTemplate = Resources::Find(_weaponData.trap);
    if (trapTemplate) {
        SceneObject& placed = SimplePool::Spawn(trapTemplate, Object().Position(), Object().Rotation());
        if (const Ref<Trap> trap = placed.Get<Trap>()) {
            // Set before `Init` and `Setup`, so the trap already knows its spot when they run.
            trap->TrapSpot = this;
            trap->Init(_weaponData);
            trap->Setup();
        }
    }
    Object().SetActive(false);
    if (paid && _isCallSetTrapEvent) setTrapEvent->Raise();
}

void TrapSpot::Respawn(float delay) {
    StopHold();
    if (trapable) trapable->canInteract = true;
    const float seconds = delay > 0 ? delay : timeToRespawn;
    // A second call restarts the wait: calls at 0 and 2 seconds with a delay of 5 bring the spot
    // back at 7. `OnDeactivated` cancels this timer too, so the wait must begin after `Place` has
    // hidden the spot.
    _tween.Cancel();
    _tween = Timers::After(this, RealSeconds(seconds), [this] {
        Object().SetActive(true);
        // Scaled to zero only after activation, so the spot grows from nothing with its hold
        // already reset by `OnActivated`.
        Object().SetLocalScale(0);
        Tweens::Scale(Object(), 1, kComebackSeconds).SetEase(Ease::OutBounce);
    });
}
