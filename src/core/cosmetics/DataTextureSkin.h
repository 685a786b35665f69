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
    /// The catalogs hold no icons for equipment rewards: none.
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
    std::vector<Sprite> ListIconSprKey;

    /// None: the lobby's key counter shows no key picture.
    Sprite GetIconKey(bool isActive) const;
};
