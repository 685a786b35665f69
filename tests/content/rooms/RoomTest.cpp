#include "content/rooms/Room.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "content/props/Props.h"
#include "content/textures/HouseTextures.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/LodGroup.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace {

using enum Direction;

/// The furnished room's size.
constexpr float kWidth = 29;
constexpr float kDepth = 26.5f;

class RoomTest : public EngineTest {
protected:
    SceneObject& house = SceneObject::Create("house");

    /// A furnished living room, its window on the west and a door on the east, with a kitchen east of it through a
    /// doorway in line with its door, and a closet north of it that no doorway reaches.
    void BuildHouse() {
        Room living(house, "living room", {0, 0}, {kWidth, kDepth});
        living.Wallpaper(Paper::MintStars).Floor(Flooring::Planks);
        living.Window(West, 6.35f, 4.4f).Door(East, -4);
        living.Place(Props::Sofa, {0.6f, 10.45f}).Facing(South);
        living.Hang(Props::FramedPicture, North, 0.6f, 7.6f);
        living.Place(Props::FloorLamp, {-7.3f, 10.95f});
        living.Place(Props::Dresser, {-11.2f, 11.25f}).Facing(South);
        living.Place(Props::Books, {-9.75f, 11.25f}).Facing(South).Raised(4.45f);
        living.Place(Props::Rug, {-1.2f, 2.35f});
        living.Place(Props::ToyBlocks, {5.15f, 3.4f}).Facing(South).Turned(20);
        living.Place(Props::ToyChest, {11, -9}).Facing(West);
        living.Place(Props::Bookshelf, {-8, -12.3f});
        living.Build();

        Room kitchen(house, "kitchen", {kWidth / 2 + 15, 0}, {30, kDepth});
        kitchen.Wallpaper(Paper::LemonDots).Floor(Flooring::Tiles).Doorway(West, -4);
        kitchen.Place(Props::KitchenCounter, {0, 11}).Facing(South);
        kitchen.Place(Props::Stove, {-7, 11}).Facing(South);
        kitchen.Place(Props::Fridge, {11, 10.5f}).Facing(South);
        kitchen.Place(Props::Table, {2, -2});
        kitchen.Place(Props::Chair, {-2, -5.5f});
        kitchen.Build();

        Room closet(house, "closet", {0, kDepth / 2 + 13}, {kWidth, 26});
        closet.Wallpaper(Paper::SkyChecks).Floor(Flooring::Carpet);
        closet.Place(Props::Wardrobe, {0, 10}).Facing(South);
        closet.Build();
        Step();
    }

    static NavPath Path(Vec3 from, Vec3 to) {
        NavPath path;
        NavMesh::CalculatePath(from, to, path);
        return path;
    }
};

TEST_F(RoomTest, DoorwaysLeaveFiveByNineClearAndWindowsBlock) {
    BuildHouse();
    // The living room's door and the kitchen's doorway meet at z = -4 across the wall between them.
    const Vec3 throughDoor{kWidth / 2, 4.5f, -4};
    EXPECT_TRUE(Physics::OverlapBox(throughDoor, {1.5f, 4.45f, 2.45f}).empty()) << "a 5 by 9 body passes";
    EXPECT_FALSE(Physics::OverlapBox(throughDoor, {1.5f, 4.45f, 3.1f}).empty()) << "the frame is close round it";
    EXPECT_FALSE(Physics::OverlapBox(throughDoor + Vec3(0, 5, 0), {1.5f, 0.2f, 2}).empty()) << "a lintel above";

    // Nobody climbs out of the window; below it and above it is wall.
    const float west = -kWidth / 2;
    for (float y : {2.0f, 6.0f, 10.0f}) {
        const auto hit = Physics::Raycast({{west + 3, y, 6.35f}, -kRight}, 4);
        EXPECT_TRUE(hit) << "at height " << y;
    }
}

TEST_F(RoomTest, WalkableMeshConnectsRoomsThroughTheirDoorsOnly) {
    BuildHouse();
    const auto began = std::chrono::steady_clock::now();
    ASSERT_TRUE(NavMesh::Bake(Physics::CollectStaticGeometry(), {}, "three rooms"));
    std::printf("three furnished rooms baked in %.0f ms\n",
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());

    const Vec3 byTheRug{-1, 0, -4};
    const Vec3 byTheTable{kWidth / 2 + 15, 0, -8};
    const NavPath across = Path(byTheRug, byTheTable);
    ASSERT_EQ(across.status, NavPathStatus::Complete);
    EXPECT_NEAR(across.corners.back().x, byTheTable.x, 0.5f);
    // It goes through the door, not round some gap in the walls.
    bool throughDoor = false;
    for (size_t i = 1; i < across.corners.size(); ++i) {
        const Vec3 a = across.corners[i - 1], b = across.corners[i];
        if ((a.x - kWidth / 2) * (b.x - kWidth / 2) <= 0) {
            const float z = Lerp(a.z, b.z, InverseLerp(a.x, b.x, kWidth / 2));
            throughDoor = std::abs(z + 4) < 2;
        }
    }
    EXPECT_TRUE(throughDoor);

    NavHit hit;
    const Vec3 inTheCloset{0, 0, kDepth / 2 + 10};
    ASSERT_TRUE(NavMesh::SamplePosition(inTheCloset, 2, hit)) << "the closet's floor is walkable";
    EXPECT_NE(Path(byTheRug, hit.position).status, NavPathStatus::Complete) << "but no doorway reaches it";

    // The floor under the sofa is no place to stand: its boxes are solid, and the mesh keeps a radius off them.
    EXPECT_FALSE(NavMesh::SamplePosition({0.6f, 0, 10.45f}, 1.5f, hit));
    EXPECT_TRUE(NavMesh::SamplePosition({0.6f, 0, 5.5f}, 1.5f, hit)) << "in front of it is";
}

TEST_F(RoomTest, RefusesOpeningsPastTheEndOfAWall) {
    Room room(house, "small", {0, 0}, {25, 25});
    EXPECT_THROW(room.Door(North, 9), std::invalid_argument);
    EXPECT_THROW(room.Window(East, -10, 5), std::invalid_argument);
    room.Doorway(North, 8).Window(East, -8, 5);
    room.Build();
    EXPECT_THROW(room.Build(), std::logic_error);
}

TEST_F(RoomTest, DoorWingsHangFromAHingeThatSwings) {
    Room room(house, "hall", {0, 0}, {25, 30});
    room.Door(South, 2);
    room.Build();
    Step();
    const Ref<SceneObject> hinge = room.Object().Find("hinge");
    ASSERT_TRUE(hinge);
    // Open, the wing stands square to the wall and into the room: the doorway is free.
    EXPECT_TRUE(Physics::OverlapBox({2, 4.5f, -15 + 0.25f}, {2.45f, 4.45f, 0.6f}).empty());
    hinge->SetLocalEuler({0, 0, 0});
    EXPECT_FALSE(Physics::OverlapBox({2, 4.5f, -15 + 0.25f}, {2.45f, 4.45f, 0.6f}).empty()) << "shut, it fills it";
}

/// The meshes and materials of a built room's floor and walls, in the order they were made.
std::pair<std::vector<MeshPtr>, std::vector<MaterialPtr>> DrawnShell(const Room& room) {
    std::pair<std::vector<MeshPtr>, std::vector<MaterialPtr>> drawn;
    for (const SceneObject* child : room.Object().Children()) {
        if (child->Name() != "shell" && child->Name() != "wall") continue;
        for (const Ref<MeshRenderer>& renderer : child->GetAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
            drawn.first.push_back(renderer->mesh);
            for (const MaterialPtr& material : renderer->SharedMaterials()) drawn.second.push_back(material);
        }
    }
    return drawn;
}

TEST_F(RoomTest, ARoomMadeAgainDrawsTheSameMeshesWithMaterialsOfItsOwnUnlessItsPropsMoved) {
    const auto make = [this](float sofaAt) {
        auto room = std::make_unique<Room>(house, "den", Vec2{0, 0}, Vec2{25, 30});
        room->Wallpaper(Paper::Cream).Floor(Flooring::Carpet).Door(South, 2).Window(North);
        room->Place(Props::Sofa, {sofaAt, 10}).Facing(South);
        room->Build();
        return room;
    };
    const std::unique_ptr<Room> first = make(0);
    const std::unique_ptr<Room> again = make(0);
    const std::unique_ptr<Room> moved = make(-6);
    const auto [firstMeshes, firstMaterials] = DrawnShell(*first);
    const auto [againMeshes, againMaterials] = DrawnShell(*again);
    const auto [movedMeshes, movedMaterials] = DrawnShell(*moved);
    ASSERT_FALSE(firstMeshes.empty());
    EXPECT_EQ(againMeshes, firstMeshes);
    ASSERT_EQ(againMaterials.size(), firstMaterials.size());
    for (size_t i = 0; i < firstMaterials.size(); ++i) {
        EXPECT_NE(againMaterials[i], firstMaterials[i]) << "the camera fades one room's walls, not both";
    }
    // The floor takes its shade from where the sofa stands.
    ASSERT_EQ(movedMeshes.size(), firstMeshes.size());
    EXPECT_NE(movedMeshes.front(), firstMeshes.front());
    // Doors and windows do not depend on the props: theirs are shared.
    const auto windowMesh = [](const std::unique_ptr<Room>& room) {
        return room->Object()
            .Find("window")
            ->Get<LodGroup>()
            ->levels[0]
            .renderers.front()
            ->Object()
            .Get<MeshRenderer>()
            ->mesh;
    };
    EXPECT_EQ(windowMesh(again), windowMesh(first));
}

std::string Text(Vec3 p) {
    return fmt::format("({}, {}, {})", p.x, p.y, p.z);
}

/// A small house: a hall open at the back onto a dining room, a den beside the hall, and a bedroom over the dining
/// room whose front wall stands over the hall's, out of doors upstairs. `finished` gives it its outside finish.
std::vector<std::unique_ptr<Room>> BuildFinishedHouse(SceneObject& parent, bool finished) {
    const std::vector<Footprint> footprints = {
        {{0, 0}, {20, 20}, 0}, {{0, 20}, {20, 20}, 0}, {{20, 0}, {20, 20}, 0}, {{0, 20}, {20, 20}, 1}};
    std::vector<std::unique_ptr<Room>> rooms;
    for (const Footprint& footprint : footprints) {
        const std::string name = fmt::format("room {}", rooms.size());
        rooms.push_back(std::make_unique<Room>(parent, name, footprint.centre, footprint.size, footprint.storey));
    }
    rooms[0]->Open(North).Door(South).Window(West);
    rooms[1]->Doorway(South, 3).Window(North);
    rooms[2]->Doorway(West).Window(South);
    rooms[3]->Window(South).Window(East);
    for (const std::unique_ptr<Room>& room : rooms) {
        if (finished) room->OutsideOf(footprints);
        room->Build();
    }
    return rooms;
}

// Every face of the walls that wears the outside finish looks out of doors, and every papered face that looks out of
// its own room stands against another room: the outline is finished all round, corners too, and no paper shows.
TEST_F(RoomTest, OutsideFinishCoversTheHousesOutlineAndNothingElse) {
    const std::vector<std::unique_ptr<Room>> rooms = BuildFinishedHouse(house, true);
    const auto within = [](Vec3 p, const Room& room) {
        const Vec3 centre = room.Object().LocalPosition();
        const Vec2 half = room.Size() / 2.0f;
        return std::abs(p.x - centre.x) < half.x && std::abs(p.z - centre.z) < half.y &&
               std::abs(p.y - room.FloorHeight()) < 1e-3f;
    };
    const auto storeyOf = [](float y) { return static_cast<int>(std::floor(y / Room::kStoreyHeight)); };
    int finished = 0;
    for (const std::unique_ptr<Room>& room : rooms) {
        SCOPED_TRACE(room->Object().Name());
        for (const SceneObject* child : room->Object().Children()) {
            if (child->Name() != "wall") continue;
            for (const Ref<MeshRenderer>& renderer : child->GetAllInChildren<MeshRenderer>()) {
                const bool outside = renderer->SharedMaterials().front()->MainTexture() == HouseTextures::Siding();
                const MeshData& mesh = renderer->mesh->Data();
                ASSERT_FALSE(mesh.indices.empty());
                const Mat4 toWorld = renderer->Object().WorldMatrix();
                for (size_t i = 0; i < mesh.indices.size(); i += 3) {
                    const uint32_t a = mesh.indices[i];
                    const Vec3 centre = (mesh.positions[a] + mesh.positions[mesh.indices[i + 1]] +
                                         mesh.positions[mesh.indices[i + 2]]) /
                                        3.0f;
                    const Vec3 world = Vec3(toWorld * Vec4(centre, 1));
                    const Vec3 normal = Vec3(toWorld * Vec4(mesh.normals[a], 0));
                    // The wall's top is trim, wherever the wall stands.
                    if (normal.y > 0.9f) continue;
                    // Just in front of the face, at its storey's height.
                    Vec3 probe = world + normal * 0.2f;
                    probe.y = static_cast<float>(storeyOf(world.y + 0.01f)) * Room::kStoreyHeight;
                    const bool inOwn = within(probe, *room);
                    const bool inAnother = std::ranges::any_of(rooms, [&](const std::unique_ptr<Room>& other) {
                        return other != room && within(probe, *other);
                    });
                    if (outside) {
                        ++finished;
                        EXPECT_FALSE(inOwn || inAnother) << "finished for outdoors, facing indoors at " << Text(world);
                    } else if (!inOwn) {
                        EXPECT_TRUE(inAnother) << "papered, facing out of doors at " << Text(world);
                    }
                }
            }
        }
    }
    EXPECT_GT(finished, 0);
}

// Seen from above, the walls' tops are trim and the floors' edges, a band between storeys outside, cream as the
// skirting is: neither shows paper or flooring, in a finished house or a papered one.
TEST_F(RoomTest, WallTopsAndFloorEdgesShowNeitherPaperNorFlooring) {
    for (const bool finished : {false, true}) {
        SCOPED_TRACE(finished ? "finished" : "papered");
        SceneObject& root = house.AddChild(finished ? "finished" : "papered");
        const std::vector<std::unique_ptr<Room>> rooms = BuildFinishedHouse(root, finished);
        int tops = 0;
        int edges = 0;
        for (const Ref<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>()) {
            const auto texture = renderer->SharedMaterials().front()->MainTexture();
            const MeshData& mesh = renderer->mesh->Data();
            const Mat4 toWorld = renderer->Object().WorldMatrix();
            for (size_t i = 0; i < mesh.indices.size(); i += 3) {
                const uint32_t a = mesh.indices[i];
                const Vec3 world = Vec3(toWorld * Vec4((mesh.positions[a] + mesh.positions[mesh.indices[i + 1]] +
                                                        mesh.positions[mesh.indices[i + 2]]) /
                                                           3.0f,
                                                       1));
                const Vec3 normal = Vec3(toWorld * Vec4(mesh.normals[a], 0));
                const float inStorey =
                    world.y - std::floor(world.y / Room::kStoreyHeight + 1e-4f) * Room::kStoreyHeight;
                if (normal.y > 0.9f && std::abs(inStorey - Room::kWallHeight) < 1e-3f) {
                    ++tops;
                    EXPECT_EQ(texture, HouseTextures::Siding()) << "wall top at " << Text(world);
                } else if (std::abs(normal.y) < 0.1f && inStorey > Room::kWallHeight) {
                    ++edges;
                    EXPECT_EQ(texture, nullptr) << "floor edge at " << Text(world);
                }
            }
        }
        EXPECT_GT(tops, 0);
        EXPECT_GT(edges, 0);
    }
}

// The finish is only for the eye: the house blocks bodies with the same boxes with it as without.
TEST_F(RoomTest, OutsideFinishChangesNoSolid) {
    const auto solids = [](const SceneObject& root) {
        std::vector<std::tuple<Mat4, Vec3, Vec3>> found;
        for (const Ref<BoxCollider>& box : root.GetAllInChildren<BoxCollider>()) {
            found.emplace_back(box->Object().WorldMatrix(), box->center, box->size);
        }
        return found;
    };
    SceneObject& plain = house.AddChild("plain");
    SceneObject& finished = house.AddChild("finished");
    const auto plainRooms = BuildFinishedHouse(plain, false);
    const auto finishedRooms = BuildFinishedHouse(finished, true);
    const auto expected = solids(plain);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(solids(finished), expected);
}

// Windows that look out of doors have a sill and shutters on the outside, and only there: past the wall's outer face
// they reach a sill's depth, where a papered house's windows reach only their frames' depth.
TEST_F(RoomTest, WindowsOutOfDoorsHaveTheirSillsAndShuttersOutside) {
    const struct {
        bool finished;
        float leastReach;
        float mostReach;
    } cases[] = {{false, 0, 0.3f}, {true, 0.6f, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.finished ? "finished" : "papered");
        SceneObject& root = house.AddChild(c.finished ? "finished" : "papered");
        const std::vector<std::unique_ptr<Room>> rooms = BuildFinishedHouse(root, c.finished);
        int windows = 0;
        for (const Ref<LodGroup>& lod : root.GetAllInChildren<LodGroup>()) {
            const SceneObject& window = lod->Object();
            if (window.Name() != "window") continue;
            ++windows;
            // The room lies toward the piece's +z.
            const Vec3 outward = -window.Forward();
            float reach = 0;
            for (const Ref<Renderer>& renderer : lod->levels[0].renderers) {
                const auto* drawn = dynamic_cast<const MeshRenderer*>(renderer.Get());
                ASSERT_TRUE(drawn);
                const Mat4 toWorld = drawn->Object().WorldMatrix();
                for (const Vec3& p : drawn->mesh->Data().positions) {
                    reach = std::max(reach, glm::dot(Vec3(toWorld * Vec4(p, 1)) - window.Position(), outward) -
                                                Room::kWallThickness / 2);
                }
            }
            EXPECT_GE(reach, c.leastReach) << "at " << Text(window.Position());
            EXPECT_LE(reach, c.mostReach) << "at " << Text(window.Position());
        }
        EXPECT_EQ(windows, 5);
    }
}

}  // namespace
