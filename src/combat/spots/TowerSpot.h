#pragma once

#include "combat/spots/BuildSpot.h"
#include "core/catalogs/TowerData.h"
#include "engine/tween/Timers.h"

/// A spot that builds a tower. It offers one tower of the catalog, drawn when it is made (a tutorial spot offers a
/// set one), and stays hidden once its tower stands.
class TowerSpot : public BuildSpot {
public:
    const TowerDataSO* towerDataSo = nullptr;
    /// Raised after every placement, when content gives it one.
    std::optional<VoidEvent> setTowerEvent;
    Ref<SpriteRenderer> towerShow;
    /// Seconds.
    float timeForSetTower = 1;
    bool isTutorial = false;
    /// Catalog index of the tower a tutorial spot offers.
    int idTowerTutorial = 0;

    const TowerData& OfferedTower() const { return _towerData; }
    /// Places the offered tower for free.
    void CallSetDefaultTower();
    /// Places a tower drawn anew from the whole catalog, for free.
    void CallSetRandomTower();

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDisposed() override;

    float HoldTime() const override { return timeForSetTower; }
    int Price() const override { return _towerData.priceInShop; }
    const char* SpendTag() const override { return "Coin_set_tower_in_game"; }
    const char* VideoPlacement() const override;
    void Place(bool paid) override;

private:
    void PlaceTower(const TowerData& data);

    Timer _tween;
    TowerData _towerData;
    bool _isCallSetTowerEvent = false;
};
