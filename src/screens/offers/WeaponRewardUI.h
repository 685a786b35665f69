#pragma once

#include <optional>

#include "core/catalogs/OwnedItems.h"
#include "core/catalogs/WeaponData.h"
#include "engine/scene/Component.h"

class Button;
class UiImage;

namespace Quenda::Garrowen {

/// Offers one gun for a rewarded video. Its object must be active at load: it hides itself when created, and is
/// then opened by activation followed by `Setup`.
class WeaponRewardUI : public Component {
public:
    static constexpr const char* kPlacement = "rv_popup_weapon_offer_wim";

    const WeaponDataSO* weaponDataSo = nullptr;
    Ref<Button> rewardButton;
    Ref<Button> skipButton;
    Ref<UiImage> weaponImage;
    Ref<SceneObject> fireworkPs;
    WeaponData weaponData;
    std::optional<OwnedWeapon> ownedWeapon;

    void OnCreated() override;
    void Setup(int id);
    void ShowAdReward();
    void Reward();
    void Congratulate();
    void Skip();
};

}  // namespace Quenda::Garrowen
