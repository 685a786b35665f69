#pragma once

#include "core/catalogs/SkinData.h"
#include "engine/scene/Component.h"

class Button;
class Label;
class PopupChooseSkin;
class UiImage;

/// One skin of the skin choice: worn for this level after a rewarded video.
class ItemChooseSkin : public Component {
public:
    Ref<Button> buttonUseSkin;
    Ref<UiImage> iconSkin;
    Ref<Label> nameSkin;
    SkinData skinData;
    Ref<PopupChooseSkin> popupChooseSkin;

    void InitItem(Ref<PopupChooseSkin> popup, const SkinData& skin);
    void OnClickSkin();
    void OnRewardVideo(int x);

    void OnCreated() override;
};
