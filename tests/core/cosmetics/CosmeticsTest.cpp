/*
 * Checks what characters wear and how it moves: skins drawn from a bag, textures set on materials
 * or on property blocks, a pet that trails its owner, scrolling texture offsets and blend shape
 * tweens. Most tests describe a small object tree in a Template, spawn it, then call its
 * controller or advance the world with Step and Run. The controllers share the fixture's catalog
 * through a plain pointer, and textures are compared by pointer. The user's level, held by the
 * PlayerDataManager singleton, decides whether sets of textures are drawn.
 */
#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>

#include "core/cosmetics/AutoScrollUV.h"
#include "core/cosmetics/DataTextureSkin.h"
#include "core/cosmetics/PetController.h"
#include "core/cosmetics/SkinBrindleController.h"
#include "core/cosmetics/SkinCharaterController.h"
#include "core/cosmetics/SkinnedMeshRendererExtenstion.h"
#include "core/progress/PlayerDataManager.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "gameplay/support/AIWorld.h"

namespace {

using TexturePtr = DataTextureSkin::TexturePtr;

/// The yard, and a skin catalog of four single textures and three sets of two.
class CosmeticsTest : public AIWorld {
protected:
    CosmeticsTest() {
        for (int i = 0; i < 4; ++i) skins.textureSkins.push_back(Pixel(i));
        // Set i holds shades 10 + i and 20 + i, so a test can tell both which set is worn and
        // which of its two textures went to a slot.
        for (int i = 0; i < 3; ++i) skins.textureListSkins.push_back({Pixel(10 + i), Pixel(20 + i)});
    }

    static TexturePtr Pixel(int shade) {
        // The shade must stay at 31 or below, since 32 * 8 = 256 no longer fits in a byte. The
        // largest used here is 22, giving 176.
        const auto value = static_cast<uint8_t>(shade * 8);
        return std::make_shared<Texture>(Image(1, 1, {value, value, value, 255}));
    }

    /// Stores the level the user has reached, as the progress record does.
    void ReachLevel(int level) {
        // The singleton is made once and used again, so a test can call this several times to move
        // the level on.
        if (!PlayerDataManager::Instance) SceneObject::Create("PlayerDataManager").Add<PlayerDataManager>();
        DataLevel data;
        data.level = level;
        data.displayLevel = level;
        PlayerDataManager::Instance->SetDataLevel(data);
    }

    DataTextureSkin skins;
};

TEST_F(CosmeticsTest, EverySkinIsDrawnOncePerPassOfTheBag) {
    for (int pass = 0; pass < 3; ++pass) {
        // A multiset keeps repeats, so a skin drawn twice within a pass fails the comparison. Four
        // draws use up the bag and the next pass has to refill it.
        std::multiset<int> drawn;
        for (int i = 0; i < 4; ++i) drawn.insert(skins.GetRandomTextureSkin());
        EXPECT_EQ(drawn, (std::multiset<int>{0, 1, 2, 3})) << "pass " << pass;
    }
    skins.textureSkins.push_back(Pixel(4));
    std::multiset<int> grown;
    for (int i = 0; i < 5; ++i) grown.insert(skins.GetRandomTextureSkin());
    EXPECT_EQ(grown, (std::multiset<int>{0, 1, 2, 3, 4})) << "a catalog of another size rebuilds the bag";

    DataTextureSkin empty;
    // An empty catalog gives -1 and not an index, so a caller has to test for it before using the
    // result.
    EXPECT_EQ(empty.GetRandomTextureSkin(), -1);
}

TEST_F(CosmeticsTest, SetsOfSkinsAreDrawnOnlyFromLevelSix) {
    ReachLevel(5);
    // Up to level 5 the answer is set 0 without a draw.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(skins.GetRandomTextureListSkin(), 0);
    EXPECT_TRUE(skins.listRandom.empty()) << "the bag is not touched below level 6";

    ReachLevel(6);
    std::multiset<int> drawn;
    // Six draws are two passes over three sets, so each index has to turn up exactly twice.
    for (int i = 0; i < 6; ++i) drawn.insert(skins.GetRandomTextureListSkin());
    EXPECT_EQ(drawn, (std::multiset<int>{0, 0, 1, 1, 2, 2}));
}

TEST_F(CosmeticsTest, ASkinControllerDressesBodyAndHandsAndCopiesAnother) {
    const Template recipe("skinned baby", [this](SceneObject& root) {
        SkinCharaterController& controller = root.Add<SkinCharaterController>();
        controller.dataTextureSkin = &skins;
        SceneObject& body = root.AddChild("body");
        controller.skinnedBodyMeshRenderer = &body.Add<SkinnedMeshRenderer>();
        // The body has two materials, so a change of skin that dresses just the first one is
        // noticed.
        controller.skinnedBodyMeshRenderer->SetSharedMaterials(
            {std::make_shared<Material>(), std::make_shared<Material>()});
        SceneObject& hands = root.AddChild("hands");
        controller.skinnedHandMeshRenderer = &hands.Add<SkinnedMeshRenderer>();
        controller.skinnedHandMeshRenderer->SetSharedMaterial(std::make_shared<Material>());
        // The controller has no field for this renderer. It is there to show that AllRenderers
        // takes in the whole tree: body, hands and bib make 3.
        root.AddChild("bib").Add<MeshRenderer>();
    });
    Ref<SkinCharaterController> mine = recipe.Spawn().Get<SkinCharaterController>();
    Ref<SkinCharaterController> other = recipe.Spawn().Get<SkinCharaterController>();
    EXPECT_EQ(mine->AllRenderers.size(), 3u) << "collected when created";

    // True when every material of body and hands has this very texture; the bib is not looked at.
    auto wears = [](const SkinCharaterController& controller, const TexturePtr& texture) {
        for (const auto& mesh : {controller.skinnedBodyMeshRenderer, controller.skinnedHandMeshRenderer}) {
            for (const MaterialPtr& material : mesh->Materials()) {
                if (material->MainTexture() != texture) return false;
            }
        }
        return true;
    };
    struct Case {
        Quenda::TypeEquipment type;
        int id;
        int worn;
    };
    const Case cases[] = {{Quenda::TypeEquipment::Skin, 2, 2},  {Quenda::TypeEquipment::Brindle, 3, 3},
                          {Quenda::TypeEquipment::Gator, 1, 1}, {Quenda::TypeEquipment::Hat, 3, 1},
                          {Quenda::TypeEquipment::Pet, 0, 1},   {Quenda::TypeEquipment::Skin, -1, 0}};
    for (const Case& c : cases) {
        // The cases build on each other. Gator 1 leaves skin 1 on, Hat 3 and Pet 0 are not skins
        // and change nothing, so 1 is still expected, and id -1 falls back to skin 0. Another
        // order would need other expected values.
        mine->ChangeSkin(c.type, c.id);
        EXPECT_EQ(static_cast<int>(mine->skin), c.worn) << static_cast<int>(c.type) << " " << c.id;
        EXPECT_TRUE(wears(*mine, skins.textureSkins[static_cast<size_t>(c.worn)]));
    }
    // The cast makes a value that ChangeSkin does not handle, and it throws instead of passing it
    // over as it does Hat and Pet.
    EXPECT_THROW(mine->ChangeSkin(static_cast<Quenda::TypeEquipment>(7), 1), std::invalid_argument);
    EXPECT_THROW(mine->ChangeSkin(4), std::out_of_range) << "ids past the catalog are a fault of the caller";

    mine->ChangeSkin(3);
    // The test has put no skin on this one so far, so texture 3 can only have come from the copy.
    other->CopyFrom(*mine);
    EXPECT_TRUE(wears(*other, skins.textureSkins[3]));

    // The flag tells the user's own character from the others. The user's renderers receive no
    // shadows while the others' do, and this includes the bib, which the skin change leaves out.
    mine->Init(true);
    other->Init(false);
    EXPECT_TRUE(std::none_of(mine->AllRenderers.begin(), mine->AllRenderers.end(),
                             [](const Ref<Renderer>& renderer) { return renderer->receiveShadows; }));
    EXPECT_TRUE(std::all_of(other->AllRenderers.begin(), other->AllRenderers.end(),
                            [](const Ref<Renderer>& renderer) { return renderer->receiveShadows; }));
    EXPECT_EQ(static_cast<int>(mine->skin), 0) << "with nothing equipped the user wears the first skin";
}

TEST_F(CosmeticsTest, ABrindleSkinGoesOnItsSlotsThroughBlocksAndOnlyPastLevelFive) {
    const MaterialPtr fur = std::make_shared<Material>();
    const MaterialPtr eyes = std::make_shared<Material>();
    const Template recipe("brindle", [&](SceneObject& root) {
        SkinBrindleController& controller = root.Add<SkinBrindleController>();
        controller.dataTextureSkin = &skins;
        SkinnedMeshRenderer& mesh = root.AddChild("body").Add<SkinnedMeshRenderer>();
        // Slots 0 and 2 share one material. Setting a texture on the material itself would reach
        // both slots and everything else drawn with it, hence a property block for each slot.
        mesh.SetSharedMaterials({fur, eyes, fur});
        // Each matcher names a renderer, the slots it covers and the texture to take from the set:
        // slots 0 and 2 get the second texture, slot 1 gets the first.
        controller.skinMaterialMatchers = {{&mesh, {0, 2}, 1}, {&mesh, {1}, 0}};
    });
    Ref<SkinBrindleController> brindle = recipe.Spawn().Get<SkinBrindleController>();
    const Ref<SkinnedMeshRenderer> mesh = brindle->skinMaterialMatchers[0].renderer;
    auto slotTexture = [&mesh](int slot) {
        MaterialPropertyBlock block;
        mesh->GetPropertyBlock(block, slot);
        return block.GetTexture(SkinBrindleController::MainTex);
    };

    // Set 2 holds shades 12 and 22, so slots 0 and 2 show 22 and slot 1 shows 12.
    brindle->ChangeSkin(2);
    EXPECT_EQ(slotTexture(0), skins.textureListSkins[2][1]);
    EXPECT_EQ(slotTexture(2), skins.textureListSkins[2][1]);
    EXPECT_EQ(slotTexture(1), skins.textureListSkins[2][0]);
    EXPECT_EQ(fur->MainTexture(), nullptr) << "the shared materials stay untouched";

    ReachLevel(5);
    // ChangeSkin obeys the caller at any level. It puts on set 0 here so that a change made by the
    // two Init calls could be seen; those are the ones that wait for level 6.
    brindle->ChangeSkin(0);
    brindle->InitOtherSkins();
    brindle->InitMySkin();
    EXPECT_EQ(slotTexture(1), skins.textureListSkins[0][0]) << "nothing changes up to level 5";
    ReachLevel(9);
    std::set<int> worn;
    // Three calls are one pass of the bag over three sets, so all of them have to be worn once.
    for (int i = 0; i < 3; ++i) {
        brindle->InitOtherSkins();
        worn.insert(static_cast<int>(brindle->skin));
        EXPECT_EQ(slotTexture(1), skins.textureListSkins[static_cast<size_t>(brindle->skin)][0]);
    }
    EXPECT_EQ(worn, (std::set<int>{0, 1, 2}));
}

TEST_F(CosmeticsTest, APetIdlesUntilGivenAnOwnerThenTrailsItFasterTheFartherBehind) {
    // The navigation mesh has to be there before the owner and the pet's agent are put on it.
    BakeAndMap();
    Character& owner = Spawn(kAIHider, {0, 0, 0});
    const Template recipe("pet", [](SceneObject& root) {
        PetController& pet = root.Add<PetController>();
        pet.navMeshAgent = &root.Add<NavAgent>();
    });
    Ref<PetController> pet = recipe.Spawn({-10, 0, 0}).Get<PetController>();
    // The agent only plans. If it also wrote the position or the rotation, it and the pet would
    // both move the same object.
    EXPECT_FALSE(pet->navMeshAgent->updatePosition) << "the pet moves itself";
    EXPECT_FALSE(pet->navMeshAgent->updateRotation);
    Run(1);
    const Vec3 idle = pet->Object().Position();
    // Height is left out of the comparison, as it may differ from the height the pet was spawned
    // at.
    EXPECT_LT(glm::distance(Vec3(idle.x, 0, idle.z), Vec3(-10, 0, 0)), 0.01f) << "no owner, no motion";

    // Init places the pet near its owner at once, at least kMinBehind away and at most
    // radiusBehindOwner.
    pet->Init(&owner);
    const float placed = glm::distance(pet->Object().Position(), owner.Object().Position());
    EXPECT_GE(placed, PetController::kMinBehind - 0.01f);
    EXPECT_LE(placed, pet->radiusBehindOwner + 0.01f);
    // The pet takes the faster of its own speed and its owner's, so it can keep up with a quick
    // owner.
    EXPECT_EQ(pet->Speed(), std::max(owner.Speed(), pet->speed));

    // Left 10 units behind, it runs at its speed times 10 / (2 x 5).
    pet->Object().SetPosition({-10, 0, 0});
    // Since the agent does not move the object, both have to be put in the new place, or the agent
    // would go on planning from the old one.
    pet->navMeshAgent->Warp({-10, 0, 0});
    Step();
    // At this distance the factor is 10 / 10 = 1. The tolerance allows for the distance covered
    // within the step itself.
    EXPECT_NEAR(pet->navMeshAgent->speed, pet->Speed() * 10 / 10, 0.1f);
    const Vec3 before = pet->Object().Position();
    Step(30);
    EXPECT_GT(glm::distance(pet->Object().Position(), before), 1.0f);
    Run(5);
    EXPECT_LE(glm::distance(pet->Object().Position(), owner.Object().Position()), pet->radiusBehindOwner + 1)
        << "it catches up";
}

TEST_F(CosmeticsTest, ScrollingUVMovesTheRenderersOwnCopyOfOneMaterial) {
    const MaterialPtr glass = std::make_shared<Material>();
    const MaterialPtr water = std::make_shared<Material>();
    water->SetMainTextureOffset({0.25f, 0});
    const Template recipe("aquarium", [&](SceneObject& root) {
        root.Add<MeshRenderer>().SetSharedMaterials({glass, water});
        AutoScrollUV& scroll = root.Add<AutoScrollUV>();
        // Slot 1 is the water; slot 0 is there to show that the glass does not scroll along.
        scroll.targetMaterialSlot = 1;
        scroll.scrollSpeed = {0.5f, -1};
    });
    Ref<MeshRenderer> renderer = recipe.Spawn().Get<MeshRenderer>();
    Run(1);
    const Vec2 offset = renderer->Materials()[1]->MainTextureOffset();
    // The offset starts from the material's own and grows by speed times time: 0.25 + 0.5 * 1 =
    // 0.75, and 0 - 1 * 1 = -1, not wrapped into 0 to 1. The tolerance takes up a frame more or
    // less.
    EXPECT_NEAR(offset.x, 0.75f, 0.03f);
    EXPECT_NEAR(offset.y, -1, 0.03f);
    EXPECT_EQ(renderer->Materials()[0]->MainTextureOffset(), Vec2(0));
    EXPECT_EQ(water->MainTextureOffset(), Vec2(0.25f, 0)) << "the shared material stays";
}

// One tween for a whole body gives each part the very weight, bit for bit, that a tween of the part's own would give
// it on every frame, however the parts started and whatever the ease; parts without the shape are left alone.
TEST_F(CosmeticsTest, ABodysPartsSquashOnOneTweenAsEachWouldOnItsOwn) {
    MeshData shaped;
    shaped.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    shaped.normals = {kForward, kForward, kForward};
    shaped.indices = {0, 1, 2};
    // The shape lowers each corner by 1 and has no normals of its own.
    shaped.blendShapes = {{"squash", {{0, -1, 0}, {0, -1, 0}, {0, -1, 0}}, {}}};
    MeshData plain = shaped;
    plain.blendShapes.clear();
    const auto shapedMesh = Mesh::Make(shaped);
    const auto plainMesh = Mesh::Make(plain);
    // Most of these starts lie below the end value of 80 and one lies above it, so a shared tween
    // has to keep a start for each part and run some up and one down.
    const float starts[] = {0, 37.25f, 100, -1, 61.5f};
    // -1 stands for a part with no blend shape.
    const auto makeBody = [&](const char* name) {
        SceneObject& root = SceneObject::Create(name);
        std::vector<Ref<SkinnedMeshRenderer>> parts;
        for (const float start : starts) {
            SkinnedMeshRenderer& part = root.AddChild("part").Add<SkinnedMeshRenderer>(
                start < 0 ? plainMesh : shapedMesh, std::make_shared<Material>());
            if (start >= 0) part.SetBlendShapeWeight(0, start);
            parts.emplace_back(&part);
        }
        return parts;
    };
    // The ease below captures this curve by reference, so it has to outlive the cases.
    const Curve sleep{{0, 0}, {0.5f, 0.9f}, {1, 1}};
    const struct {
        const char* ease;
        std::function<void(Tween&)> set;
    } cases[] = {
        {"the default", [](Tween&) {}},
        {"a curve, after a delay", [&](Tween& t) { t.SetEase(sleep).SetDelay(0.3f); }},
        {"one that overshoots", [](Tween& t) { t.SetEase(Ease::OutBack, 3); }},
        {"an elastic one", [](Tween& t) { t.SetEase(Ease::OutElastic); }},
    };
    for (const auto& c : cases) {
        const std::vector<Ref<SkinnedMeshRenderer>> alone = makeBody("alone");
        const std::vector<Ref<SkinnedMeshRenderer>> together = makeBody("together");
        for (const Ref<SkinnedMeshRenderer>& part : alone) {
            // A part without the shape gets no tween of its own, as the shared tween is expected
            // to leave it out too.
            if (part->BlendShapeCount() == 0) continue;
            Tween own = SkinnedMeshRendererExtenstion::DOBlendShape(*part, 0, 80, 1.5f);
            c.set(own);
        }
        Tween one = SkinnedMeshRendererExtenstion::DOBlendShapes(together, 0, 80, 1.5f);
        // Ease and delay are set once on the shared tween and have to act on every part as they do
        // on the separate ones.
        c.set(one);
        for (int frame = 0; frame < 120; ++frame) {
            Step();
            for (size_t i = 0; i < alone.size(); ++i) {
                // Bits are compared, not nearness, so even a different order of the same
                // arithmetic would fail here.
                ASSERT_TRUE(SameBits(together[i]->GetBlendShapeWeight(0), alone[i]->GetBlendShapeWeight(0)))
                    << c.ease << ", part " << i << ", frame " << frame << ": " << together[i]->GetBlendShapeWeight(0)
                    << " against " << alone[i]->GetBlendShapeWeight(0);
            }
        }
        // The 120 frames outlast the longest case, a delay of 0.3 s and then 1.5 s, so the tween
        // must have ended.
        EXPECT_FALSE(one.IsActive()) << c.ease;
        EXPECT_EQ(together[3]->GetBlendShapeWeight(0), 0) << "the part without the shape is left alone";
        // Both bodies go, roots and all, so that the next case starts with no parts left over.
        alone.front()->Object().Root().DestroyNow();
        together.front()->Object().Root().DestroyNow();
    }

    // Killing the first part's tweens, as a renewal does, stops the whole body; a part gone on the way is passed by.
    const std::vector<Ref<SkinnedMeshRenderer>> body = makeBody("body");
    SkinnedMeshRendererExtenstion::DOBlendShapes(body, 0, 80, 1);
    Run(0.25);
    // The part is destroyed a quarter of the way through, and the shared tween has to carry on
    // with the remaining ones.
    body[1]->Object().DestroyNow();
    Run(0.25);
    // This part started at 100, so any other value proves that the tween was still moving it after
    // the loss of body[1].
    const float reached = body[2]->GetBlendShapeWeight(0);
    EXPECT_NE(reached, 100);
    // The shared tween is registered under the first part alone, so the kill finds exactly one.
    EXPECT_EQ(Tweens::Kill(body[0]), 1);
    Run(0.5);
    // Half a second is all the tween had left. An unchanged weight shows that it was stopped, not
    // just late.
    EXPECT_EQ(body[2]->GetBlendShapeWeight(0), reached);
    // With no parts there is nothing to run, and the caller gets an inactive tween that can still
    // be asked about its state.
    EXPECT_FALSE(SkinnedMeshRendererExtenstion::DOBlendShapes({}, 0, 80, 1).IsActive());
}

}  // namespace
