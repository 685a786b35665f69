#pragma once

#include <string>
#include <vector>

#include "content/props/Prop.h"
#include "content/rooms/Direction.h"
#include "content/textures/HouseTextures.h"
#include "engine/base/Ref.h"

class SceneObject;

/// Where a prop stands in a room, to turn and size it after placing.
class Placement {
public:
    explicit Placement(SceneObject& object) : object_(&object) {}

    /// Turns its front toward that side of the room.
    Placement& Facing(Direction direction);
    /// Turns it further, clockwise from above, in degrees.
    Placement& Turned(float degrees);
    Placement& Scaled(float scale);
    /// Stands it on something: a plant on a dresser.
    Placement& Raised(float height);

    SceneObject& Object() const { return *object_; }

private:
    Ref<SceneObject> object_;
};

/// Where a room of a house stands: its middle and size on the ground plane, in its parent's space, and its storey.
struct Footprint {
    Vec2 centre;
    Vec2 size;
    int storey = 0;
};

/// A room of the house: a floor, four walls with skirting and paper, and their doorways, doors and windows, with
/// the props placed in it. Positions in it are (x, z) from its middle; its floor is at its storey's height. Each
/// wall stands inside the room's own footprint, so two rooms side by side have a wall each, and a doorway between
/// them is made in both. Describe the room, place its props, then `Build` the shell once.
class Room {
public:
    static constexpr float kStoreyHeight = 12;
    static constexpr float kWallThickness = 0.5f;
    /// The floor slab under a storey, which is the ceiling of the one below.
    static constexpr float kFloorThickness = 0.4f;
    static constexpr float kWallHeight = kStoreyHeight - kFloorThickness;
    /// A doorway's opening: an agent of radius 1 still finds 4 units of it free.
    static constexpr float kDoorwayWidth = 6;
    static constexpr float kDoorwayHeight = 9.5f;
    static constexpr float kWindowWidth = 5.5f;
    static constexpr float kWindowSill = 3.5f;
    static constexpr float kWindowHeight = 5;
    static constexpr float kSkirtingHeight = 0.9f;

    /// `size` is (width along x, depth along z); rooms are 25 to 40 across.
    Room(SceneObject& parent, std::string name, Vec2 centre, Vec2 size, int storey = 0);

    Room& Wallpaper(Paper paper);
    Room& Floor(Flooring flooring);
    /// An opening through the wall on that side, `along` units from the wall's middle (toward +x or +z).
    Room& Doorway(Direction side, float along = 0, float width = kDoorwayWidth);
    /// A doorway with a frame and a wing that stands open into the room; the wing hangs from an object named
    /// "hinge", for whatever opens and closes it.
    Room& Door(Direction side, float along = 0);
    /// A window with curtains and the sky behind it; bodies cannot pass it.
    Room& Window(Direction side, float along = 0, float width = kWindowWidth);
    /// No wall at all on that side: the room runs on into a yard or a bigger space.
    Room& Open(Direction side);
    /// Gives the outer faces of its walls the house's outside finish, painted boards over a plinth, and its windows
    /// sills and shutters outside, where no other room stands against them. `house` holds the footprints of the
    /// house's rooms, this one's among them or not; without it every face is papered.
    Room& OutsideOf(std::vector<Footprint> house);

    /// Stands a prop on the floor at `at`, front toward +Z until turned.
    Placement Place(const PropRecipe& recipe, Vec2 at);
    /// Hangs a prop on the inside of a wall, `along` from its middle and `height` above the floor, facing in.
    Placement Hang(const PropRecipe& recipe, Direction wall, float along, float height);

    /// Makes the floor, walls and openings. Call once, after the props are placed: the floor takes their shade.
    SceneObject& Build();

    SceneObject& Object() const { return *object_; }
    Vec2 Size() const { return size_; }
    /// The floor's height in the world.
    float FloorHeight() const { return static_cast<float>(storey_) * kStoreyHeight; }
    /// A point of the floor in the world.
    Vec3 ToWorld(Vec2 at) const;
    /// The free space between the walls, in the room's space.
    Bounds Inside() const;

    enum class OpeningKind { Doorway, Door, Window };
    struct Opening {
        OpeningKind kind;
        float along;
        float width;
    };
    /// The openings on that side, as described.
    const std::vector<Opening>& Openings(Direction side) const { return walls_[static_cast<int>(side)].openings; }
    bool HasWall(Direction side) const { return walls_[static_cast<int>(side)].present; }

private:
    struct WallPlan {
        bool present = true;
        std::vector<Opening> openings;
    };

    Room& AddOpening(Direction side, Opening opening);
    /// Whether a point of the ground plane, in the room's space, lies out of doors: in no room of the house.
    bool Outdoors(Vec2 at) const;
    /// All that the floor and walls are made from, as text.
    std::string Description() const;

    Ref<SceneObject> object_;
    Vec2 size_;
    int storey_;
    Paper paper_ = Paper::MintStars;
    Flooring flooring_ = Flooring::Planks;
    WallPlan walls_[4];
    /// The house's rooms, when its outsides are finished.
    std::vector<Footprint> house_;
    bool finishOutside_ = false;
    /// What was placed, for the shade the floor takes from it.
    std::vector<std::pair<Ref<SceneObject>, PropRecipe>> placed_;
    bool built_ = false;
};
