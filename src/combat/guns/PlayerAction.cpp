/*
 * Spawns the catalog's guns, keeps one in the hand and the rest switched off, and moves the baby
 * through a roll. Both ways of swapping end in SwapTo, which keeps each gun either in the hand or
 * among the spares. A gun that runs dry raises the count here; the first count leads to a delayed
 * bubble offer, and taking the offer swaps to the gun it named. OnCreated makes the carrier known
 * to the level, which is how guns reach it.
 */
#include "combat/guns/PlayerAction.h"

#include <algorithm>

#include "combat/characters/Player.h"
#include "combat/guns/Weapon.h"
#include "combat/ui/WeaponSprites.h"
#include "core/catalogs/SaveData.h"
#include "core/flow/UiController.h"
#include "core/level/LevelManager.h"
#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Template.h"
#include "engine/time/Time.h"
#include "engine/tween/Timers.h"
#include "services/utilities/SimplePool.h"

namespace {

/// Real seconds between asking for a bubble and its showing.
constexpr float kBubbleDelay = 1.5f;

}  // namespace

void PlayerAction::OnCreated() {
    if (LevelManager::Instance) LevelManager::Instance->PlayerAction = this;
    rollEvent.Register(this, &PlayerAction::Roll);
}

void PlayerAction::OnStarted() {
    InitWeapon();
}

void PlayerAction::OnDisposed() {
    rollEvent.Unregister(this);
}

void PlayerAction::InitWeapon() {
    numberClearBullet = 0;
    if (player) player->SetIsHasGun(true);
    anotherGuns.clear();
    if (!weaponDataSo) return;
    for (const WeaponData& entry : weaponDataSo->weaponGuns) {
        const Template recipe = Resources::Find(entry.gun);
        if (!recipe) {
            Log::Error("No gun template: {0}", entry.gun);
            continue;
        }
        const Ref<Weapon> weapon = SimplePool::Spawn(recipe).Get<Weapon>();
        if (!weapon) continue;
        // The gun gets its data before it is put in the hand or hidden, since the hand scale and
        // the search by id read the gun's own copy.
        weapon->Init(entry);
        if (entry.id == SaveData::GetUsingGun()) {
            currentWeapon_ = weapon;
        } else {
            anotherGuns.push_back(weapon);
            weapon->Object().SetActive(false);
        }
    }
    // Waits until the loop is done; when no spawned gun matches the saved id, the hand stays as it
    // was.
    if (currentWeapon_) PutInHand(*currentWeapon_);
}

void PlayerAction::SwapWeapon() {
    if (anotherGuns.empty()) return;
    SwapTo(static_cast<size_t>(Random::Range(0, static_cast<int>(anotherGuns.size()))));
}

void PlayerAction::SwapWeapon(int id) {
    const auto found = std::find_if(anotherGuns.begin(), anotherGuns.end(),
                                    [id](const Ref<Weapon>& gun) { return gun && gun->WeaponData().id == id; });
    if (found == anotherGuns.end()) {
        Log::Error("Not found weapon id: {0}", id);
        // A missing id still gives the player some gun, as long as there is a spare.
        SwapWeapon();
        return;
    }
    SwapTo(static_cast<size_t>(found - anotherGuns.begin()));
}

// The index must be valid for the spares. The old gun is added at the end, so the index still
// points at the picked one when it is erased: with A, B, C spare and D in hand, picking 1 leaves
// A, C, D and puts B in the hand.
void PlayerAction::SwapTo(size_t spare) {
    const Ref<Weapon> picked = anotherGuns[spare];
    if (currentWeapon_) {
        currentWeapon_->Object().SetActive(false);
        anotherGuns.push_back(currentWeapon_);
    }
    anotherGuns.erase(anotherGuns.begin() + static_cast<std::ptrdiff_t>(spare));
    currentWeapon_ = picked;
    if (currentWeapon_) PutInHand(*currentWeapon_);
    if (const Ref<UiController> hub = UiController::Instance()) hub->GunUiUpdateAction.Raise();
}

void PlayerAction::PutInHand(Weapon& weapon) {
    SceneObject& gun = weapon.Object();
    gun.SetActive(true);
    // Parented first, so that the position, rotation and scale set next are relative to the hand.
    if (player && player->hand) gun.SetParent(player->hand, false);
    gun.SetLocalPosition(Vec3(0));
    gun.SetLocalRotation(Quat());
    gun.SetLocalScale(weapon.WeaponData().scaleInHand);
}

void PlayerAction::SetNumbetClearBullet(int count) {
    numberClearBullet = count;
    // A gun passes the old count plus one, so the first dry gun gives 1 and brings the offer,
    // while the second gives 2 and brings none.
    if (count <= 1) OnShowBubble(GatlingGunId);
}

void PlayerAction::Roll() {
    if (!player || !player->CanRoll()) return;
    StartSequence(IERoll());
}

Sequence PlayerAction::IERoll() {
    player->SetIsRolling(true);
    float left = durationRoll;
    const Ref<CharacterController> mover = player->MotionController();
    // Read before the roll moves anything, so the choice between the standing and moving factor
    // holds for the whole roll.
    const bool moving = mover && mover->Velocity() != Vec3(0);
    const float factor = moving ? rollRangeOnMove : rollRange;
    // The player is checked again after every wait, as it may go away in the middle of a roll.
    while (player) {
        // Time is checked before the step, so the last step may run past the end: 1 s at 0.4 s a
        // frame makes three moves, and the fourth pass ends the roll.
        if (left <= 0) {
            player->SetIsRolling(false);
            co_return;
        }
        const float seconds = Time::Delta();
        left -= seconds;
        if (mover) {
            const Vec3 velocity = player->Object().Forward() * factor * player->Speed();
            // Gravity is added as a steady velocity and does not build up from frame to frame.
            mover->Move((velocity + Physics::Gravity()) * seconds);
        }
        co_await NextFrame();
    }
}

void PlayerAction::OnShowBubble(int id) {
    // The gap is measured from the asking, not from the showing. With a gap of 30 s, an offer
    // asked for at 100 s blocks others until 130 s.
    if (Time::Now() - timeStone < cappingShowBubble) return;
    endSpawningEvent.Raise();
    timeStone = Time::Now();
    lastIDShowBubble = id;
    Sprite icon = RandomIcon;
    const auto spare = std::find_if(anotherGuns.begin(), anotherGuns.end(),
                                    [id](const Ref<Weapon>& gun) { return gun && gun->WeaponData().id == id; });
    if (spare != anotherGuns.end()) icon = WeaponSprites::Find((*spare)->WeaponData().spriteUI);
    FloatingBubbleData offer(icon, Callback<>(this, &PlayerAction::OnBubbleReward));
    // The offer belongs to this carrier: a level that goes first takes it along, and one decided meanwhile drops it,
    // or the bubble would fly over the end screens with a video for a gun in a finished level.
    Timers::After(this, RealSeconds(kBubbleDelay), [this, offer] {
        const Ref<LevelManager> level = LevelManager::Instance;
        if (level && level->Result != Quenda::LevelResult::NotDecided) return;
        startSpawningEvent.Raise(offer);
    });
}

void PlayerAction::OnBubbleReward() {
    Log::Info("OnBubbleRewardddddddddddddd id {0}", lastIDShowBubble);
    // If the offered gun is no longer a spare, this falls back to a random one.
    SwapWeapon(lastIDShowBubble);
    endSpawningEvent.Raise();
}
