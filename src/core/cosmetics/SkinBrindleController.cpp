/*
 * Dresses characters that have several materials by writing textures into per-slot property
 * blocks. A skin id selects a texture set, and each matcher selects one texture of that set for
 * its slots.
 */
#include "core/cosmetics/SkinBrindleController.h"

#include "core/cosmetics/DataTextureSkin.h"
#include "core/progress/PlayerDataManager.h"
#include "engine/render/SkinnedMeshRenderer.h"

const int SkinBrindleController::MainTex = PropertySheet::PropertyId("_MainTex");

MaterialPropertyBlock& SkinBrindleController::PropertyBlock() {
    return block_;
}

void SkinBrindleController::InitOtherSkins() {
    const int level = PlayerDataManager::Instance ? PlayerDataManager::Instance->GetDataLevel().level : 1;
    // Level 5 still leaves the look untouched; level 6 is the first to draw a set.
    if (level > kRandomSkinAbove && dataTextureSkin) ChangeSkin(dataTextureSkin->GetRandomTextureListSkin());
}

void SkinBrindleController::ChangeSkin(int id) {
    if (id < 0) id = 0;
    skin = static_cast<Quenda::Skin>(id);
    if (!dataTextureSkin) return;
    // An id past the last set throws `std::out_of_range`, after `skin` has already been changed.
    const auto& set = dataTextureSkin->textureListSkins.at(static_cast<size_t>(id));
    MaterialPropertyBlock& block = PropertyBlock();
    for (const SkinMaterialMatcher& matcher : skinMaterialMatchers) {
        if (!matcher.renderer) continue;
        for (const int32_t slot : matcher.materialIds) {
            // One block serves all slots, so it is loaded with the slot's own values before the
            // texture is replaced.
            matcher.renderer->GetPropertyBlock(block, slot);
            block.SetTexture(MainTex, set.at(static_cast<size_t>(matcher.textureId)));
            matcher.renderer->SetPropertyBlock(block, slot);
        }
    }
}
