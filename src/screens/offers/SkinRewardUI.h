#pragma once

#include <optional>
#include <string_view>

#include "core/catalogs/OwnedItems.h"
#include "core/catalogs/SkinData.h"
#include "engine/scene/Component.h"

class Button;
class UiImage;

namespace Quenda::Garrowen {

/// After every win, fills half of the picture of the next skin not yet owned; a full picture unlocks and wears the
/// skin for a rewarded video, or is skipped for the next one. Opened by activation; closes by deactivating itself.
class SkinRewardUI : public Component {
public:
    static constexpr std::string_view IdSkinToUnlockKey = "id_skin_to_unlock";
    static constexpr std::string_view UnlockSkinKey = "unlock_skin_";
    static constexpr const char* kPlacement = "rv_popup_skin_offer_win";

    const SkinDataSO* skinDataSo = nullptr;
    Ref<Button> rewardButton;
    Ref<Button> skipButton;
    Ref<SceneObject> titleTransform;
    Ref<SceneObject> lightTransform;
    Ref<UiImage> skinImageBg;
    Ref<UiImage> skinImageFill;
    Ref<SceneObject> fireworkObj;
    int id = 2;
    /// In steps of 0.5; full at 1.
    float progress = 0;
    SkinData skinData;
    std::optional<OwnedSkin> ownedSkin;

    void OnCreated() override;
    void OnActivated() override;

    /// False, with the popup closed, when no skin is left to offer.
    bool FindSkinToUnlock();
    void Setup();
    void UpdateUnlock(float step);
    void ShowAdReward();
    /// Owns and wears the skin, and takes it off every other, so one skin is worn at a time.
    void Reward();
    void Congratulate();
    void Continue();
    void Skip();

private:
    void StoreNextId();
};

}  // namespace Quenda::Garrowen
