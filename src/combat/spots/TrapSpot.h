#pragma once

#include "combat/spots/BuildSpot.h"
#include "combat/spots/MapPosition.h"
#include "core/catalogs/WeaponData.h"
#include "engine/tween/Timers.h"

class Trapable;

/// A spot that builds a trap. It offers one trap of the catalog that suits where it stands, drawn when it is made,
/// and comes back a while after its trap has fired.
class TrapSpot : public BuildSpot {
public:
    /// Draws of the offered trap before the spot settles for an unfit one.
    static constexpr int kMaxDraws = 101;
    /// Seconds the spot takes to pop back up.
    static constexpr float kComebackSeconds = 0.333f;
    /// Not used.
    static int TryTime;

    MapPosition mapPosition = MapPosition::None;
    /// Raised after a paid placement; nothing listens yet.
    std::optional<VoidEvent> setTrapEvent;
    /// Would open the trap choice popup; nothing raises it.
    TrapSpotEvent showWeaponChooseUIEvent;
    /// Not used by the spot.
    VoidEvent closeWeaponChooseEvent;
    const WeaponDataSO* weaponDataSo = nullptr;
    Ref<SpriteRenderer> trapShow;
    /// Seconds.
    float timeForSetTrap = 2;
    /// Seconds until the spot comes back after its trap fired.
    float timeToRespawn = 7.5f;
    /// The usable-object adapter that lets an AI hider set the trap, when there is one.
    Ref<::Trapable> trapable;

    const WeaponData& OfferedTrap() const { return _weaponData; }
    /// Places the offered trap for free, saying nothing on `setTrapEvent`.
    void CallSetRandomTrap();
    /// Back after `delay` seconds of real time, or `timeToRespawn` when it is 0 or less.
    void Respawn(float delay);
    /// Whether a trap suits a spot standing there.
    static bool Fits(MapPosition position, const WeaponData& trap);

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDisposed() override;

    float HoldTime() const override { return timeForSetTrap; }
    int Price() const override { return _weaponData.priceInShop; }
    const char* SpendTag() const override { return "Set_trap_in_game"; }
    const char* VideoPlacement() const override;
    void Place(bool paid) override;

private:
    void ChooseTrap();

    Timer _tween;
    WeaponData _weaponData;
    bool _isCallSetTrapEvent = false;
};
