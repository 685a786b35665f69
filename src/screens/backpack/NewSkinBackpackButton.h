#pragma once

#include <optional>

#include "core/catalogs/OwnedItems.h"
#include "core/catalogs/SkinData.h"
#include "screens/backpack/NewItemBackpackButton.h"

class Button;

namespace Quenda::Garrowen {

/// A skin in the backpack; no list of the backpack holds one, and it shows no info.
class NewSkinBackpackButton : public NewItemBackpackButton {
public:
    Ref<Button> skinChooseButton;
    Ref<UiImage> skinImage;
    Ref<Button> showModelButton;
    SkinData skinData;
    std::optional<OwnedSkin> ownedSkin;

    /// Hides the button when the skin is not owned.
    void Init(const SkinData& data);
    void UpdateUsing(bool isUsing);
};

}  // namespace Quenda::Garrowen
