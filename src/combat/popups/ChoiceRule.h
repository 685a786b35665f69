#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "services/utilities/SimplePool.h"
#include "services/utilities/VorlenExtensions.h"

/// The choice popups' rule for what to offer: three items at most, the player's own stock first but always with
/// one missing item among them when something is missing.
template <class T>
std::vector<T> PickChoices(const std::vector<T>& have, const std::vector<T>& dontHave) {
    constexpr size_t kShown = 3;
    std::vector<T> shown;
    if (have.size() >= kShown) {
        shown.assign(have.begin(), have.begin() + 2);
        shown.push_back(dontHave.empty() ? have[2] : dontHave.front());
        return shown;
    }
    shown = have;
    for (size_t i = 0; i < dontHave.size() && shown.size() < kShown; ++i) shown.push_back(dontHave[i]);
    return shown;
}

/// One hidden choice button for each catalog entry, in catalog order, hanging under `content`.
template <class Button, class Data>
std::vector<Ref<Button>> SpawnChoiceButtons(const TemplateOf<Button>& prefab, const std::vector<Data>& catalog,
                                            const Ref<SceneObject>& content) {
    std::vector<Ref<Button>> buttons;
    if (!prefab) return buttons;
    for (const Data& entry : catalog) {
        const Ref<Button> button = SimplePool::Spawn(prefab);
        if (!button) continue;
        if (content) button->Object().SetParent(content, false);
        button->Init(entry);
        button->Object().SetActive(false);
        buttons.push_back(button);
    }
    return buttons;
}

/// Hides and sets up each button that `fits` (reloading its saved record first when `reload`), sorts them into
/// `have` and `dontHave` by stock, shuffles both and returns what to offer.
template <class Button, class Fits>
std::vector<Ref<Button>> SortChoices(const std::vector<Ref<Button>>& buttons, bool reload, Fits fits,
                                     std::vector<Ref<Button>>& have, std::vector<Ref<Button>>& dontHave) {
    have.clear();
    dontHave.clear();
    for (const Ref<Button>& button : buttons) {
        if (!button || !fits(*button)) continue;
        if (reload) button->LoadData();
        button->Setup();
        (button->Count() < 1 ? dontHave : have).push_back(button);
        button->Object().SetActive(false);
    }
    Vorlen::VorlenExtensions::Shuffle(have);
    Vorlen::VorlenExtensions::Shuffle(dontHave);
    return PickChoices(have, dontHave);
}

/// Puts an offered button on show, last in its row.
inline void ShowChoice(SceneObject& object) {
    if (const Ref<SceneObject> parent = object.Parent()) object.SetSiblingIndex(parent->ChildCount());
    object.SetActive(true);
}

/// Shows or hides each of the objects.
inline void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) object->SetActive(active);
    }
}
