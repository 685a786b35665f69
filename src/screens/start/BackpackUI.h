#pragma once

#include <vector>

#include "core/catalogs/WeaponData.h"
#include "engine/base/EventChannel.h"
#include "engine/scene/Template.h"
#include "screens/base/UICanvas.h"

class Button;
class CanvasGroup;
class Label;
class RectTransform;

namespace Quenda::Garrowen {

class BackpackItemButton;

/// The trap backpack of the trap-choice state: one row a trap, traps first and then special traps. No flow of play
/// opens it.
class BackpackUI : public UICanvas {
public:
    EventChannel<> updateTrapCountChooseEvent;
    const WeaponDataSO* weaponDataSo = nullptr;
    TemplateOf<BackpackItemButton> backpackItemButtonPrefab;
    Ref<RectTransform> content;
    /// The trap-choice state wires it.
    Ref<Button> acceptButton;
    /// Not written.
    Ref<Label> textTrapChooseCount;
    Ref<::CanvasGroup> canvasGroup;

    Ref<::CanvasGroup> CanvasGroup() const { return canvasGroup; }
    std::vector<Ref<BackpackItemButton>>& BackpackItemButtons() { return backpackItemButtons_; }
    std::vector<WeaponData> Traps() const;
    std::vector<WeaponData> SpecialTraps() const;

    void Show(bool isShown, bool isHideMain) override;
    /// Lays the rows out afresh.
    void Setup();
    void HideBackpackUI();

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDisposed() override;

private:
    void ReturnRows();
    /// Nothing to write: the count label is not filled.
    void OnTrapCountChanged() {}

    std::vector<Ref<BackpackItemButton>> backpackItemButtons_;
};

}  // namespace Quenda::Garrowen
