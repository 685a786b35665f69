#include "content/scenes/BigHouseScene.h"

#include <string_view>

#include "combat/spots/MapSetup.h"
#include "content/defence/DefenceTemplates.h"
#include "content/props/Props.h"
#include "content/rooms/Room.h"
#include "content/rooms/RoomZones.h"
#include "content/scenes/Grounds.h"
#include "content/scenes/HouseParts.h"
#include "content/scenes/LobbyFigures.h"
#include "content/scenes/SceneLook.h"
#include "content/scenes/Yard.h"
#include "content/world/WorldTemplates.h"
#include "content/worldprops/WorldPieces.h"
#include "core/level/LevelManager.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/render/RenderZone.h"
#include "engine/render/StillMeshes.h"
#include "engine/scene/Scene.h"

namespace BigHouseScene {

namespace {

using namespace Props;
using enum Direction;
using LevelSite::Place;

/// Rooms are this wide and deep: three in a row, two rows, the front row from z = -14.
constexpr Vec2 kRoomSize{32, 28};
constexpr float kUpper = Room::kStoreyHeight;

/// The hall's stairs climb along its west wall from the front to the balcony over its back.
constexpr float kStairWidth = 6;
constexpr float kStairX = -16 + Room::kWallThickness + kStairWidth / 2;
constexpr float kStairFoot = -10;
constexpr float kBalconyFront = 9;
constexpr float kBalconyBack = 14;
constexpr float kHallInside = 16 - Room::kWallThickness;
/// Lamps hang this far over their floor, under the ceiling or the balcony.
constexpr float kLampHeight = Room::kWallHeight - 1.5f;
/// Where the balcony's railing leaves a gap to jump down into the hall.
constexpr float kJumpFrom = 2;
constexpr float kJumpTo = 7;

const Grounds::Plan& Plan() {
    static const Grounds::Plan plan = [] {
        Grounds::Plan made;
        made.lawn = {{-96, -78}, {96, 114}};
        made.fence = {{-90, -72}, {90, 108}};
        made.covered = {{{-48, -14}, {48, 42}}, {{-8, -22}, {8, -14}}};
        made.shading = {{{-48, -14}, {48, 42}}};
        return made;
    }();
    return plan;
}

struct RoomPlan {
    const char* name;
    Vec2 centre;
    int storey;
    void (*furnish)(Room&);
};

void LivingRoom(Room& room) {
    room.Wallpaper(Paper::MintStars).Floor(Flooring::Planks);
    room.Doorway(West).Doorway(North, 6).Window(South, -4);
    room.Place(Sofa, {2, 9.2f}).Facing(South);
    room.Place(FloorLamp, {-5, 11.6f});
    room.Place(Bookshelf, {13.2f, -2}).Facing(West);
    room.Place(Rug, {0, -1});
    room.Place(ToyBlocks, {6, -8}).Turned(20);
    room.Place(PottedPlant, {13.6f, 11.6f});
    room.Place(Drawing, {-9, 7}).Turned(-20);
    room.Hang(FramedPicture, North, 2, 7.6f);
}

/// The hall: the front door, the stairs along the west wall, open at the back into the dining room's wall.
void Hall(Room& room) {
    room.Wallpaper(Paper::Cream).Floor(Flooring::Planks);
    room.Door(South).Doorway(East, -4).Open(North);
    room.Place(Runner, {0, -12.2f}).Scaled(0.5f);
    room.Place(Rug, {4, -3});
    room.Place(Runner, {4, 6.5f});
    room.Place(Dresser, {13.2f, 6}).Facing(West);
    room.Place(PottedPlant, {13.4f, -12});
    room.Hang(FramedPicture, East, 6, 7.8f);
}

void Kitchen(Room& room) {
    room.Wallpaper(Paper::LemonDots).Floor(Flooring::Tiles);
    room.Doorway(West, -4).Door(East, 2).Door(North, 6).Window(South);
    room.Place(Fridge, {-13.2f, 11.6f}).Facing(South);
    room.Place(Stove, {-6, 11.8f}).Facing(South);
    room.Place(KitchenCounter, {0.5f, 11.6f}).Facing(South);
    room.Place(Runner, {-3, 7.8f});
    room.Place(Table, {2, -4});
    room.Place(Chair, {-4, -4}).Facing(East);
    room.Place(Chair, {8, -4}).Facing(West);
    room.Place(PottedPlant, {13.6f, -12}).Scaled(0.8f);
}

void Playroom(Room& room) {
    room.Wallpaper(Paper::SkyChecks).Floor(Flooring::Carpet);
    room.Doorway(South, 6).Doorway(East, -2).Doorway(North, -6).Window(West);
    room.Place(ToyChest, {6, 11.5f}).Facing(South);
    room.Place(Rug, {2, -1});
    room.Place(RingStacker, {6, -3});
    room.Place(ToyBlocks, {-2, 3}).Turned(-15);
    room.Place(PlayMat, {-9.2f, 7}).Scaled(1.15f);
    room.Place(Drawing, {-11, -1}).Turned(25);
    room.Place(Drawing, {11, -9}).Turned(-35);
    // Flush in the corner, as every piece along a wall here: a baby shoved into a narrower gap would stick fast.
    room.Place(Bookshelf, {14.25f, -10.45f}).Facing(West);
    room.Hang(FramedPicture, North, 6, 7.6f);
    room.Hang(FramedPicture, South, -6, 7.6f);
}

void DiningRoom(Room& room) {
    room.Wallpaper(Paper::CoralStripes).Floor(Flooring::Planks);
    room.Doorway(South, 6).Doorway(West, -2).Doorway(East, -2).Window(North);
    room.Place(Rug, {-2, 3});
    room.Place(Table, {-2, 3});
    room.Place(Chair, {-8, 3}).Facing(East);
    room.Place(Chair, {4, 3}).Facing(West);
    room.Place(Chair, {-2, 8}).Facing(South);
    room.Place(Dresser, {-12.5f, 11.3f}).Facing(South);
    room.Place(Books, {-13.7f, 11.3f}).Facing(South).Raised(4.45f);
    room.Place(PottedPlant, {-11.2f, 11.3f}).Scaled(0.6f).Raised(4.45f);
    room.Place(PottedPlant, {13.4f, 11.6f});
}

void Laundry(Room& room) {
    room.Wallpaper(Paper::Cream).Floor(Flooring::Tiles);
    room.Doorway(South, 6).Doorway(West, -2).Doorway(East, 4).Window(North);
    // Back to the wall: a baby shoved into a gap behind it would stick fast.
    room.Place(Bathtub, {-8, 11.35f}).Facing(South);
    room.Place(Runner, {-8, 7.8f}).Scaled(0.55f);
    room.Place(KitchenCounter, {9, 11.6f}).Facing(South);
    room.Place(Runner, {9, 8}).Scaled(0.7f);
    room.Place(PottedPlant, {-13.4f, -12}).Scaled(0.8f);
    room.Place(Dresser, {-1, -12}).Facing(North);
    room.Place(PottedPlant, {0.2f, -12}).Facing(North).Scaled(0.6f).Raised(4.45f);
    room.Hang(FramedPicture, South, -6, 7.6f);
}

void Nursery(Room& room) {
    room.Wallpaper(Paper::SkyChecks).Floor(Flooring::Carpet);
    room.Doorway(East, -2).Window(West).Window(North, 6);
    room.Place(Cot, {-6, 10.6f}).Facing(South);
    room.Place(Rug, {0, 0});
    room.Place(ToyBlocks, {4, -4}).Turned(30);
    room.Place(PlayMat, {-11, 3.5f}).Scaled(0.8f);
    room.Place(Drawing, {9, -9}).Turned(15);
    room.Place(Bookshelf, {2, -12.25f}).Facing(North);
    room.Place(Dresser, {13.2f, 8}).Facing(West);
    room.Place(Books, {13.2f, 9.2f}).Facing(West).Raised(4.45f);
    room.Place(PottedPlant, {13.2f, 6.8f}).Facing(West).Scaled(0.6f).Raised(4.45f);
    room.Hang(FramedPicture, North, -6, 7.6f);
}

/// The room at the top of the stairs, opening onto the balcony twice.
void Attic(Room& room) {
    room.Wallpaper(Paper::MintStars).Floor(Flooring::Planks);
    room.Doorway(West, -2).Doorway(East, -2).Window(North);
    room.Doorway(South, kStairX + 0.7f, 5).Doorway(South, (kJumpFrom + kJumpTo) / 2);
    room.Place(Sofa, {0, 9.2f}).Facing(South);
    room.Place(Rug, {0, 1});
    room.Place(RingStacker, {8, -2});
    room.Place(Drawing, {-9, 6}).Turned(-30);
    room.Place(Bookshelf, {-14.25f, 10.45f}).Facing(East);
    room.Place(Runner, {10, -9}).Turned(90).Scaled(0.7f);
    room.Hang(FramedPicture, East, 8, 7.6f);
}

void Bedroom(Room& room) {
    room.Wallpaper(Paper::Cream).Floor(Flooring::Carpet);
    room.Doorway(West, -2).Window(East).Window(North, -1);
    room.Place(Bed, {6, 6}).Facing(South);
    room.Place(Wardrobe, {-9, 11.6f}).Facing(South);
    room.Place(FloorLamp, {-13.6f, -12});
    room.Place(Rug, {2, -6});
    room.Place(Runner, {11.6f, 5}).Turned(90).Scaled(0.7f);
    room.Place(Runner, {-8.5f, 7.6f}).Scaled(0.6f);
    room.Place(Dresser, {-14, 5.5f}).Facing(East);
    room.Place(Books, {-14, 4.3f}).Facing(East).Raised(4.45f);
    room.Hang(FramedPicture, West, 8, 7.6f);
}

const RoomPlan kRooms[] = {
    {"living room", {-32, 0}, 0, LivingRoom}, {"hall", {0, 0}, 0, Hall},
    {"kitchen", {32, 0}, 0, Kitchen},         {"playroom", {-32, 28}, 0, Playroom},
    {"dining room", {0, 28}, 0, DiningRoom},  {"laundry", {32, 28}, 0, Laundry},
    {"nursery", {-32, 28}, 1, Nursery},       {"attic", {0, 28}, 1, Attic},
    {"bedroom", {32, 28}, 1, Bedroom},
};

void BuildHouse(SceneObject& parent) {
    SceneObject& house = parent.AddChild("big house");
    house.Add<StillMeshes>();
    std::vector<Footprint> footprints;
    for (const RoomPlan& plan : kRooms) footprints.push_back({plan.centre, kRoomSize, plan.storey});
    for (const RoomPlan& plan : kRooms) {
        Room room(house, plan.name, plan.centre, kRoomSize, plan.storey);
        room.OutsideOf(footprints);
        plan.furnish(room);
        room.Build();
        RenderZone& zone = RoomZones::Add(room);
        if (plan.storey == 0) continue;
        // The upper rooms stand over the ground floor's walls, where every view sees their outsides; what stands in
        // them shows below only through the attic's doorways onto the balcony over the hall.
        zone.wallsSeenFromEverywhere = true;
        if (std::string_view(plan.name) == "attic") {
            RoomZones::OpenOntoBalcony(zone, room, Direction::South);
        }
    }
    // The yard and the porch lie outdoors, where the ground floor's rooms show through their doors.
    RoomZones::Outdoors(house, Room::kWallHeight);
    HouseParts::Stairs(house, "stairs", {kStairX, 0, kStairFoot}, {kStairX, kUpper, kBalconyFront}, kStairWidth, 1);
    HouseParts::Deck(house, "balcony", {-kHallInside, kBalconyFront}, {kHallInside, kBalconyBack}, kUpper);
    const float railFrom = kStairX + kStairWidth / 2;
    HouseParts::Railing(house, "railing west", {-kHallInside, kUpper, kBalconyFront + 0.1f},
                        {-kHallInside, kUpper, kBalconyBack});
    // The top of the wall beside the stairs lies a little under the balcony: a body stepping off the top step beside
    // it would land on its edge and walk along it, out of everyone's reach. A railing on it keeps bodies off.
    HouseParts::Railing(house, "railing over the stairs", {-kHallInside, Room::kWallHeight, kStairFoot},
                        {-kHallInside, Room::kWallHeight, kBalconyFront});
    HouseParts::Railing(house, "railing east", {kHallInside, kUpper, kBalconyFront + 0.1f},
                        {kHallInside, kUpper, kBalconyBack});
    HouseParts::Railing(house, "railing front", {railFrom, kUpper, kBalconyFront + 0.1f},
                        {kJumpFrom, kUpper, kBalconyFront + 0.1f});
    HouseParts::Railing(house, "railing by the gap", {kJumpTo, kUpper, kBalconyFront + 0.1f},
                        {kHallInside, kUpper, kBalconyFront + 0.1f});

    Room porch(house, "porch", {0, -18}, {16, 8});
    porch.Open(North).Open(South).Open(East).Open(West).Floor(Flooring::Planks);
    porch.Build();
}

/// Jumps the mesh does not join: down from the balcony's gap into the hall, and over the garden wall both ways.
void BuildLinks(SceneObject& parent) {
    SceneObject& links = parent.AddChild("links");
    const struct {
        const char* name;
        Vec3 from;
        Vec3 to;
        bool both;
    } plans[] = {
        {"balcony jump",
         {(kJumpFrom + kJumpTo) / 2, kUpper, kBalconyFront + 1.6f},
         {(kJumpFrom + kJumpTo) / 2, 0, kBalconyFront - 5},
         false},
        {"garden wall jump", {-32, 0, 67}, {-32, 0, 73}, true},
    };
    for (const auto& plan : plans) {
        SceneObject& object = links.AddChild(plan.name, plan.from);
        OffMeshLink& link = object.Add<OffMeshLink>();
        link.endPoint = &object.AddChild("end");
        link.endPoint->SetPosition(plan.to);
        link.bidirectional = plan.both;
        link.width = 2;
    }
}

/// The pond lies in the east yard, out of the loops round the house.
constexpr Vec3 kPond{71, 0, 15};

void BuildGarden(SceneObject& parent) {
    SceneObject& garden = parent.AddChild("garden");
    for (Vec3 at :
         {Vec3(-80, 0, -62), Vec3(80, 0, -60), Vec3(-80, 0, 98), Vec3(80, 0, 98), Vec3(-82, 0, 40), Vec3(60, 0, 56)}) {
        Spawn(garden, Tree, at, at.x * 7 + at.z, 1.5f);
    }
    // Those along the house stand a body's width and more off its walls: a baby shoved into a narrower gap there is
    // squeezed through the wall.
    for (Vec3 at : {Vec3(-28, 0, -18.2f), Vec3(-14, 0, -18.2f), Vec3(18, 0, -19.5f), Vec3(40, 0, -18.8f),
                    Vec3(-53.3f, 0, 12), Vec3(-53.3f, 0, 34), Vec3(53.3f, 0, -6), Vec3(53.3f, 0, 12),
                    Vec3(-20, 0, 47.2f), Vec3(20, 0, 47.2f), Vec3(62, 0, 2), Vec3(80, 0, 8), Vec3(62, 0, 28),
                    Vec3(80, 0, 30), Vec3(-50, 0, 70), Vec3(-14, 0, 70), Vec3(70, 0, -40), Vec3(-70, 0, -44)}) {
        Spawn(garden, Bush, at, at.x * 13, 1.3f);
    }
    for (int i = 0; i < 12; ++i) {
        const float angle = static_cast<float>(i) / 12 * 2 * kPi;
        const Vec2 reach = kPondSize / 2.0f + Vec2(3);
        Spawn(garden, Grass, kPond + Vec3(std::sin(angle) * reach.x, 0, std::cos(angle) * reach.y),
              static_cast<float>(i) * 31, 1.2f);
    }
    Spawn(garden, Sandbox, {-20, 0, 90}, 10);
    Spawn(garden, Swing, {0, 0, 60}, 0);
    HouseParts::GardenWall(garden, "garden wall", {-44, 70}, {-20, 70}, 1.6f);
}

const CharacterPosition kCharacters[] = {
    {{-32, 0, -4}, {0, 30, 0}},  {{2, 0, -6}, {0, 200, 0}},  {{24, 0, 6}, {0, 90, 0}},     {{-28, 0, 30}, {0, 300, 0}},
    {{8, 0, 20}, {0, 45, 0}},    {{28, 0, 32}, {0, 180, 0}}, {{-28, 12, 30}, {0, 270, 0}}, {{6, 12, 24}, {0, 10, 0}},
    {{26, 12, 22}, {0, 160, 0}}, {{0, 0, -40}, {0, 20, 0}},  {{-70, 0, 2}, {0, 340, 0}},   {{66, 0, -12}, {0, 250, 0}},
    {{-20, 0, 80}, {0, 110, 0}}, {{40, 0, 62}, {0, 200, 0}}, {{-60, 0, -56}, {0, 60, 0}},  {{74, 0, 90}, {0, 230, 0}},
};

std::vector<std::vector<LevelSite::Volume>> Volumes() {
    return {
        {
            {"living room", {-46, -12}, {-18, 12}},
            {"hall", {-8, -12}, {14, 12}},
            {"hall by the foot of the stairs", {-14, -12}, {-8, -10}},
            {"hall behind the stairs", {-14, 9}, {-8, 12}},
            // Tables, the cot and the bed stand out of the volumes: their tops are no place to look for anyone. The
            // floor round them is in, or a point there would be nearer a room across the wall.
            {"kitchen by the counter", {18, 0.5f}, {46, 8}},
            {"kitchen by the east door", {37, 8}, {46, 12}},
            {"kitchen by the hall", {18, -12}, {25, 0.5f}},
            {"kitchen by the window", {25, -12}, {43, -8}},
            {"kitchen by the back door", {43, -12}, {46, 0.5f}},
            {"playroom", {-46, 16}, {-18, 40}},
            {"dining room by the hall", {-14, 16}, {14, 26}},
            {"dining room by the playroom", {-14, 26}, {-10, 40}},
            {"dining room by the window", {-10, 37}, {6, 40}},
            {"dining room by the laundry", {6, 26}, {14, 40}},
            {"laundry", {18, 16}, {46, 40}},
        },
        {
            {"nursery", {-46, 16}, {-18, 35}, kUpper},
            {"nursery by the cot", {-34, 35}, {-18, 40}, kUpper},
            {"attic", {-14, 16}, {14, 40}, kUpper},
            {"bedroom by the door", {18, 16}, {46, 27}, kUpper},
            {"bedroom by the wardrobe", {18, 27}, {33, 40}, kUpper},
            {"bedroom by the window", {42, 27}, {46, 40}, kUpper},
            {"balcony", {-8, 10}, {14, 13}, kUpper},
        },
        {
            // Up to a step off the house's outside walls, so that a point beside one is nearest its own side.
            {"front yard", {-88, -70}, {88, -15}},
            {"back yard", {-88, 43}, {88, 106}},
            {"west yard", {-88, -15}, {-49, 43}},
            {"east yard", {49, -15}, {88, 43}},
        },
    };
}

const LevelSite::Segment kSeekerStarts[] = {
    {"south-east gate", {50, 0, -66}, 0, 12},
    {"south-west gate", {-30, 0, -66}, 0, 12},
    {"west gate", {-84, 0, 24}, 90, 10},
};

/// From the back the ferris wheel and the toy train stand on either side of the house: the view stands back far
/// enough for the kept picture to hold both, clear of the lobby's buttons.
const LevelSite::MapView kMapViews[] = {
    {"front view", {72, 82, -132}, {0, 4, 16}, 38, LevelSite::kHouseAcross},
    {"back view", {-104, 105, 179}, {-3, 4, 18}, 40, LevelSite::kHouseAcross},
    {"over the house", {-8, 132, -62}, {0, 0, 20}, 46, LevelSite::kHouseAcross},
};

const Place kPlaces[] = {
    {"ferris wheel", {30, 0, 84}, 0},
    {"toy train", {-74, 0, -26}, 0},
    {"slide", {-44, 0, -48}, 90},
    {"trampoline", {40, 0, -50}, 270},
    {"hide box 1", {-44, 0, -8}, 90},
    {"hide box 2", {-20, 0, 38}, 225},
    {"hide box 3", {44, 0, 24}, 270},
    {"hide box 4", {-44, kUpper, 19}, 45},
    {"hide box 5", {44, kUpper, 18}, 315},
    {"hide box 6", {-70, 0, 96}, 135},
    {"toy 1", {-30, 0, -6}, 0},
    {"toy 2", {60, 0, -40}, 0},
    {"toy 3", {-30, kUpper, 22}, 0},
    {"toy destination", {-34, 0, 22}, 0},
    {"trap spot 1", {-20, 0, -40}, 0},
    {"tower spot 1", {20, 0, -40}, 0},
    {"trap spot 2", {-60, 0, 60}, 0},
    {"tower spot 2", {56, 0, 74}, 0},
    {"pick-up spot 1", {0, 0, -52}, 0},
    {"pick-up spot 2", {-70, 0, 14}, 0},
    {"pick-up spot 3", {70, 0, -24}, 0},
    {"pick-up spot 4", {-10, 0, 88}, 0},
    {"pick-up spot 5", {50, 0, 96}, 0},
    {"pick-up spot 6", {-62, 0, -62}, 0},
    {"pick-up spot 7", {20, 0, 76}, 0},
    {"pick-up spot 8", {-78, 0, 46}, 0},
    // The world's props.
    {"vent 1", {-40, 0, 20}, 0},
    {"vent 2", {24, 0, 18}, 0},
    {"lamp 1", {-4, kLampHeight, 11.5f}, 0},
    {"lamp 2", {0, kUpper + kLampHeight, 28}, 0},
    {"lamp 3", {0, kLampHeight, 28}, 0},
    {"pond", kPond, 0},
    {"puddle", {10, 0, 54}, 0},
    {"safe zone 1", {0, 0, -18}, 0},
    {"safe zone 2", {30, kUpper, 32}, 0},
};

void PlaceUsables(MapPositionsHandler& map, SceneObject& parent) {
    using namespace WorldTemplates;
    SceneObject& usables = parent.AddChild("usables");
    LevelSite::PlaceRidesAndHideBoxes(map, usables, kPlaces);
    const auto at = [](const char* name) { return LevelSite::Find(kPlaces, name); };
    LevelSite::PlaceUsable(map, usables, Teddy(), at("toy 1"));
    LevelSite::PlaceUsable(map, usables, Ball(), at("toy 2"));
    LevelSite::PlaceUsable(map, usables, Duck(), at("toy 3"));
    LevelSite::PlaceUsable(map, usables, ToyBox(), at("toy destination"));
}

/// The build spots stand at their marks; the pick-up spots and coins are scattered over theirs when play starts.
void PlaceSpots(SceneObject& parent) {
    SceneObject& spots = parent.AddChild("spots");
    for (const Place& place : kPlaces) {
        const std::string_view name = place.name;
        const char* kind = name.starts_with("trap spot")    ? DefenceTemplates::kTrapSpot
                           : name.starts_with("tower spot") ? DefenceTemplates::kTowerSpot
                                                            : nullptr;
        if (!kind) continue;
        if (const Template made = Resources::Find(kind)) {
            made.Spawn(place.position, FromEuler({0, place.yaw, 0}), &spots).SetName(place.name);
        }
    }
    MapSetup& setup = spots.Add<MapSetup>();
    for (const Place& place : kPlaces) {
        if (std::string_view(place.name).starts_with("pick-up spot")) setup.randomPositions.push_back(place.position);
    }
    DefenceTemplates::FillScatter(setup, 2, 2, 1, 3);
}

Vec3 PlaceOf(const char* name) {
    return LevelSite::Find(kPlaces, name).position;
}

/// Makes a room's door piece open before characters: `side` picks it among the room's doors.
void WireDoor(const SceneObject& house, const char* room, Direction side, bool locked, bool thiefDoor) {
    const Ref<SceneObject> shell = house.Find(room);
    if (!shell) return;
    const Vec3 outward = Directions::Along(side);
    for (SceneObject* piece : shell->Children()) {
        if (piece->Name() != "door" || glm::dot(piece->LocalPosition(), outward) <= 0) continue;
        WorldProps::RoomDoor(*piece, Room::kDoorwayWidth, locked, thiefDoor);
    }
}

/// The doors, the puddle, the vents, the safe zones, the pond, the quiet indoors and the lamps.
/// The lobby's picture: a thief creeping through the attic upstairs towards the nursery, where a baby dances, and
/// another baby in the hall below.
const LobbyFigures::Pose kLobbyFigures[] = {
    {LobbyFigures::Who::Thief, {-4, kUpper, 26}, 270, "Idle"},
    {LobbyFigures::Who::Baby, {-30, kUpper, 24}, 160, "Victory", 1, 2},
    {LobbyFigures::Who::Baby, {2, 0, -2}, 160, "Idle", 0, 4},
};

void BuildFixtures(SceneObject& level) {
    SceneObject& root = level.AddChild("fixtures");
    if (const Ref<SceneObject> house = level.Find("big house")) {
        WireDoor(*house, "hall", South, false, false);
        // Thieves come in from the east yard by the kitchen, and it swings shut behind them.
        WireDoor(*house, "kitchen", East, false, true);
        // The laundry's door from the kitchen stays locked: it is reached from the dining room and the yard.
        WireDoor(*house, "kitchen", North, true, false);
    }
    WorldProps::MudPuddle(root, PlaceOf("puddle"), 5);
    // From the playroom to the laundry, under the dining room; each lets out in front of it.
    WorldProps::VentPair(root, PlaceOf("vent 1"), PlaceOf("vent 2"));
    WorldProps::SafeZones(root, {PlaceOf("safe zone 1"), PlaceOf("safe zone 2")});
    WorldProps::Pond(root, kPond, kPondSize);

    OutdoorSoundManager& ambience = WorldProps::Ambience(root);
    const float width = 3 * kRoomSize.x;
    WorldProps::IndoorVolume(ambience, {0, kUpper / 2, 14}, {width, kUpper, 2 * kRoomSize.y});
    WorldProps::IndoorVolume(ambience, {0, kUpper * 1.5f, 28}, {width, kUpper, kRoomSize.y});

    for (const char* lamp : {"lamp 1", "lamp 2", "lamp 3"}) WorldProps::PulsingLamp(root, PlaceOf(lamp));
}

}  // namespace

std::span<const Place> Places() {
    return kPlaces;
}

void Build(Scene& scene) {
    SceneObject& root = scene.AddRoot("big house level");
    SceneLook::AddSun(root);

    SceneObject& grounds = root.AddChild("grounds");
    // The rooms' shells and furniture, the lawn, the fence and the garden stand still: drawn merged where they look
    // alike. The doors that swing are drawn on their own once they move.
    grounds.Add<StillMeshes>();
    Grounds::BuildLawn(grounds, Plan());
    Grounds::BuildFence(grounds, Plan());
    BuildGarden(grounds);
    BuildHouse(root);
    BuildLinks(root);
    Yard::BuildHorizon(root, Plan().lawn.min, Plan().lawn.max);
    if (const Ref<SceneObject> horizon = root.Find("horizon")) horizon->Add<StillMeshes>();

    SceneObject& object = root.AddChild("LevelManager");
    LevelManager& level = object.Add<LevelManager>();
    const std::vector<std::vector<LevelSite::Volume>> volumes = Volumes();
    MapPositionsHandler& map = LevelSite::Fill(level, root,
                                               {.characters = kCharacters,
                                                .groups = volumes,
                                                .seekerStarts = kSeekerStarts,
                                                .mapViews = kMapViews,
                                                .places = kPlaces});
    PlaceUsables(map, root);
    PlaceSpots(root);
    BuildFixtures(root);
    LobbyFigures::Build(root, kLobbyFigures);

    SceneLook::CoarsenDetail(root);
    SceneLook::BakeWalkableMesh(root, kName);
}

}  // namespace BigHouseScene
