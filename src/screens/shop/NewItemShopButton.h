#pragma once

#include <array>
#include <string>

#include "engine/base/EventChannel.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

class RectTransform;
class UiImage;

namespace Quenda::Garrowen {

/// One item of the shop's row. The base does nothing by itself; each kind of item fills the shop's info area, buys
/// and unlocks in its own way.
class NewItemShopButton : public Component {
public:
    /// Raised with the coins the lobby's popup should offer when a purchase lacks them.
    EventChannel<int> notEnoughCoinEvent;
    Ref<RectTransform> rectTransform;
    Ref<UiImage> backGroundImage;
    /// [0] not chosen, [1] chosen.
    std::array<Sprite, 2> buttonBackgrounds;
    Ref<SceneObject> lightBackground;
    /// Names of the info rows' icons among the screens' sprites.
    std::string damage = "icon_damage";
    std::string mag = "icon_mag";
    std::string count = "icon_count";

    void OnCreated() override;
    virtual void SetupInfoShop() {}
    virtual void UpdateInfoShop() {}
    virtual void Buy() {}
    virtual void RewardBuy() {}
    virtual void RewardAds() {}

    void UpdateChose(bool isChose);
    static void NoAction() {}
};

}  // namespace Quenda::Garrowen
