/*
 * Checks the built character models, their rigs and their looping clips as plain data; a single
 * test builds a rig into scene objects. The figures are built once, on the first call to
 * Characters(), and the model tests then read that shared list, some by looping over it and some
 * by fixed position. Solidity is judged by two helpers that walk a mesh's triangles: one pairs up
 * edges, the other sums signed volume. The clip test builds its own cases, pairing each clip with
 * the rig it has to fit.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/clips/AdultClips.h"
#include "content/clips/BabyClips.h"
#include "content/models/Adult.h"
#include "content/models/Baby.h"
#include "content/models/CharacterParts.h"
#include "content/models/Thief.h"
#include "engine/modelling/MeshEdit.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace {

using namespace CharacterParts;

// Decals and the mask are sheets laid on other parts; everything else is solid.
const std::set<std::string> kSheets = {"face", "badge", "mask"};

// One figure at both levels of detail, with the height its fine model is measured against. The
// name labels failures and also picks out the costume, which the height test skips.
struct Character {
    const char* name;
    Model fine;
    Model coarse;
    float height;
};

// Builds the list on the first call and keeps it for the whole run, so the costly meshes are made
// once and the references handed out stay valid. Order matters: other tests take the baby as entry
// 0 and the costume as entry 2, so new figures belong at the end.
const std::vector<Character>& Characters() {
    static const std::vector<Character> characters = [] {
        std::vector<Character> list;
        list.push_back({"baby", Baby::Build(Baby::Looks()[0], ModelDetail::Fine),
                        Baby::Build(Baby::Looks()[0], ModelDetail::Coarse), Baby::kHeight});
        list.push_back({"thief", Thief::Build(ModelDetail::Fine), Thief::Build(ModelDetail::Coarse), Thief::kHeight});
        list.push_back(
            {"costume", Baby::BuildCostume(ModelDetail::Fine), Baby::BuildCostume(ModelDetail::Coarse), Baby::kHeight});
        // The first entry spells out std::pair so that the list's element type can be deduced; the
        // entries after it can then be bare braces.
        for (const auto& [name, kind] : {std::pair{"father", Adult::Kind::Father},
                                         {"mother", Adult::Kind::Mother},
                                         {"spy", Adult::Kind::Spy},
                                         {"beggar", Adult::Kind::Beggar}}) {
            list.push_back(
                {name, Adult::Build(kind, ModelDetail::Fine), Adult::Build(kind, ModelDetail::Coarse), Adult::kHeight});
        }
        return list;
    }();
    return characters;
}

// Counts each triangle edge by its direction. On a closed surface with consistent winding, each
// edge is walked once each way: triangle 0, 1, 2 gives 0→1, 1→2 and 2→0, so a neighbour must give
// 1→0. Edges match by vertex index and not by position, so vertices split along a seam count as a
// gap. A mesh without triangles passes.
bool IsClosed(const MeshData& mesh) {
    std::map<std::pair<uint32_t, uint32_t>, int> edges;
    // Adding to t avoids size() - 2, which would wrap round to a huge number on an empty index
    // list.
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        for (int k = 0; k < 3; ++k) ++edges[{mesh.indices[t + k], mesh.indices[t + (k + 1) % 3]}];
    }
    for (const auto& [edge, count] : edges) {
        const auto back = edges.find({edge.second, edge.first});
        // A count of 2 means two triangles walk the edge the same way, so one is flipped or three
        // or more meet there; a missing reverse means a hole.
        if (count != 1 || back == edges.end() || back->second != 1) return false;
    }
    return true;
}

// Adds up the signed volumes of the tetrahedra between the origin and each triangle. The triangle
// (1,0,0), (0,1,0), (0,0,1) has a triple product of 1 and so adds 1/6. For a closed mesh the sum
// doesn't depend on where the origin lies, and it turns negative when the faces point inward.
float EnclosedVolume(const MeshData& mesh) {
    double volume = 0;
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const Vec3 a = mesh.positions[mesh.indices[t]];
        volume += glm::dot(a, glm::cross(mesh.positions[mesh.indices[t + 1]], mesh.positions[mesh.indices[t + 2]]));
    }
    return static_cast<float>(volume / 6);
}

TEST(CharacterModelTest, SolidPartsAreClosedAndFaceOutward) {
    for (const Character& character : Characters()) {
        for (const Model* model : {&character.fine, &character.coarse}) {
            for (const ModelPart& part : model->parts) {
                SCOPED_TRACE(std::string(character.name) + " " + part.name);
                // Comes before the sheets are skipped, so they too must have triangles. It also
                // keeps an empty mesh from passing IsClosed.
                ASSERT_GT(part.mesh.TriangleCount(), 0);
                if (kSheets.contains(part.name)) continue;
                EXPECT_TRUE(IsClosed(part.mesh));
                EXPECT_GT(EnclosedVolume(part.mesh), 0);
            }
        }
    }
}

TEST(CharacterModelTest, EveryVertexFollowsBonesWithWeightsThatAddUpToOne) {
    for (const Character& character : Characters()) {
        const Model& model = character.fine;
        for (const ModelPart& part : model.parts) {
            SCOPED_TRACE(std::string(character.name) + " " + part.name);
            ASSERT_EQ(part.mesh.skin.size(), part.mesh.positions.size());
            // No colours reads as white.
            ASSERT_TRUE(part.mesh.colors.empty() || part.mesh.colors.size() == part.mesh.positions.size());
            for (const MeshData::Skin& skin : part.mesh.skin) {
                ASSERT_NEAR(skin.weights.x + skin.weights.y + skin.weights.z + skin.weights.w, 1, 1e-5f);
                // Must be an ASSERT: it ends the test before the next line indexes the rig with a
                // bone that is out of range.
                ASSERT_LT(skin.bones[0], model.rig.BoneCount());
                ASSERT_TRUE(model.rig[skin.bones[0]].deforms);
            }
            // Blend shape 0 squashes every part, so the whole body sinks into sleep together.
            ASSERT_FALSE(part.mesh.blendShapes.empty());
            EXPECT_EQ(part.mesh.blendShapes[0].name, "Sleep");
            EXPECT_EQ(part.mesh.blendShapes[0].positionDeltas.size(), part.mesh.positions.size());
        }
    }
}

TEST(CharacterModelTest, StandsAtItsHeightWithTheNamedPartsAndPoints) {
    for (const Character& character : Characters()) {
        SCOPED_TRACE(character.name);
        // Worn over a body, the costume has none of its own.
        if (std::string_view(character.name) == "costume") continue;
        const Model& model = character.fine;
        Bounds bounds = Bounds::Empty();
        // Taking in the highest and lowest corner of each part's box makes the bounds span the
        // whole figure.
        for (const ModelPart& part : model.parts) bounds.Include(part.mesh.ComputeBounds().max);
        for (const ModelPart& part : model.parts) bounds.Include(part.mesh.ComputeBounds().min);
        // The slack grows with the figure: a height of 3 would allow 2.55 to 3.45.
        EXPECT_NEAR(bounds.max.y, character.height, character.height * 0.15f);
        EXPECT_NEAR(bounds.min.y, 0, 0.1f);

        for (std::string_view part : {kBody, kHead, kFace, kHands}) EXPECT_NE(model.Find(part), nullptr) << part;
        for (std::string_view point : {kRoot, kFacePoint, kRootMiddle, kGunHold, kWarningPoint}) {
            EXPECT_GE(model.rig.Find(point), 0) << point;
        }
        // The gun's ray starts from above the right shoulder, at the side the revive puts it back to.
        const Rig::Bone& face = model.rig[model.rig.Find(kFacePoint)];
        EXPECT_EQ(model.rig[face.parent].name, kRoot);
        EXPECT_FLOAT_EQ(face.bindPosition.x, kFacePointSide);
        EXPECT_GT(face.bindPosition.y, character.height * 0.7f);
    }
    const Rig thief = Thief::BuildRig();
    EXPECT_GE(thief.Find(kBabyCatch), 0);
    EXPECT_GE(thief.Find(kBabyHold), 0);
}

using CharacterRigTest = EngineTest;

// Builds the rig into real scene objects, which is why it runs on the engine fixture.
TEST_F(CharacterRigTest, BuildsBonesUnderTheRootWithTheMiddleFacingUpForward) {
    SceneObject& root = SceneObject::Create("baby");
    Baby::BuildRig().Build(root);
    const Ref<SceneObject> middle = root.Find(kRootMiddle);
    ASSERT_TRUE(middle);
    EXPECT_TRUE(IsNear(middle->Up(), kForward));
    EXPECT_TRUE(IsNear(root.Find(kFacePoint)->LocalPosition(), {kFacePointSide, 2.4f, 0}));
}

// A fine figure is a few thousand triangles, cheap enough for a software renderer to draw several, and the coarse
// one about half that.
TEST(CharacterModelTest, FineIsAFewThousandTrianglesAndCoarseAboutHalf) {
    for (const Character& character : Characters()) {
        const int fine = character.fine.TriangleCount();
        EXPECT_GT(fine, 2000) << character.name;
        EXPECT_LT(fine, 8000) << character.name;
        // The cast keeps this from being integer division, which would give 0. A fine model of
        // 4000 triangles needs a coarse one between 1000 and 2400.
        const float share = static_cast<float>(character.coarse.TriangleCount()) / fine;
        EXPECT_GT(share, 0.25f) << character.name;
        EXPECT_LT(share, 0.6f) << character.name;
    }
}

// Compares floats exactly, so building must be repeatable down to the last bit. The arguments have
// to match those of entry 0 in Characters().
TEST(CharacterModelTest, TheSameLookGivesTheSameMesh) {
    const Model again = Baby::Build(Baby::Looks()[0], ModelDetail::Coarse);
    const Model& first = Characters()[0].coarse;
    ASSERT_EQ(again.parts.size(), first.parts.size());
    for (size_t i = 0; i < again.parts.size(); ++i) {
        SCOPED_TRACE(first.parts[i].name);
        EXPECT_EQ(again.parts[i].mesh.positions, first.parts[i].mesh.positions);
        EXPECT_EQ(again.parts[i].mesh.indices, first.parts[i].mesh.indices);
        EXPECT_EQ(again.parts[i].mesh.colors, first.parts[i].mesh.colors);
    }
}

TEST(CharacterModelTest, SkinsDifferByColourOnly) {
    std::set<std::tuple<float, float, float>> suits;
    // The set drops repeats, so two looks with the same suit colour leave it smaller than the
    // number of looks. Tuples are used because they come with the ordering a set needs.
    for (const BabyLook& look : Baby::Looks()) suits.insert({look.suit.r, look.suit.g, look.suit.b});
    EXPECT_EQ(suits.size(), static_cast<size_t>(Baby::kSkinCount));

    const Model other = Baby::Build(Baby::Looks()[5], ModelDetail::Coarse);
    const Model& first = Characters()[0].coarse;
    EXPECT_EQ(other.Find(kBody)->mesh.positions, first.Find(kBody)->mesh.positions);
    EXPECT_FALSE(other.Find(kBody)->surface.color == first.Find(kBody)->surface.color);
}

TEST(CharacterModelTest, TheCostumesHoodCoversTheCurlOfTheBodyBelow) {
    const Character& baby = Characters()[0];
    const Character& costume = Characters()[2];
    // Compares fine with fine and coarse with coarse. The hood's box must reach strictly past the
    // curl's at both ends of each axis, so touching sides fail.
    for (const auto& [body, worn] : {std::pair{&baby.fine, &costume.fine}, {&baby.coarse, &costume.coarse}}) {
        const Bounds curl = body->Find("hair")->mesh.ComputeBounds();
        const Bounds hood = worn->Find("hood")->mesh.ComputeBounds();
        for (int axis = 0; axis < 3; ++axis) {
            SCOPED_TRACE(axis);
            EXPECT_LT(hood.min[axis], curl.min[axis]);
            EXPECT_GT(hood.max[axis], curl.max[axis]);
        }
    }
}

struct ClipCase {
    const char* name;
    ClipPtr clip;
    Rig rig;
};

TEST(CharacterClipTest, LoopOnBonesThatExistWithoutASeam) {
    const std::vector<ClipCase> cases = {
        {"baby idle", BabyClips::Idle(), Baby::BuildRig()},
        {"baby run", BabyClips::Run(), Baby::BuildRig()},
        {"thief idle", AdultClips::Idle(), Thief::BuildRig()},
        {"thief run", AdultClips::Run(), Thief::BuildRig()},
    };
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.clip->loops);
        EXPECT_GT(c.clip->tracks.size(), 5u);
        for (const AnimationClip::BoneTrack& track : c.clip->tracks) {
            SCOPED_TRACE(track.bone);
            EXPECT_GE(c.rig.Find(track.bone), 0);
            for (const auto* keys : {&track.rotations}) {
                // A track may leave its rotations out, and front() on an empty list would be
                // undefined.
                if (keys->empty()) continue;
                EXPECT_FLOAT_EQ(keys->front().time, 0);
                EXPECT_FLOAT_EQ(keys->back().time, c.clip->length);
                // A quaternion and its negative are the same turn, hence the abs. The dot product
                // is the cosine of half the angle between the two, so 0.9999 allows a jump of
                // about 1.6 degrees.
                EXPECT_GT(glm::abs(glm::dot(keys->front().value, keys->back().value)), 0.9999f);
            }
            if (!track.positions.empty()) {
                EXPECT_TRUE(IsNear(track.positions.front().value, track.positions.back().value));
            }
        }
    }
}

}  // namespace
