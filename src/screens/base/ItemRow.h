#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "services/utilities/SimplePool.h"

class Button;
class Label;
class UiImage;
struct ItemInfo;

/// The steps the shop and the backpack share: a row of pooled item buttons under one parent, the info lines beside
/// it, and the buttons that stand only while they have something to do.
namespace ItemRow {

/// Grows the row to `wanted` buttons from the pool. The pool's queue can still name buttons of ours that were put
/// on show by activation, or that were queued twice; those are skipped, so each button stands in the row once.
template <class T>
void Grow(std::vector<Ref<T>>& buttons, const TemplateOf<T>& prefab, size_t wanted, Ref<SceneObject> parent) {
    if (!prefab) return;
    while (buttons.size() < wanted) {
        SceneObject& object = SimplePool::Spawn(static_cast<const Template&>(prefab), false);
        const Ref<T> button = object.Get<T>();
        if (!button) return;
        if (std::find(buttons.begin(), buttons.end(), button) != buttons.end()) continue;
        if (parent) object.SetParent(parent, false);
        object.SetLocalPosition({});
        object.SetLocalScale(1);
        buttons.push_back(button);
    }
}

/// Gives every button of the row back to the pool.
template <class T>
void Hide(const std::vector<Ref<T>>& buttons) {
    for (const Ref<T>& button : buttons) {
        if (button) SimplePool::Despawn(button->Object());
    }
}

/// Shows the first buttons of the row, one for each entry, each set up with its entry.
template <class T, class Data>
void Show(const std::vector<Ref<T>>& buttons, const std::vector<Data>& list) {
    for (size_t i = 0; i < list.size() && i < buttons.size(); ++i) {
        buttons[i]->Object().SetActive(true);
        buttons[i]->Init(list[i]);
    }
}

/// Shows or hides each of the objects, as the screens do with what they cover.
void SetActive(const std::vector<Ref<SceneObject>>& objects, bool active);

/// An info line: its icon is shown only when the info asks for one.
void ShowInfo(const Ref<UiImage>& icon, const Ref<Label>& text, const ItemInfo& info);

/// Shows the button only when there is an action, which it then runs on click, on behalf of `owner`.
void AddListenerOrDisable(Owner owner, const Ref<Button>& button, Callback<> action);

}  // namespace ItemRow
