#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/render/PropertySheet.h"

/// The standard blend-factor numbers, as stored in materials.
enum class BlendFactor {
    Zero = 0,
    One = 1,
    DstColor = 2,
    SrcColor = 3,
    OneMinusDstColor = 4,
    SrcAlpha = 5,
    OneMinusSrcColor = 6,
    DstAlpha = 7,
    OneMinusDstAlpha = 8,
    SrcAlphaSaturate = 9,
    OneMinusSrcAlpha = 10,
};

enum class BlendMode { Opaque, Alpha, Additive };
enum class CullMode { Off, Front, Back };

/// Draw order: lower queues draw first; from `kTransparent` on, far things draw before near ones.
namespace RenderQueue {
inline constexpr int kShadersOwn = -1;
inline constexpr int kBackground = 1000;
inline constexpr int kGeometry = 2000;
inline constexpr int kAlphaTest = 2450;
inline constexpr int kTransparent = 3000;
inline constexpr int kOverlay = 4000;
}  // namespace RenderQueue

/// How a surface is drawn: a shader, its named properties and keywords, and the fixed switches of blending, depth
/// and passes. Renderers share materials; `Renderer::Materials` gives a renderer copies of its own.
///
/// The shaders: names that start with "Universal/Lit" are the toon-lit surface (violet shade, rim, gloss, shadows),
/// "Universal/Unlit" draws the colour as it is (faces, decals). Properties they read: "_BaseColor", "_MainTex" with
/// "_MainTex_ST", "_EmissionColor", "_Gloss" (0 to 1), "_Rim" (0 to 1, default 1), "_SelfLit" (0 to 1: how much of
/// the colour ignores light), "_Cutoff" with the keyword "_ALPHATEST_ON", and the keyword "_ALPHAPREMULTIPLY_ON".
class Material : public PropertySheet {
public:
    static constexpr const char* kLit = "Universal/Lit";
    static constexpr const char* kUnlit = "Universal/Unlit";
    /// The pass that draws into the shadow map.
    static constexpr const char* kShadowCaster = "ShadowCaster";

    explicit Material(std::string shader = kLit, Color color = kWhite);

    /// A copy with every property, keyword and switch.
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    const std::string& ShaderName() const { return shader_; }
    void SetShaderName(std::string shader) { shader_ = std::move(shader); }
    bool IsUnlit() const;

    ::Color Color() const { return GetColor(kBaseColor); }
    void SetColor(::Color color) { PropertySheet::SetColor(kBaseColor, color); }
    using PropertySheet::SetColor;
    TexturePtr MainTexture() const { return GetTexture(kMainTex); }
    void SetMainTexture(TexturePtr texture) { SetTexture(kMainTex, std::move(texture)); }
    Vec2 MainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(Vec2 offset) { SetTextureOffset("_MainTex", offset); }

    void EnableKeyword(const std::string& keyword) { keywords_.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { keywords_.erase(keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const { return keywords_.contains(keyword); }

    /// `RenderQueue::kShadersOwn` draws at the shader's own place: geometry, or alpha test with "_ALPHATEST_ON".
    int RenderQueueValue() const { return renderQueue_; }
    void SetRenderQueue(int queue) { renderQueue_ = queue; }
    int EffectiveRenderQueue() const;

    /// Tags such as "RenderType"; an empty value removes one.
    void SetOverrideTag(const std::string& tag, const std::string& value);
    std::string GetTag(const std::string& tag) const;

    void SetShaderPassEnabled(const std::string& pass, bool enabled);
    bool GetShaderPassEnabled(const std::string& pass) const { return !disabledPasses_.contains(pass); }

    BlendFactor SourceBlend() const { return sourceBlend_; }
    BlendFactor DestinationBlend() const { return destinationBlend_; }
    void SetBlend(BlendFactor source, BlendFactor destination);
    bool IsBlended() const { return sourceBlend_ != BlendFactor::One || destinationBlend_ != BlendFactor::Zero; }
    bool DepthWrite() const { return depthWrite_; }
    void SetDepthWrite(bool write) { depthWrite_ = write; }
    CullMode Cull() const { return cull_; }
    void SetCull(CullMode cull) { cull_ = cull; }

    /// Sets blending, depth writes, queue and the shadow pass together: opaque draws at the shader's own queue and
    /// casts shadows; alpha and additive draw in the transparent queue without depth writes or shadows.
    void SetBlendMode(BlendMode mode);

    /// Whether the two draw alike: the same shader, values, keywords, tags, passes and switches.
    bool operator==(const Material&) const = default;

    static const int kBaseColor;
    static const int kMainTex;

private:
    std::string shader_;
    std::set<std::string> keywords_;
    std::map<std::string, std::string> tags_;
    std::set<std::string> disabledPasses_;
    int renderQueue_ = RenderQueue::kShadersOwn;
    BlendFactor sourceBlend_ = BlendFactor::One;
    BlendFactor destinationBlend_ = BlendFactor::Zero;
    bool depthWrite_ = true;
    CullMode cull_ = CullMode::Back;
};

using MaterialPtr = std::shared_ptr<Material>;
