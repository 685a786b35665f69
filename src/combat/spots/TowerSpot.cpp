/*
 * Copies one tower record out of the catalog when the spot is made; the icon, the price and the
 * default placement are all read from that copy. Each way of placing ends in `PlaceTower`, which
 * takes the tower from the pool at the spot's own position and rotation, fills it in and hides the
 * spot. Activating and deactivating the spot raise the shared update event, which it also listens
 * to between creation and disposal.
 */
#include "combat/spots/TowerSpot.h"

#include "combat/channels/AdConstant.h"
#include "combat/towers/Tower.h"
#include "combat/ui/WeaponSprites.h"
#include "engine/math/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "services/utilities/SimplePool.h"

const char* TowerSpot::VideoPlacement() const {
    return AdConstant::Reward::SetTower;
}

void TowerSpot::OnCreated() {
    updateRewardEvent.Register(this, &TowerSpot::CallUpdateInfo);
    // Read once here, so the event has to be given before the spot is made; one added later is not
    // raised.
    _isCallSetTowerEvent = setTowerEvent.has_value();
    if (!towerDataSo || towerDataSo->towerDatas.empty()) return;
    const std::vector<TowerData>& towers = towerDataSo->towerDatas;
    _towerData = towers[Random::Range(0, static_cast<int>(towers.size()))];
    // An index outside the catalog, such as 7 with five towers, keeps the random draw.
    if (isTutorial && idTowerTutorial >= 0 && idTowerTutorial < static_cast<int>(towers.size())) {
        _towerData = towers[idTowerTutorial];
    }
    if (towerShow) towerShow->sprite = WeaponSprites::Find(_towerData.spriteUI);
    ShowPrice(_towerData.priceInShop);
}

void TowerSpot::OnDisposed() {
    updateRewardEvent.Unregister(this);
}

void TowerSpot::OnActivated() {
    ResetHold();
    updateRewardEvent.Raise();
}

void TowerSpot::OnDeactivated() {
    _tween.Cancel();
    BuildSpot::OnDeactivated();
    updateRewardEvent.Raise();
}

void TowerSpot::CallSetDefaultTower() {
    Place(false);
}

// Leaves `_towerData` alone, so the offered tower and its price stay as they were.
void TowerSpot::CallSetRandomTower() {
    if (!towerDataSo || towerDataSo->towerDatas.empty()) return;
    const std::vector<TowerData>& towers = towerDataSo->towerDatas;
    PlaceTower(towers[Random::Range(0, static_cast<int>(towers.size()))]);
}

void TowerSpot::Place(bool /*paid*/) {
    PlaceTower(_towerData);
}

void TowerSpot::PlaceTower(const TowerData& data) {
    if (const Template towerTemplate = Resources::Find(data.tower)) {
        SceneObject& placed = SimplePool::Spawn(towerTemplate, Object().Position(), Object().Rotation());
        if (const Ref<Tower> tower = placed.Get<Tower>()) {
            tower->Init(data);
            tower->Setup();
        }
    }
    Object().SetActive(false);
    if (_isCallSetTowerEvent) setTowerEvent->Raise();
}
