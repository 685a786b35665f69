/*
 * Holds what the shop's item buttons share: the cached rect transform and the chosen look.
 */
#include "screens/shop/NewItemShopButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace Quenda::Garrowen {

// Overrides must call this, since it is what fills rectTransform.
void NewItemShopButton::OnCreated() {
    rectTransform = Object().Get<RectTransform>();
}

void NewItemShopButton::UpdateChose(bool isChose) {
    if (backGroundImage) backGroundImage->sprite = buttonBackgrounds[isChose ? 1 : 0];
    if (lightBackground) lightBackground->SetActive(isChose);
}

}  // namespace Quenda::Garrowen
