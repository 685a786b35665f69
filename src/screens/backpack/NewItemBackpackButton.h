#pragma once

#include <array>
#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

class RectTransform;
class UiImage;

namespace Quenda::Garrowen {

/// One item of the backpack's row. The base does nothing by itself; each kind fills the info area in its own way.
class NewItemBackpackButton : public Component {
public:
    Ref<RectTransform> rectTransform;
    Ref<UiImage> backGroundImage;
    /// [0] not chosen, [1] chosen.
    std::array<Sprite, 2> buttonBackgrounds;
    Ref<SceneObject> lightBackground;
    /// Names of the info rows' icons among the screens' sprites.
    std::string levelIcon = "icon_level";
    std::string damageIcon = "icon_damage";
    std::string magIcon = "icon_mag";
    std::string countIcon = "icon_count";

    void OnCreated() override;
    virtual void SetupInfoBackpack() {}
    virtual void UpdateInfoBackpack() {}
    virtual void Upgrade() {}
    virtual void RewardUpgrade() {}
    virtual void RewardAds() {}

    void UpdateChose(bool isChose);
};

}  // namespace Quenda::Garrowen
