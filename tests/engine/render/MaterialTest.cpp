/*
 * Checks how a material's blend mode sets its other render state, how properties are stored and
 * converted, and how renderers share or own materials. The first tests need no scene; the last
 * makes two renderers on one shared material and shows that neither a private copy nor a property
 * block changes it.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"

TEST(MaterialTest, BlendModesSetQueueDepthWritesAndTheShadowPass) {
    const struct {
        BlendMode mode;
        int queue;
        bool depthWrite;
        bool shadows;
        BlendFactor source;
        BlendFactor destination;
    } cases[] = {
        {BlendMode::Alpha, RenderQueue::kTransparent, false, false, BlendFactor::SrcAlpha,
         BlendFactor::OneMinusSrcAlpha},
        {BlendMode::Additive, RenderQueue::kTransparent, false, false, BlendFactor::One, BlendFactor::One},
        {BlendMode::Opaque, RenderQueue::kShadersOwn, true, true, BlendFactor::One, BlendFactor::Zero},
    };
    // One material goes through all the modes, opaque last, so that going back must undo what the
    // transparent modes set: depth writes and the shadow pass come on again.
    Material material;
    for (const auto& c : cases) {
        material.SetBlendMode(c.mode);
        EXPECT_EQ(material.RenderQueueValue(), c.queue);
        EXPECT_EQ(material.DepthWrite(), c.depthWrite);
        EXPECT_EQ(material.GetShaderPassEnabled(Material::kShadowCaster), c.shadows);
        EXPECT_EQ(material.SourceBlend(), c.source);
        EXPECT_EQ(material.DestinationBlend(), c.destination);
    }
    EXPECT_EQ(material.GetTag("RenderType"), "");
    // Opaque leaves the queue to the shader, so the effective one is worked out from the
    // material's keywords: geometry, until alpha testing moves it on.
    EXPECT_EQ(material.EffectiveRenderQueue(), RenderQueue::kGeometry);
    material.EnableKeyword("_ALPHATEST_ON");
    EXPECT_EQ(material.EffectiveRenderQueue(), RenderQueue::kAlphaTest);
}

TEST(MaterialTest, PropertiesReadBackByNameOrIdWithDefaults) {
    Material material(Material::kLit, Color::Hex(0xFF8577));
    material.SetFloat("_Surface", 1);
    material.SetInt("_Blend", 2);
    EXPECT_EQ(material.GetFloat(PropertySheet::PropertyId("_Surface")), 1);
    EXPECT_EQ(material.GetInt("_Surface"), 1) << "a float reads as an int";
    EXPECT_EQ(material.GetFloat("_Blend"), 2);
    // A name never set reads as 0, or as white where a colour is asked for.
    EXPECT_EQ(material.GetFloat("_Never"), 0);
    EXPECT_EQ(material.GetColor("_Never"), kWhite);
    EXPECT_EQ(material.Color(), Color::Hex(0xFF8577));

    material.SetTextureOffset("_MainTex", {0.25f, 0.5f});
    // The offset goes into the last two parts and leaves the tiling of (1, 1) in the first two as
    // it was.
    EXPECT_EQ(material.GetVector("_MainTex_ST"), Vec4(1, 1, 0.25f, 0.5f)) << "offsets live in the tiling vector";
    EXPECT_EQ(material.GetTextureScale("_MainTex"), Vec2(1, 1));
}

class RendererMaterialsTest : public EngineTest {};

TEST_F(RendererMaterialsTest, OwnMaterialsAreCopiesMadeOnce) {
    const auto shared = std::make_shared<Material>();
    MeshRenderer& first = SceneObject::Create("a").Add<MeshRenderer>(nullptr, shared);
    MeshRenderer& second = SceneObject::Create("b").Add<MeshRenderer>(nullptr, shared);

    const MaterialPtr own = first.Material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(first.Material(), own) << "the copy is made on the first call only";
    // Changes the first renderer's copy; the shared original and the second renderer must not
    // notice.
    own->SetColor(kBlack);
    EXPECT_EQ(shared->Color(), kWhite);
    EXPECT_EQ(second.SharedMaterial(), shared);

    MaterialPropertyBlock block;
    block.SetColor("_BaseColor", kBlack);
    second.SetPropertyBlock(block, 1);
    MaterialPropertyBlock read;
    second.GetPropertyBlock(read, 1);
    EXPECT_EQ(read.GetColor("_BaseColor"), kBlack);
    // The block still holds black from slot 1, so reading a slot that has none must also clear it.
    second.GetPropertyBlock(read, 0);
    EXPECT_TRUE(read.IsEmpty());
    EXPECT_EQ(shared->Color(), kWhite);
}
