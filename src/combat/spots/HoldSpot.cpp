/*
 * Counts a hold down frame by frame and calls OnHoldDone when the time is up and the level is
 * still undecided. Derived spots ask PlayerThatMayStart on contact and then call StartHold, which
 * records the player and runs IEHold. Stepping off, losing freedom or hiding the spot goes through
 * StopHold, which clears the flag the countdown loop watches. The static holding_ is shared by all
 * spots and keeps a second hold from starting.
 */
#include "combat/spots/HoldSpot.h"

#include "combat/characters/Player.h"
#include "combat/spots/PlayCheck.h"
#include "core/level/LevelManager.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "engine/ui/world/WorldFilledImage.h"

Ref<HoldSpot> HoldSpot::holding_;

void HoldSpot::ResetHold() {
    timeLeft_ = HoldTime();
}

bool HoldSpot::IsFree(const Player& player) {
    return player.IsAlive() && player.CanMove() && !player.IsCaught;
}

bool HoldSpot::IsLevelPlaying() {
    const Ref<LevelManager> level = LevelManager::Instance;
    return level && level->Result == Quenda::LevelResult::NotDecided && PlayCheck::IsInGame();
}

Ref<Player> HoldSpot::PlayerThatMayStart(Ref<Collider> other) const {
    if (!other) return nullptr;
    const Ref<Player> player = other->Object().Get<Player>();
    if (!player) return nullptr;
    const Ref<LevelManager> level = LevelManager::Instance;
    if (!level || level->CheckWin() || !PlayCheck::IsInGame() || !IsFree(*player)) return nullptr;
    // A recorded spot blocks others only while its own flag is on.
    if (const Ref<HoldSpot> other = holding_; other && other->isHolding_) return nullptr;
    return player;
}

void HoldSpot::StartHold(Ref<Player> player) {
    playerCall_ = player;
    holding_ = this;
    StartSequence(IEHold());
}

// The player stays recorded here; OnContactEnd is what forgets him, so a reward that arrives after
// he stepped off finds no player.
void HoldSpot::StopHold() {
    isHolding_ = false;
    // A spot that is hidden or left while another one holds must not release the other's hold.
    if (holding_ == this) holding_ = nullptr;
    timeLeft_ = HoldTime();
    if (const Ref<WorldFilledImage> ring = HoldRing()) ring->fillAmount = 1;
}

Sequence HoldSpot::IEHold() {
    isHolding_ = true;
    while (isHolding_) {
        if (!PlayCheck::IsInGame()) {
            co_await NextFrame();
            if (!isHolding_) co_return;
        }
        timeLeft_ -= Time::Delta();
        const float hold = HoldTime();
        // With a hold of 2 seconds and 0.5 left the ring is a quarter full; a hold time of 0 shows
        // it empty instead of dividing by zero.
        if (const Ref<WorldFilledImage> ring = HoldRing()) ring->fillAmount = hold > 0 ? timeLeft_ / hold : 0;
        if (timeLeft_ <= 0) {
            // A hold that outlasted the level builds nothing and charges nothing.
            if (IsLevelPlaying()) {
                // The holding flag stays on afterwards until StopHold runs, so no other spot can
                // start a hold while a video plays.
                OnHoldDone();
            } else {
                StopHold();
            }
            co_return;
        }
        co_await NextFrame();
    }
}

void HoldSpot::OnDeactivated() {
    StopHold();
}

void HoldSpot::OnContactStay(Ref<Collider> /*other*/) {
    if (!isHolding_) return;
    const Ref<Player> player = playerCall_;
    if (!player || !IsFree(*player)) StopHold();
}

void HoldSpot::OnContactEnd(Ref<Collider> other) {
    // Other colliders leaving the spot must not end the baby's hold.
    if (!other || !other->Object().Get<Player>()) return;
    playerCall_ = nullptr;
    StopHold();
}
