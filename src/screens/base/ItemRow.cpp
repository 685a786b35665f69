/*
 * Carries the shared row and info helpers that need no template. Null references are skipped, so a
 * screen may leave an icon, a text or a button unset.
 */
#include "screens/base/ItemRow.h"

#include "core/catalogs/ItemInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "screens/base/ScreenSprites.h"

namespace ItemRow {

void SetActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) object->SetActive(active);
    }
}

void ShowInfo(const Ref<UiImage>& icon, const Ref<Label>& text, const ItemInfo& info) {
    if (icon) {
        icon->Object().SetActive(info.isShowIcon);
        if (info.isShowIcon) icon->sprite = ScreenSprites::Find(info.icon);
    }
    if (text) text->text = info.info;
}

void AddListenerOrDisable(Owner owner, const Ref<Button>& button, Callback<> action) {
    if (!button) return;
    button->Object().SetActive(static_cast<bool>(action));
    // Listeners added earlier stay, so a caller that sets the same button up again unsubscribes
    // first, as the backpack does.
    if (action) button->onClick.Subscribe(owner, [action] { action(); });
}

}  // namespace ItemRow
