/*
 * Fills a skin's button from its catalog entry and its saved record, and passes the using flag on
 * to that record.
 */
#include "screens/backpack/NewSkinBackpackButton.h"

#include "core/catalogs/SkinSave.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiImage.h"
#include "screens/base/ScreenSprites.h"

namespace Quenda::Garrowen {

void NewSkinBackpackButton::Init(const SkinData& data) {
    skinData = data;
    ownedSkin = SkinSave::Load(data);
    if (skinImage) skinImage->sprite = ScreenSprites::Find(data.iconUI);
    // Init does not switch the object on, so a button being reused must be activated beforehand.
    if (!ownedSkin || !ownedSkin->isOwned) Object().SetActive(false);
}

void NewSkinBackpackButton::UpdateUsing(bool isUsing) {
    if (ownedSkin) SkinSave::UpdateUsing(isUsing, *ownedSkin);
}

}  // namespace Quenda::Garrowen
