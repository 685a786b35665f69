/*
 * Keeps the render state of a lit material in step with three of its shader floats.
 * ChangeTransparency writes the floats and hands over to SetupMaterialBlendMode, which works out
 * blending, depth writing, queue, keywords and the shadow pass from them. The material holds all
 * the state, so IsTransparency needs only to read a float back, and code that sets the floats by
 * hand has to run the setup afterwards.
 */
#include "core/cosmetics/StandardShaderUtils.h"

#include <stdexcept>

namespace StandardShaderUtils {

namespace {

constexpr const char* kSurface = "_Surface";
constexpr const char* kBlend = "_Blend";
constexpr const char* kAlphaClip = "_AlphaClip";
constexpr const char* kAlphaTestOn = "_ALPHATEST_ON";
constexpr const char* kPremultiplyOn = "_ALPHAPREMULTIPLY_ON";
constexpr const char* kRenderType = "RenderType";

enum class Surface { Opaque = 0, Transparent = 1 };
enum class Blend { Alpha = 0, Premultiply = 1, Additive = 2, Multiply = 3 };

}  // namespace

bool IsTransparency(const Material& material) {
    return material.GetFloat(kSurface) == static_cast<float>(Surface::Transparent);
}

void ChangeTransparency(Material& material, bool transparent) {
    if (transparent) {
        material.SetFloat(kSurface, static_cast<float>(Surface::Transparent));
        material.SetFloat(kBlend, static_cast<float>(Blend::Alpha));
    } else {
        material.SetFloat(kSurface, static_cast<float>(Surface::Opaque));
    }
    SetupMaterialBlendMode(&material);
}

void SetupMaterialBlendMode(Material* material) {
    if (!material) throw std::invalid_argument("material");
    if (material->GetFloat(kAlphaClip) == 1) {
        material->EnableKeyword(kAlphaTestOn);
    } else {
        material->DisableKeyword(kAlphaTestOn);
    }
    // The cast drops the fraction, so 0.5 counts as opaque here. Whatever does not come out as 0
    // takes the transparent path below, while IsTransparency asks for exactly 1.
    if (static_cast<int>(material->GetFloat(kSurface)) == static_cast<int>(Surface::Opaque)) {
        material->SetOverrideTag(kRenderType, "");
        material->SetBlend(BlendFactor::One, BlendFactor::Zero);
        material->SetDepthWrite(true);
        material->DisableKeyword(kPremultiplyOn);
        material->SetRenderQueue(RenderQueue::kShadersOwn);
        material->SetShaderPassEnabled(Material::kShadowCaster, true);
        return;
    }
    const auto blend = static_cast<Blend>(static_cast<int>(material->GetFloat(kBlend)));
    switch (blend) {
        case Blend::Alpha: material->SetBlend(BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha); break;
        // The colour has already been multiplied by its alpha, so only what lies behind is scaled.
        case Blend::Premultiply: material->SetBlend(BlendFactor::One, BlendFactor::OneMinusSrcAlpha); break;
        case Blend::Additive: material->SetBlend(BlendFactor::One, BlendFactor::One); break;
        case Blend::Multiply: material->SetBlend(BlendFactor::DstColor, BlendFactor::Zero); break;
        // For a number outside the four modes the material keeps its former blending, tag, depth
        // writing and queue; only the alpha test keyword has been updated by then.
        default: return;
    }
    material->SetOverrideTag(kRenderType, "Transparent");
    material->SetDepthWrite(false);
    if (blend == Blend::Premultiply) {
        material->EnableKeyword(kPremultiplyOn);
    } else {
        material->DisableKeyword(kPremultiplyOn);
    }
    material->SetRenderQueue(RenderQueue::kTransparent);
    material->SetShaderPassEnabled(Material::kShadowCaster, false);
}

}  // namespace StandardShaderUtils
