#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "screens/base/UICanvas.h"

class Button;
class ItemChooseSkin;
class RectTransform;
struct SkinData;
struct SkinDataSO;

/// From level 2 on: the skin the baby wears this level, one for a rewarded video or a random one for free.
class PopupChooseSkin : public UICanvas {
public:
    const SkinDataSO* skinDataSo = nullptr;
    /// The rows' parent.
    Ref<RectTransform> rectContainer;
    TemplateOf<ItemChooseSkin> buttonChooseSkinPrefabs;
    /// A random catalog skin, without a video.
    Ref<Button> btnNoThanks;
    /// The catalog's ids in catalog order.
    std::vector<int> skinIds;

    void OnClickChooseSkin(const SkinData& skin);
    void RandomSkin();
    /// Ids count from 1.
    void SetSkin(int id);
    void StartGame();

    /// Rows are built once; a skin added later shows after a restart.
    void OnCreated() override;
};
