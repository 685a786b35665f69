#pragma once

#include <vector>

#include "core/progress/ItemTypes.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"

/// The skin textures, one per skin id, and the sets of them for characters with several materials. Random skins
/// come from a bag that hands out every id once before it is shuffled again.
class DataTextureSkin {
public:
    using TexturePtr = PropertySheet::TexturePtr;

    std::vector<TexturePtr> textureSkins;
    std::vector<std::vector<TexturePtr>> textureListSkins;
    std::vector<MaterialPtr> bodyOutlineMaterials;
    std::vector<MaterialPtr> hatOutlineMaterials;
    std::vector<Template> Hats;
    /// The reward popups' picture of each skin, from id 1.
    std::vector<Sprite> iconSkins;

    /// The bag, and how far it has been drawn.
    std::vector<int> listRandom;
    int currentId = 0;

    /// The current level from which characters of several materials wear random skins.
    static constexpr int kListSkinLevel = 6;

    /// -1 without textures.
    int GetRandomTextureSkin();
    /// 0 below level 6, where these characters all wear their first set.
    int GetRandomTextureListSkin();
    void ResetListRandom();
    /// A skin's picture from `iconSkins`; none for other kinds of equipment, which have no pictures.
    Sprite GetIcon(Quenda::TypeEquipment type, int id) const;

private:
    int Draw(int count, bool rebuildWhenEmpty);
};

/// Reward icons.
class DataTexture {
public:
    std::vector<Sprite> ListIconGotah;
    Sprite IconCoin;
    Sprite IconCoinLuckyWheel;
    /// The key unheld, then held.
    std::vector<Sprite> ListIconSprKey;

    /// The lobby's key counter: the held key's picture, or the unheld one's.
    Sprite GetIconKey(bool isActive) const;
};
