/*
 * Holds a material's shader name and draw state: queue, tags, passes and blend factors.
 * SetBlendMode sets several of these together, so finer changes belong after it.
 */
#include "engine/render/Material.h"

const int Material::kBaseColor = PropertySheet::PropertyId("_BaseColor");
const int Material::kMainTex = PropertySheet::PropertyId("_MainTex");

Material::Material(std::string shader, ::Color color) : shader_(std::move(shader)) {
    SetColor(color);
}

bool Material::IsUnlit() const {
    // A prefix test, so longer shader names that begin with kUnlit count too.
    return shader_.starts_with(kUnlit);
}

int Material::EffectiveRenderQueue() const {
    // A queue set outright wins; otherwise the alpha test keyword decides.
    if (renderQueue_ != RenderQueue::kShadersOwn) return renderQueue_;
    static const std::string alphaTest = "_ALPHATEST_ON";
    return IsKeywordEnabled(alphaTest) ? RenderQueue::kAlphaTest : RenderQueue::kGeometry;
}

void Material::SetOverrideTag(const std::string& tag, const std::string& value) {
    // An empty value removes the tag, and GetTag answers a missing tag with an empty string.
    if (value.empty()) {
        tags_.erase(tag);
    } else {
        tags_[tag] = value;
    }
}

std::string Material::GetTag(const std::string& tag) const {
    const auto found = tags_.find(tag);
    return found == tags_.end() ? std::string() : found->second;
}

void Material::SetShaderPassEnabled(const std::string& pass, bool enabled) {
    // Only disabled passes are stored, so a pass never mentioned counts as enabled.
    if (enabled) {
        disabledPasses_.erase(pass);
    } else {
        disabledPasses_.insert(pass);
    }
}

void Material::SetBlend(BlendFactor source, BlendFactor destination) {
    sourceBlend_ = source;
    destinationBlend_ = destination;
}

void Material::SetBlendMode(BlendMode mode) {
    const bool opaque = mode == BlendMode::Opaque;
    if (opaque) {
        SetBlend(BlendFactor::One, BlendFactor::Zero);
    } else if (mode == BlendMode::Alpha) {
        SetBlend(BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha);
    } else {
        // Any mode other than Opaque and Alpha adds the source to what is already there.
        SetBlend(BlendFactor::One, BlendFactor::One);
    }
    SetOverrideTag("RenderType", opaque ? "" : "Transparent");
    // Blended surfaces write no depth, or they would hide what is drawn behind them later.
    depthWrite_ = opaque;
    // Replaces any queue set before, also when going back to opaque.
    renderQueue_ = opaque ? RenderQueue::kShadersOwn : RenderQueue::kTransparent;
    SetShaderPassEnabled(kShadowCaster, opaque);
}
