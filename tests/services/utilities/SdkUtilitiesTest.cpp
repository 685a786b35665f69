/*
 * Tries small helpers that share no state with one another: log formatting, the name list, pooled
 * particle effects and texture scrolling. The log test compares the complete recent log, and the
 * two component tests build their objects in code and let time run before they look.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "services/utilities/AutoDestructorFX.h"
#include "services/utilities/AutoScrollUV.h"
#include "services/utilities/DebugCustom.h"
#include "services/utilities/NameGenerator.h"
#include "services/utilities/SimplePool.h"
#include "support/EngineTest.h"

namespace {

using Vorlen::DebugCustom;
using Vorlen::NameGenerator;

class SdkUtilitiesTest : public EngineTest {};

TEST_F(SdkUtilitiesTest, DebugCustomJoinsItsValuesAsEachFormSays) {
    SceneObject& crib = SceneObject::Create("crib");
    DebugCustom::Log({"level", 3, 2.5});
    DebugCustom::Log("ads", {std::map<std::string, int>{{"shown", 2}, {"skipped", 1}}, true});
    DebugCustom::Log("gold", 300, {{"source", "chest"}, {"double", false}});
    DebugCustom::LogEvent("level_win", {{"level", "4"}, {"time", "61"}});
    DebugCustom::LogWarning("audio", "no clip", &crib);
    DebugCustom::LogColor({"a", "b"});
    // ElementsAre wants these six lines in this order and nothing else, so an extra log line from
    // elsewhere fails the test too. The map prints its entries by key because std::map keeps them
    // sorted.
    EXPECT_THAT(Log::Recent(), testing::ElementsAre("level | 3 | 2.5", "[ads] {shown: 2, skipped: 1} | true",
                                                    "[gold] 300 --- source: chest | double: false",
                                                    "level_win | params: level: 4 --- time: 61",
                                                    "[audio] no clip (on crib)", "<color=\"#ffa500ff\">a__b</color>"));
}

TEST_F(SdkUtilitiesTest, NamesAreDistinctShortAndGivenByTheirFirstWord) {
    // A set drops duplicates, so equal sizes mean that no name occurs twice.
    std::set<std::string_view> distinct(NameGenerator::Names.begin(), NameGenerator::Names.end());
    EXPECT_EQ(distinct.size(), NameGenerator::Names.size());
    int twoWords = 0;
    std::set<std::string> firstWords;
    for (const std::string_view name : NameGenerator::Names) {
        EXPECT_TRUE(name.size() >= 4 && name.size() <= 17) << name;
        // The search gives npos when it finds no character outside the list, so letters, spaces,
        // apostrophes and hyphens pass.
        EXPECT_EQ(name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz '-"), name.npos) << name;
        // The comparison adds 1 for a name with a space and 0 for one without.
        twoWords += name.find(' ') != name.npos;
        // For a name without a space find gives npos, and substr then takes the whole name.
        firstWords.emplace(name.substr(0, name.find(' ')));
    }
    EXPECT_EQ(twoWords, 19);
    // GetName gives the first word alone, so two-word names have to be looked up by that word.
    for (int i = 0; i < 200; ++i) EXPECT_TRUE(firstWords.contains(NameGenerator::GetName()));
}

}  // namespace

namespace {

TEST_F(SdkUtilitiesTest, AnEffectGoesBackToItsPoolWhenItHasBurntOut) {
    const Template puff("Puff", [](SceneObject& root) {
        ParticleSystem& effect = root.Add<ParticleSystem>();
        // With a duration of 0.2 and a lifetime of 0.3 the particles are gone after 0.5 seconds at
        // the latest. The effect must still be active at 0.2 and be back in its pool by 0.8.
        effect.duration = 0.2f;
        effect.startLifetime = 0.3f;
        effect.burst = 4;
        root.Add<Vorlen::AutoDestructorFX>();
    });
    SceneObject& first = SimplePool::Spawn(puff, {}, {});
    Run(0.2);
    EXPECT_TRUE(first.IsActive());
    Run(0.6);
    EXPECT_FALSE(first.IsActive());
    EXPECT_EQ(SimplePool::GetStackCount(puff), 1);
    EXPECT_EQ(&SimplePool::Spawn(puff, {}, {}), &first);
}

TEST_F(SdkUtilitiesTest, ScrollingMovesTheOffsetOnlyThroughTheRenderersBlock) {
    SceneObject& river = SceneObject::Create("river");
    MeshRenderer& renderer = river.Add<MeshRenderer>();
    const MaterialPtr water = std::make_shared<Material>();
    // The first two numbers are the texture's scale and the last two its offset; scrolling may
    // change the offset alone.
    water->SetVector("_MainTex_ST", {2, 2, 0.5f, 0});
    renderer.SetSharedMaterial(water);
    Vorlen::AutoScrollUV& scroll = river.Add<Vorlen::AutoScrollUV>();
    scroll.scrollSpeed = {1, -0.5f};
    Run(1);
    MaterialPropertyBlock block;
    renderer.GetPropertyBlock(block, 0);
    const Vec4 scrolled = block.GetVector("_MainTex_ST");
    EXPECT_FLOAT_EQ(scrolled.x, 2);
    // One second at speed 1 moves the offset from 0.5 to 1.5, and at -0.5 from 0 to -0.5. The
    // tolerance allows for a small difference in the time counted.
    EXPECT_NEAR(scrolled.z, 1.5f, 0.03f);
    EXPECT_NEAR(scrolled.w, -0.5f, 0.03f);
    // The shared material keeps its numbers, so other renderers that use it do not scroll along.
    EXPECT_EQ(water->GetVector("_MainTex_ST"), Vec4(2, 2, 0.5f, 0));
}

}  // namespace
