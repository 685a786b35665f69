#pragma once

#include "screens/backpack/NewItemBackpackButton.h"

namespace Quenda::Garrowen {

/// A tower in the backpack; no list of the backpack holds one yet.
class NewTowerBackpackButton : public NewItemBackpackButton {};

}  // namespace Quenda::Garrowen
