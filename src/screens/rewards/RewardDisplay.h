#pragma once

#include "engine/base/Ref.h"

class Label;
class UiImage;
namespace Quenda {
class RewardEndGame;
}

/// How a ladder prize is pictured: the coin icon and its replacement coins when the item is already owned, else
/// the item's own icon, at the sprite's size.
namespace RewardDisplay {

bool IsUnlocked(const Quenda::RewardEndGame& reward);
/// `coinText`, when given, shows "+{0}" of the replacement coins for an owned item and hides otherwise.
void Show(const Quenda::RewardEndGame& reward, Ref<UiImage> image, Ref<Label> coinText);

}  // namespace RewardDisplay
