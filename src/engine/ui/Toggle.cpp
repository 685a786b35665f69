/*
 * Keeps a toggle's value, its graphic and its group in step. Taps and both setters end in `Set`,
 * and `Tick` puts the graphic right if something else switched it.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (graphic) graphic->SetEnabled(on);
    if (on == isOn_) return;
    isOn_ = on;
    // `isOn_` is already set here, so listeners of the toggles being turned off find this one on.
    if (on && group_) group_->NotifyOn(*this);
    if (notify) onValueChanged.Raise(on);
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    if (group_) group_->Remove(*this);
    group_ = group;
    if (!group_) return;
    group_->Add(*this);
    if (isOn_) group_->NotifyOn(*this);
}

void Toggle::OnTapped() {
    if (isOn_ && group_ && !group_->allowSwitchOff) return;
    SetIsOn(!isOn_);
}

void Toggle::Tick(float seconds) {
    Selectable::Tick(seconds);
    if (graphic && graphic->Enabled() != isOn_) graphic->SetEnabled(isOn_);
}

void Toggle::OnDisposed() {
    if (group_) group_->Remove(*this);
}
