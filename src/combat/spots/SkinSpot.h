#pragma once

#include <vector>

#include "combat/spots/PickUpSpot.h"
#include "core/catalogs/SkinData.h"

class SpriteRenderer;

/// Shows the catalog's skins in turn; the baby who watches its video is dressed in the skin shown when the reward
/// arrives.
class SkinSpot : public PickUpSpot {
public:
    static constexpr float kShortestCycle = 0.1f;

    Ref<SpriteRenderer> skinIcon;
    /// Not used.
    Ref<SceneObject> adsIcon;
    /// Seconds each skin is shown.
    float timeChangeSprite = 0.5f;
    /// Seconds.
    float timeForGetSkin = 2;
    const SkinDataSO* skinDataSo = nullptr;
    /// Filled when the spot is made, in catalog order.
    std::vector<int> skinIds;
    /// Position in `skinIds` of the skin shown.
    int currentIndex = 0;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDisposed() override;

    float HoldTime() const override { return timeForGetSkin; }
    const char* VideoPlacement() const override;
    void OnRewarded() override;

private:
    Sequence IEChangeSprite();
};
