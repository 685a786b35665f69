/*
 * Gives a backpack button its chosen or plain look through its background picture and its light.
 */
#include "screens/backpack/NewItemBackpackButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace Quenda::Garrowen {

// An override has to call this one too, or rectTransform stays unset.
void NewItemBackpackButton::OnCreated() {
    rectTransform = Object().Get<RectTransform>();
}

void NewItemBackpackButton::UpdateChose(bool isChose) {
    if (backGroundImage) backGroundImage->sprite = buttonBackgrounds[isChose ? 1 : 0];
    if (lightBackground) lightBackground->SetActive(isChose);
}

}  // namespace Quenda::Garrowen
