#include <gtest/gtest.h>

#include <map>

#include "content/props/Props.h"
#include "content/rooms/Openings.h"
#include "content/rooms/Panels.h"
#include "content/world/WorldModels.h"
#include "core/GameLayers.h"
#include "core/cosmetics/StandardShaderUtils.h"
#include "engine/camera/CameraCollision.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/LodGroup.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/effects/OccludedObjectsFader.h"
#include "support/EngineTest.h"

namespace {

/// Every edge is met by one running the other way, once positions are merged: pieces may share positions without
/// sharing vertices, as flat faces do at their sharp edges.
bool IsClosed(const MeshData& mesh) {
    std::map<std::tuple<long, long, long>, uint32_t> ids;
    std::vector<uint32_t> id(mesh.positions.size());
    for (size_t v = 0; v < mesh.positions.size(); ++v) {
        const Vec3 p = mesh.positions[v] * 1000.0f;
        const auto key = std::make_tuple(std::lround(p.x), std::lround(p.y), std::lround(p.z));
        id[v] = ids.emplace(key, static_cast<uint32_t>(ids.size())).first->second;
    }
    std::map<std::pair<uint32_t, uint32_t>, int> edges;
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const uint32_t a = id[mesh.indices[t]], b = id[mesh.indices[t + 1]], c = id[mesh.indices[t + 2]];
        if (a == b || b == c || c == a) continue;
        for (auto [from, to] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}}) ++edges[{from, to}];
    }
    for (const auto& [edge, count] : edges) {
        const auto back = edges.find({edge.second, edge.first});
        if (back == edges.end() || back->second != count) return false;
    }
    return true;
}

float EnclosedVolume(const MeshData& mesh) {
    double volume = 0;
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const Vec3 a = mesh.positions[mesh.indices[t]];
        volume += glm::dot(a, glm::cross(mesh.positions[mesh.indices[t + 1]], mesh.positions[mesh.indices[t + 2]]));
    }
    return static_cast<float>(volume / 6);
}

void ExpectSolidOrSheet(const Model& model, const std::set<std::string>& sheets, const std::string& what) {
    ASSERT_FALSE(model.parts.empty()) << what;
    for (const ModelPart& part : model.parts) {
        SCOPED_TRACE(what + ": " + part.name);
        ASSERT_GT(part.mesh.TriangleCount(), 0);
        EXPECT_EQ(part.mesh.colors.size(), part.mesh.positions.size()) << "its shade is baked";
        if (sheets.contains(part.name)) continue;
        EXPECT_TRUE(IsClosed(part.mesh));
        EXPECT_GT(EnclosedVolume(part.mesh), 0) << "its faces point outward";
    }
}

Bounds SolidBounds(const PropSolid& solid) {
    return Bounds{-solid.halfSize, solid.halfSize}.Transformed(solid.transform);
}

}  // namespace

TEST(PropModelTest, EveryPieceIsClosedOrADeliberateSheet) {
    for (const PropRecipe& recipe : Props::kAll) {
        const PropModel& model = Props::ModelOf(recipe);
        ExpectSolidOrSheet(model.fine, model.sheets, std::string(recipe.name) + " fine");
        ExpectSolidOrSheet(model.coarse, model.sheets, std::string(recipe.name) + " coarse");
        // A coarser level pays where there is much to spare.
        if (model.fine.TriangleCount() > 1000) {
            EXPECT_LT(model.coarse.TriangleCount(), model.fine.TriangleCount()) << recipe.name;
        }
    }
    PropKit window(ModelDetail::Fine);
    Openings::Window(window, 5, 3.5f, 5, 0.5f);
    ExpectSolidOrSheet(window.Finish(), window.SheetParts(), "window");
    // Its sky and glass face one way each: from the grounds the sky's back would stand off the wall as a board.
    EXPECT_EQ(window.TwoSidedParts(), std::set<std::string>{"curtains"});
    PropKit frame(ModelDetail::Fine);
    Openings::DoorFrame(frame, 6, 9.5f, 0.5f);
    Openings::DoorWing(frame, 6, 9.5f);
    ExpectSolidOrSheet(frame.Finish(), {}, "door");
    Model panel;
    panel.parts.push_back({"wall", {}, Panels::Box({1, 2, 3}, {10, 6, 0.25f}, 2)});
    panel.parts.back().mesh.colors.assign(panel.parts.back().mesh.positions.size(), kWhite);
    ExpectSolidOrSheet(panel, {}, "panel");
}

TEST(PropModelTest, SolidsStandWithinTheMeshesAndSpanThem) {
    // Flat or airy things that bodies walk over or through.
    const std::set<std::string> passable = {"rug", "runner", "play mat", "drawing", "grass", "framed picture"};
    for (const PropRecipe& recipe : Props::kAll) {
        SCOPED_TRACE(recipe.name);
        const PropModel& model = Props::ModelOf(recipe);
        if (passable.contains(recipe.name)) {
            EXPECT_TRUE(model.solids.empty());
            continue;
        }
        ASSERT_FALSE(model.solids.empty());
        Bounds all = Bounds::Empty();
        for (const PropSolid& solid : model.solids) {
            const Bounds b = SolidBounds(solid);
            all.Include(b.min);
            all.Include(b.max);
            EXPECT_TRUE(model.bounds.Contains(glm::clamp(b.min + 0.35f, model.bounds.min, b.max)));
            EXPECT_TRUE(glm::all(glm::greaterThanEqual(b.min, model.bounds.min - 0.35f)));
            EXPECT_TRUE(glm::all(glm::lessThanEqual(b.max, model.bounds.max + 0.35f)));
        }
        // Together they cover most of the prop's footprint at a baby's waist, so nothing walks into the furniture.
        Bounds low = Bounds::Empty();
        for (const ModelPart& part : model.fine.parts) {
            for (const Vec3& p : part.mesh.positions) {
                if (p.y < 1.5f) low.Include(p);
            }
        }
        const Vec3 mesh = low.Size();
        const Vec3 solid = all.Size();
        EXPECT_GT(solid.x, mesh.x * 0.75f);
        EXPECT_GT(solid.z, mesh.z * 0.75f);
    }
}

// Leaves that fan out over the pot and the wheel's slanting legs: a body or the camera that meets what is drawn
// meets a solid there, from the ground up to a thief's height. A tree's trunk and its branch, all the way up into the
// leaves that the camera rises through when it tips up steeply over the baby.
TEST(PropModelTest, SolidsReachWhatIsSeenOfPlantsTheWheelStandAndATreesTrunk) {
    constexpr float kThiefHeight = 7;
    const struct {
        PropRecipe recipe;
        /// Only this part, when named; else every part.
        const char* part;
        float top;
        /// Units from the upright axis within which what is drawn counts.
        float around;
    } cases[] = {
        {Props::PottedPlant, nullptr, kThiefHeight, kInfinity},
        {WorldModels::WheelStand, nullptr, kThiefHeight, kInfinity},
        {Props::Tree, "trunk", kInfinity, kInfinity},
    };
    for (const auto& [recipe, only, top, around] : cases) {
        SCOPED_TRACE(recipe.name);
        const PropModel& model = Props::ModelOf(recipe);
        float farthest = 0;
        Vec3 worst{};
        for (const ModelPart& part : model.fine.parts) {
            if (only && part.name != only) continue;
            for (const Vec3& p : part.mesh.positions) {
                if (p.y < 0 || p.y > top || std::hypot(p.x, p.z) > around) continue;
                float nearest = kInfinity;
                for (const PropSolid& solid : model.solids) {
                    const Vec3 local = glm::inverse(solid.transform) * Vec4(p, 1);
                    nearest = std::min(nearest, glm::length(glm::max(glm::abs(local) - solid.halfSize, Vec3(0))));
                }
                if (nearest > farthest) {
                    farthest = nearest;
                    worst = p;
                }
            }
        }
        EXPECT_LT(farthest, 0.3f) << "nothing stops a body at " << worst.x << " " << worst.y << " " << worst.z;
    }
}

class PropSpawnTest : public EngineTest {};

TEST_F(PropSpawnTest, CollidersTurnAndSizeWithTheProp) {
    SceneObject& parent = SceneObject::Create("room");
    parent.SetPosition({5, 12, -3});
    SceneObject& sofa = Props::Spawn(parent, Props::Sofa, {2, 0, 4}, 90, 1.5f);
    Step();

    Bounds drawn = Bounds::Empty();
    for (const Ref<Renderer>& renderer : sofa.Get<LodGroup>()->levels[0].renderers) {
        drawn.Include(renderer->Bounds().min);
        drawn.Include(renderer->Bounds().max);
    }
    Bounds blocked = Bounds::Empty();
    int colliders = 0;
    for (SceneObject* child : sofa.Children()) {
        const Ref<BoxCollider> box = child->Get<BoxCollider>();
        if (!box) continue;
        ++colliders;
        EXPECT_EQ(child->Layer(), 0);
        blocked.Include(box->WorldBounds().min);
        blocked.Include(box->WorldBounds().max);
    }
    EXPECT_EQ(colliders, static_cast<int>(Props::ModelOf(Props::Sofa).solids.size()));
    // Turned a quarter, the sofa runs along z: its boxes must too, and lie within what is drawn.
    EXPECT_GT(drawn.Size().z, drawn.Size().x);
    EXPECT_GT(blocked.Size().z, drawn.Size().z * 0.8f);
    EXPECT_TRUE(glm::all(glm::greaterThanEqual(blocked.min, drawn.min - 0.5f)));
    EXPECT_TRUE(glm::all(glm::lessThanEqual(blocked.max, drawn.max + 0.5f)));
    EXPECT_NEAR(drawn.min.y, 12, 0.05f) << "it stands on its parent's floor";
}

TEST_F(PropSpawnTest, AModelAskedForAfterItsPropsAreDrawnStillHasEveryPart) {
    SceneObject& room = SceneObject::Create("room");
    for (const PropRecipe* recipe : {&Props::Bookshelf, &Props::Wardrobe, &Props::Cot}) {
        SCOPED_TRACE(recipe->name);
        Props::Spawn(room, *recipe);
        const PropModel& model = Props::ModelOf(*recipe);
        for (const auto& [detail, kept] :
             {std::pair{ModelDetail::Fine, &model.fine}, {ModelDetail::Coarse, &model.coarse}}) {
            PropKit kit(detail);
            recipe->build(kit);
            const Model made = kit.Finish();
            ASSERT_EQ(kept->parts.size(), made.parts.size());
            for (size_t i = 0; i < made.parts.size(); ++i) {
                EXPECT_EQ(kept->parts[i].name, made.parts[i].name);
                EXPECT_EQ(kept->parts[i].mesh.TriangleCount(), made.parts[i].mesh.TriangleCount());
            }
        }
        EXPECT_EQ(&Props::SolidsOf(*recipe), &model.solids);
    }
}

// The branch reaches out from the trunk among the leaves, over the heads of those under the tree: a camera rising
// under it stops at the wood, while a body rises through it and the walkable mesh is baked round the trunk alone.
TEST_F(PropSpawnTest, ATreesBranchStopsTheCameraAloneAndStaysOutOfTheWalkableMesh) {
    constexpr float kScale = 1.4f;
    SceneObject& park = SceneObject::Create("park");
    Props::Spawn(park, Props::Tree, {}, 0, kScale);
    Step();
    // Under the branch, three quarters of the way out from the trunk.
    const Vec3 under = Vec3(1.2f, 3, 0.225f) * kScale;
    const float branchHeight = 6.075f * kScale - under.y;
    CameraCollision collision;
    EXPECT_LT(collision.ClearDistance(under, kUp, 10), branchHeight) << "the camera stops under the branch";

    SceneObject& body = SceneObject::Create("body");
    body.SetPosition(under);
    body.SetLayer(Layers::kPlayer);
    body.Add<CharacterController>();
    Step();
    body.Get<CharacterController>()->Move(kUp * 8.0f);
    EXPECT_GT(body.Position().y, under.y + 7.5f) << "a body passes through it";

    const NavGeometry walkable =
        Physics::CollectStaticGeometry(LayerMask::Of(Layers::kDefault, Layers::kFoliage, Layers::kInteractable));
    ASSERT_FALSE(walkable.vertices.empty());
    for (const Vec3& corner : walkable.vertices) EXPECT_LT(std::hypot(corner.x, corner.z), 1.3f * kScale);
}

TEST_F(PropSpawnTest, CopiesShareTheirMeshes) {
    SceneObject& room = SceneObject::Create("room");
    SceneObject& a = Props::Spawn(room, Props::Chair, {0, 0, 0});
    SceneObject& b = Props::Spawn(room, Props::Chair, {5, 0, 0}, 180);
    const auto first = [](SceneObject& chair) {
        return chair.Get<LodGroup>()->levels[1].renderers.front()->Object().Get<MeshRenderer>()->mesh;
    };
    EXPECT_EQ(first(a), first(b));
}

namespace {

TEST_F(PropSpawnTest, TheCameraLooksThroughABushBehindTheBabyAndItsFaderFadesIt) {
    SceneObject& garden = SceneObject::Create("garden");
    SceneObject& bush = Props::Spawn(garden, Props::Bush, {0, 0, 0}, 0, 1.3f);
    SceneObject& sofa = Props::Spawn(garden, Props::Sofa, {30, 0, 0});
    Step();
    SceneObject& baby = SceneObject::Create("baby");
    SceneObject& eye = SceneObject::Create("camera");
    OccludedObjectsFader& fader = eye.Add<OccludedObjectsFader>();
    fader.layerMask = LayerMask::Of(Layers::kDefault);
    fader.PlayerTransform = &baby;
    const Material& leaves = *bush.Get<LodGroup>()->levels[0].renderers.front()->Materials().front();
    const Material& cushions = *sofa.Get<LodGroup>()->levels[0].renderers.front()->Materials().front();
    CameraCollision collision;
    // Where the camera stands for a baby 8 before the piece and an orbit that wants it 5 beyond, low over it.
    const auto look = [&](float x, float height) {
        baby.SetPosition({x, 0, -8});
        const Vec3 wanted{x, height, 5};
        const Vec3 at = collision.Resolve({x, 1.5f, -8}, wanted, 1.0f / 60, true);
        eye.SetPosition(at);
        Run(0.5);
        return glm::distance(at, wanted);
    };

    EXPECT_LT(look(0, 3.2f), 0.1f) << "the leaves do not stop the camera";
    EXPECT_LT(leaves.Color().a, 0.2f);
    EXPECT_TRUE(StandardShaderUtils::IsTransparency(leaves));
    // The sofa stops the camera in front of itself, so it never stands in the way; the bush, left behind, comes back.
    EXPECT_GT(look(30, 2.5f), 1);
    EXPECT_EQ(cushions.Color().a, 1);
    EXPECT_EQ(leaves.Color().a, 1);
}

}  // namespace
