#pragma once

#include "combat/guns/Weapon.h"
#include "engine/scene/Template.h"

class Enemy;
class ParticleSystem;
class TrapSpot;

/// A one-shot device on a trap spot. The first thief to walk into it sets it off: it hurts the thief, may put it in
/// a timed state, shows its hit effect, tells its spot to come back later and hides itself. Only thieves set it off.
class Trap : public Weapon {
public:
    // Wired by the trap's recipe.
    /// Spawned where the thief touched the trap.
    Template fxHit;
    Ref<ParticleSystem> effect;
    Ref<ParticleSystem> effectSpawn;

    /// The spot that placed it; none once it has fired.
    Ref<::TrapSpot> TrapSpot;

    /// Also copies the trap's own fields of the catalog entry.
    void Init(const ::WeaponData& data) override;
    /// Hands control back to the spot and hides the trap.
    virtual void OnCompleteTrigger();
    /// Set off already, so that a second thief finds it spent.
    bool HasFired() const { return _isFired; }

protected:
    void OnActivated() override;
    void OnContact(Ref<Collider> other) override;
    /// The thief has set it off; the plain trap only hurts.
    virtual void Fire(Enemy& enemy, Collider& other);

    void SpawnHitFx(const Collider& other) const;
    /// Traps never count as the baby's hits.
    void Hurt(Enemy& enemy) const;

private:
    bool _isFired = false;
};
