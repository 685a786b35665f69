/*
 * Lists plain traps, then special ones, in rows taken from a pool. The rows are spawned once at
 * creation and kept in the vector; activation fills them through Setup, and deactivation hands
 * them back to the pool.
 */
#include "screens/start/BackpackUI.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "screens/start/BackpackItemButton.h"
#include "services/utilities/SimplePool.h"

namespace Quenda::Garrowen {

std::vector<WeaponData> BackpackUI::Traps() const {
    return weaponDataSo ? weaponDataSo->weaponTraps : std::vector<WeaponData>{};
}

std::vector<WeaponData> BackpackUI::SpecialTraps() const {
    return weaponDataSo ? weaponDataSo->weaponSpecialTraps : std::vector<WeaponData>{};
}

void BackpackUI::OnCreated() {
    UICanvas::OnCreated();
    if (backpackItemButtonPrefab && content) {
        const size_t rows = Traps().size() + SpecialTraps().size();
        for (size_t i = 0; i < rows; ++i) {
            const Ref<BackpackItemButton> row = SimplePool::Spawn(backpackItemButtonPrefab);
            if (!row) continue;
            row->Object().SetParent(content->Object(), false);
            backpackItemButtons_.push_back(row);
        }
    }
    updateTrapCountChooseEvent.Register(this, [this] { OnTrapCountChanged(); });
}

void BackpackUI::OnDisposed() {
    // The registered handler captures this object, so it must not stay in the channel after
    // disposal.
    updateTrapCountChooseEvent.Unregister(this);
}

void BackpackUI::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    if (isShow && canvasGroup) canvasGroup->alpha = 1;
}

void BackpackUI::OnActivated() {
    Setup();
}

void BackpackUI::OnDeactivated() {
    ReturnRows();
}

void BackpackUI::ReturnRows() {
    for (const Ref<BackpackItemButton>& row : backpackItemButtons_) {
        // The references stay in the vector, because Setup wakes these same rows again.
        if (row) SimplePool::Despawn(row->Object());
    }
}

void BackpackUI::Setup() {
    ReturnRows();
    std::vector<WeaponData> items = Traps();
    const std::vector<WeaponData> special = SpecialTraps();
    items.insert(items.end(), special.begin(), special.end());
    // Rows that failed to spawn were not stored, so there may be fewer rows than items: 6 items
    // over 5 rows show the first five.
    for (size_t i = 0; i < items.size() && i < backpackItemButtons_.size(); ++i) {
        const Ref<BackpackItemButton> row = backpackItemButtons_[i];
        if (!row) continue;
        // Activation clears the row's choice, so Init after it draws the row as not chosen.
        row->Object().SetActive(true);
        row->Init(items[i]);
    }
}

void BackpackUI::HideBackpackUI() {
    ReturnRows();
    Object().SetActive(false);
}

}  // namespace Quenda::Garrowen
