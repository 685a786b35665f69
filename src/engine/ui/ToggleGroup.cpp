/*
 * Holds the toggles that joined and turns the others off when one comes on. That goes through
 * `Toggle::SetIsOn`, which calls back into the group only for a toggle coming on, so the chain
 * stops there.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

void ToggleGroup::Add(Toggle& toggle) {
    if (std::ranges::find(toggles_, Ref<Toggle>(toggle)) == toggles_.end()) toggles_.emplace_back(toggle);
}

void ToggleGroup::Remove(Toggle& toggle) {
    std::erase_if(toggles_, [&toggle](const Ref<Toggle>& held) { return !held || held.Get() == &toggle; });
}

bool ToggleGroup::AnyOn() const {
    return !ActiveToggles().empty();
}

std::vector<Ref<Toggle>> ToggleGroup::ActiveToggles() const {
    std::vector<Ref<Toggle>> on;
    for (const Ref<Toggle>& toggle : toggles_) {
        if (toggle && toggle->IsOn()) on.push_back(toggle);
    }
    return on;
}

void ToggleGroup::SetAllOff() {
    for (const Ref<Toggle>& toggle : std::vector(toggles_)) {
        if (toggle) toggle->SetIsOn(false);
    }
}

void ToggleGroup::NotifyOn(Toggle& toggle) {
    // Walks a copy, since a listener told of the change may add or remove toggles.
    for (const Ref<Toggle>& other : std::vector(toggles_)) {
        if (other && other.Get() != &toggle) other->SetIsOn(false);
    }
}
