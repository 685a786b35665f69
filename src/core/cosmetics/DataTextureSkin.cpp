/*
 * Hands out skin ids at random from a shuffled bag and looks up reward pictures. Both random draws
 * go through `Draw` and share one bag and one position, so a draw for a different count starts a
 * fresh bag.
 */
#include "core/cosmetics/DataTextureSkin.h"

#include <numeric>

#include "core/progress/PlayerDataManager.h"
#include "services/utilities/VorlenExtensions.h"

int DataTextureSkin::GetRandomTextureSkin() {
    if (textureSkins.empty()) return -1;
    return Draw(static_cast<int>(textureSkins.size()), false);
}

int DataTextureSkin::GetRandomTextureListSkin() {
    // Without player data the level counts as 1, which gives set 0.
    const int level = PlayerDataManager::Instance ? PlayerDataManager::Instance->GetDataLevel().level : 1;
    if (level < kListSkinLevel) return 0;
    return Draw(static_cast<int>(textureListSkins.size()), true);
}

int DataTextureSkin::Draw(int count, bool rebuildWhenEmpty) {
    if (static_cast<int>(listRandom.size()) != count || (rebuildWhenEmpty && listRandom.empty())) {
        listRandom.resize(static_cast<size_t>(count));
        std::iota(listRandom.begin(), listRandom.end(), 0);
        ResetListRandom();
    }
    if (listRandom.empty()) return 0;
    // With 3 ids, draws use positions 0, 1 and 2; the fourth finds the position at 3 and
    // reshuffles. The last id of one round can therefore come first in the next.
    if (currentId >= static_cast<int>(listRandom.size())) ResetListRandom();
    return listRandom[static_cast<size_t>(currentId++)];
}

void DataTextureSkin::ResetListRandom() {
    Vorlen::VorlenExtensions::Shuffle(listRandom);
    currentId = 0;
}

Sprite DataTextureSkin::GetIcon(Quenda::TypeEquipment type, int id) const {
    // Only skins have pictures; ids count from 1.
    if (type != Quenda::TypeEquipment::Skin || id < 1 || id > static_cast<int>(iconSkins.size())) return {};
    return iconSkins[static_cast<size_t>(id - 1)];
}

Sprite DataTexture::GetIconKey(bool isActive) const {
    const size_t index = isActive ? 1 : 0;
    return index < ListIconSprKey.size() ? ListIconSprKey[index] : Sprite{};
}
