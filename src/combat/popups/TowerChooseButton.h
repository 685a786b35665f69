#pragma once

#include <optional>
#include <vector>

#include "combat/channels/CombatChannels.h"
#include "core/catalogs/OwnedItems.h"
#include "core/catalogs/TowerData.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

class Button;
class Label;
class UiImage;

/// One tower of the catalog in the tower choice popup: its picture, its stock and whether it needs a video.
class TowerChooseButton : public Component {
public:
    TowerDataEvent setTowerEvent;
    VoidEvent closeTowerChooseEvent;
    Ref<UiImage> background;
    /// Index 0 owned, 1 not owned.
    std::vector<Sprite> backgrounds;
    /// The video mark.
    Ref<UiImage> iconAds;
    Ref<UiImage> towerImage;
    Ref<Button> chooseButton;
    Ref<Label> textCount;

    void Init(const TowerData& data);
    /// Reloads the saved record.
    void LoadData();
    void Setup();
    /// Towers in stock.
    int Count() const { return _ownedTower ? _ownedTower->count : 0; }
    const TowerData& Data() const { return _towerData; }

    /// Spends one from the stock and says which tower was chosen.
    void SetTower();

protected:
    void OnActivated() override;

private:
    bool _isAdsReward = false;
    TowerData _towerData;
    std::optional<OwnedTower> _ownedTower;
};
