/*
 * Shows one catalog tower with its stock and, when tapped, spends one and announces the choice.
 * Init comes first, then Setup, which loads the record if needed, and only then activation, which
 * connects the tap.
 */
#include "combat/popups/TowerChooseButton.h"

#include <fmt/core.h>

#include "combat/ui/WeaponSprites.h"
#include "core/catalogs/TowerSave.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

void TowerChooseButton::Init(const TowerData& data) {
    _towerData = data;
    if (towerImage) towerImage->sprite = WeaponSprites::Find(data.spriteUI);
}

void TowerChooseButton::LoadData() {
    _ownedTower = TowerSave::Load(_towerData);
}

void TowerChooseButton::Setup() {
    if (!_ownedTower) LoadData();
    const int count = Count();
    // A stock of 0 takes look 1 with the video mark and no count; a stock of 3 takes look 0 and
    // shows x3.
    const size_t look = count <= 0 ? 1 : 0;
    if (background && look < backgrounds.size()) background->sprite = backgrounds[look];
    if (iconAds) iconAds->Object().SetActive(count <= 0);
    if (textCount) {
        textCount->text = fmt::format("x{}", count);
        textCount->Object().SetActive(count > 0);
    }
}

void TowerChooseButton::OnActivated() {
    if (!chooseButton) return;
    // Cleared first, so repeated showings do not stack handlers and spend several towers on one
    // tap.
    chooseButton->onClick.Clear();
    if (!_ownedTower) return;
    // An empty stock does nothing when tapped: there is no video offer for towers here.
    chooseButton->onClick.Subscribe(this, [this] {
        if (Count() > 0) SetTower();
    });
}

void TowerChooseButton::SetTower() {
    if (!_ownedTower) return;
    TowerSave::Update(-1, *_ownedTower);
    setTowerEvent.Raise(_towerData);
    closeTowerChooseEvent.Raise();
}
