#pragma once

#include "combat/spots/PickUpSpot.h"
#include "core/catalogs/WeaponData.h"

/// Refills the gun in hand: a full magazine, and one magazine more in reserve. Used once.
class BulletSpot : public PickUpSpot {
public:
    const WeaponDataSO* weaponDataSo = nullptr;
    Ref<SceneObject> bulletShow;
    /// Not used.
    Ref<SceneObject> adsIcon;
    /// Seconds.
    float timeForGetBullet = 2;
    /// Not used.
    float timeToRespawn = 7.5f;

protected:
    void OnActivated() override;

    float HoldTime() const override { return timeForGetBullet; }
    const char* VideoPlacement() const override;
    /// A baby with no gun in hand has nothing to refill.
    bool CanUse(const Player& player) const override;
    void OnRewarded() override;
};
