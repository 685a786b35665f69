#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/cosmetics/Skin.h"
#include "engine/render/Material.h"

/// How a shop skin is unlocked.
enum class TypeUnlockSkin : int32_t { NONE = 0, SPIN = 2, COIN = 4, VIDEO = 8 };

/// A shop entry for a skin, hat or pet. Nothing reads these yet.
struct DataShop {
    int32_t idSkin = 0;
    TypeUnlockSkin typeUnlock = TypeUnlockSkin::NONE;
    int32_t numberVideoUnlock = 0;
    int32_t numberCoinUnlock = 0;
    int32_t levelUnlock = 0;
};

struct DataShopSkin {
    std::vector<DataShop> listDataShopHats;
    std::vector<DataShop> listDataShopSkins;
    std::vector<DataShop> listDataShopPets;
    std::vector<DataShop> listDataShopBrindles;
};

/// Body and death materials by skin. Nothing reads them yet.
struct DataMaterial {
    std::map<Quenda::Skin, std::vector<MaterialPtr>> dictMaterialsBody;
    std::map<Quenda::Skin, std::vector<MaterialPtr>> dictMaterialsDead;
};
