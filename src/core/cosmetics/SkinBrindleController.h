#pragma once

#include <vector>

#include "core/cosmetics/SkinCharaterController.h"
#include "engine/render/PropertySheet.h"

/// A skin controller for characters with several materials: each matcher puts one texture of the skin's set on
/// some material slots of one mesh, through property blocks, leaving the shared materials alone.
class SkinBrindleController : public SkinCharaterController {
public:
    struct SkinMaterialMatcher {
        Ref<SkinnedMeshRenderer> renderer;
        std::vector<int32_t> materialIds;
        /// Into the skin's texture set.
        int32_t textureId = 0;
    };

    std::vector<SkinMaterialMatcher> skinMaterialMatchers;

    static const int MainTex;
    static constexpr int32_t playerSkinId = 0;
    /// The level above which others wear random skins.
    static constexpr int kRandomSkinAbove = 5;

    void InitMySkin() override {}
    void InitOtherSkins() override;
    void ChangeSkin(int id) override;
    using SkinCharaterController::ChangeSkin;

private:
    MaterialPropertyBlock& PropertyBlock();

    MaterialPropertyBlock block_;
};
