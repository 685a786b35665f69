#include "content/scenes/Cottage.h"

#include "content/props/Props.h"
#include "content/rooms/Room.h"
#include "content/rooms/RoomZones.h"
#include "content/scenes/CottagePlan.h"
#include "engine/scene/SceneObject.h"

namespace Cottage {

namespace {

using namespace Props;
using namespace CottagePlan;
using enum Direction;

constexpr Vec2 kRoomSize{kRoomWidth, kRoomDepth};

/// Lemon dots and tiles: the counter, the stove and the fridge along the back, a table to hide under.
void BuildKitchen(Room& room) {
    room.Wallpaper(Paper::LemonDots).Floor(Flooring::Tiles);
    room.Doorway(West, kLivingToKitchen).Door(East).Doorway(North, kKitchenToBedroom).Window(South);
    room.Place(Fridge, {-12.5f, 11.6f}).Facing(South);
    room.Place(Stove, {-0.5f, 11.8f}).Facing(South);
    room.Place(KitchenCounter, {6, 11.6f}).Facing(South);
    room.Place(Runner, {2.5f, 7.9f});
    room.Place(PottedPlant, {12.8f, 11.8f}).Scaled(0.8f);
    room.Place(Table, {3, -4});
    room.Place(Chair, {-3, -4}).Facing(East);
    room.Place(Chair, {9, -4}).Facing(West);
    room.Place(Chair, {3, -9}).Facing(North);
    room.Place(KitchenCounter, {-12.4f, -9}).Facing(East);
}

/// Sky checks and carpet: the cot, the toy chest where toys go back, blocks and a ring stacker on a rug.
void BuildNursery(Room& room) {
    room.Wallpaper(Paper::SkyChecks).Floor(Flooring::Carpet);
    room.Doorway(South, kLivingToNursery).Doorway(East, kNurseryToBedroom).Window(North, -4).Window(West);
    room.Place(Cot, {-8, 10.6f}).Facing(South);
    room.Place(ToyChest, {7, 11.5f}).Facing(South);
    room.Place(Rug, {0, 0});
    room.Place(ToyBlocks, {-3, -4}).Turned(-15);
    room.Place(RingStacker, {5, -5});
    room.Place(Dresser, {-12.6f, -6}).Facing(East);
    room.Place(PottedPlant, {-12.6f, -6}).Facing(East).Scaled(0.6f).Raised(4.45f);
    room.Place(Bookshelf, {12.4f, -8}).Facing(West);
}

/// Cream paper and carpet: the big bed, the wardrobe, a dresser and a lamp.
void BuildBedroom(Room& room) {
    room.Wallpaper(Paper::Cream).Floor(Flooring::Carpet);
    room.Doorway(West, kNurseryToBedroom).Doorway(South, kKitchenToBedroom).Window(North, 4).Window(East);
    room.Place(Bed, {4, 8}).Facing(South);
    room.Place(Wardrobe, {-10.5f, 11.6f}).Facing(South);
    room.Place(FloorLamp, {12.6f, 11.8f});
    room.Place(Dresser, {12.5f, -8}).Facing(West);
    room.Place(Rug, {2, -5});
    room.Place(Runner, {-1.6f, 7.5f}).Turned(90).Scaled(0.7f);
    room.Place(PottedPlant, {-12.8f, -12});
}

/// The planks before the front door, open to the yard, with a bush on either side of the steps.
void BuildPorch(SceneObject& parent) {
    const Vec2 size = kPorchMax - kPorchMin;
    Room porch(parent, "porch", (kPorchMin + kPorchMax) / 2.0f, size);
    porch.Open(North).Open(South).Open(East).Open(West).Floor(Flooring::Planks);
    porch.Place(PottedPlant, {-size.x / 2 + 1.5f, size.y / 2 - 1.5f});
    porch.Place(PottedPlant, {size.x / 2 - 1.5f, size.y / 2 - 1.5f});
    porch.Build();
}

}  // namespace

/// Mint stars and planks, the sofa under a picture, a bookshelf, a rug and blocks to trip on.
void FurnishLivingRoom(Room& room) {
    room.Wallpaper(Paper::MintStars).Floor(Flooring::Planks);
    room.Door(South).Doorway(East, kLivingToKitchen).Doorway(North, kLivingToNursery).Window(West);
    room.Place(Sofa, {-3, 11.2f}).Facing(South);
    room.Hang(FramedPicture, North, -3, 7.6f);
    room.Place(FloorLamp, {-10, 11.6f});
    room.Place(PottedPlant, {-12.8f, 11.6f});
    room.Place(Dresser, {12, 11.3f}).Facing(South);
    room.Place(Books, {13.4f, 11.3f}).Facing(South).Raised(4.45f);
    room.Place(Bookshelf, {-12.6f, -8}).Facing(East);
    room.Place(Rug, {-2, 1.5f});
    room.Place(ToyBlocks, {4, 2.5f}).Facing(South).Turned(20);
    room.Place(RingStacker, {-6, -3});
    room.Place(PottedPlant, {12.6f, -12}).Scaled(0.8f);
}

void Build(SceneObject& parent) {
    SceneObject& house = parent.AddChild("cottage");
    const struct {
        const char* name;
        Vec2 centre;
        void (*furnish)(Room&);
    } rooms[] = {
        {"living room", kLivingRoom, FurnishLivingRoom},
        {"kitchen", kKitchen, BuildKitchen},
        {"nursery", kNursery, BuildNursery},
        {"bedroom", kBedroom, BuildBedroom},
    };
    std::vector<Footprint> footprints;
    for (const auto& plan : rooms) footprints.push_back({plan.centre, kRoomSize});
    for (const auto& plan : rooms) {
        Room room(house, plan.name, plan.centre, kRoomSize);
        room.OutsideOf(footprints);
        plan.furnish(room);
        room.Build();
        RoomZones::Add(room);
    }
    BuildPorch(house);
    // The porch and the yard lie outdoors, where the rooms show through their doors.
    RoomZones::Outdoors(house, Room::kWallHeight);
}

}  // namespace Cottage
