/*
 * Runs a trap's one firing: the first enemy contact marks it spent, Fire applies the effect, and
 * OnCompleteTrigger informs the spot and hides the trap. Activation clears the spent mark, so the
 * same object can fire again when it is shown anew. Subclasses replace Fire but must still reach
 * OnCompleteTrigger, or the spot is never told.
 */
#include "combat/traps/Trap.h"

#include "combat/characters/Enemy.h"
#include "combat/spots/TrapSpot.h"
#include "core/helpers/Extension.h"
#include "engine/physics/Collider.h"
#include "services/utilities/SimplePool.h"

void Trap::Init(const ::WeaponData& data) {
    Weapon::Init(data);
    ::WeaponData& own = WeaponData();
    // These go into the trap's own data after the base has filled its part; a new trap field must
    // be added here too.
    own.trap = data.trap;
    own.trapPosition = data.trapPosition;
    own.isSpecialTrap = data.isSpecialTrap;
    own.trapType = data.trapType;
    own.stunTime = data.stunTime;
    own.fallTime = data.fallTime;
    own.countFirstTimePlay = data.countFirstTimePlay;
    own.isRewardBuy = data.isRewardBuy;
    own.priceInShop = data.priceInShop;
    own.numberToReward = data.numberToReward;
}

void Trap::OnActivated() {
    _isFired = false;
    if (effect) StartSequence(Extension::RunEffect(effect));
    if (effectSpawn) StartSequence(Extension::RunEffect(effectSpawn));
}

void Trap::OnContact(Ref<Collider> other) {
    if (_isFired || !other) return;
    const Ref<Enemy> enemy = other->Object().Get<Enemy>();
    if (!enemy) return;
    // A closing or sliding trap still has its trigger: a second thief must not set it off again.
    _isFired = true;
    Fire(*enemy, *other);
}

void Trap::Fire(Enemy& enemy, Collider& other) {
    Hurt(enemy);
    SpawnHitFx(other);
    OnCompleteTrigger();
}

void Trap::SpawnHitFx(const Collider& other) const {
    if (!fxHit) return;
    // The effect appears at the point of the thief's collider nearest to the trap's position.
    SimplePool::Spawn(fxHit, other.ClosestPoint(Object().Position()), Quat());
}

void Trap::Hurt(Enemy& enemy) const {
    enemy.GetDamage(WeaponData().damage, false);
}

void Trap::OnCompleteTrigger() {
    if (const Ref<::TrapSpot> spot = TrapSpot) spot->Respawn(-1);
    // Dropping the spot keeps a second call from asking it to respawn again.
    TrapSpot = nullptr;
    Object().SetActive(false);
}
