#pragma once

#include <vector>

#include "combat/spots/PickUpSpot.h"
#include "core/catalogs/WeaponData.h"

class SpriteRenderer;

/// Shows the catalog's guns in turn; the baby who watches its video takes the gun shown when the reward arrives.
class GunSpot : public PickUpSpot {
public:
    /// Picture cycles this short or shorter do not run.
    static constexpr float kShortestCycle = 0.1f;

    const WeaponDataSO* weaponDataSO = nullptr;
    /// Filled when the spot is made, in catalog order.
    std::vector<int> gunIds;
    Ref<SpriteRenderer> gunShow;
    /// Not used.
    Ref<SceneObject> adsIcon;
    /// Seconds each gun is shown.
    float timeChangeSprite = 0.5f;
    /// Seconds.
    float timeForGetGun = 2;
    /// Position in the catalog's gun list of the gun shown.
    int currentGunId = 0;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDisposed() override;

    float HoldTime() const override { return timeForGetGun; }
    const char* VideoPlacement() const override;
    void OnRewarded() override;

private:
    Sequence IEChangeSprite();
};
