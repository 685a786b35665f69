#include "content/scenes/PlaygroundScene.h"

#include "content/props/Props.h"
#include "content/rooms/Room.h"
#include "content/rooms/RoomZones.h"
#include "content/scenes/Grounds.h"
#include "content/scenes/LevelSite.h"
#include "content/scenes/LobbyFigures.h"
#include "content/scenes/SceneLook.h"
#include "content/scenes/Yard.h"
#include "core/level/LevelManagerSpeedRun.h"
#include "engine/scene/Scene.h"

namespace PlaygroundScene {

namespace {

using namespace Props;
using enum Direction;
using LevelSite::Place;

/// The park inside its fence, x east and z north; the lawn runs a little past the fence under the meadow's edge.
/// The clubhouse and the play mat have floors of their own, fitted to the lawn's cells.
const Grounds::Plan& Plan() {
    static const Grounds::Plan plan = [] {
        Grounds::Plan made;
        made.lawn = {{-88, -76}, {88, 76}};
        made.fence = {{-80, -70}, {80, 70}};
        made.covered = {{{-28, -12}, {28, 12}}, {{-64, -48}, {-40, -24}}};
        made.shading = {{{-28, -12}, {28, 12}}};
        return made;
    }();
    return plan;
}

constexpr Vec2 kClubhouse{-14, 0};
constexpr Vec2 kSnackBar{14, 0};
constexpr Vec2 kRoomSize{28, 24};
constexpr Vec2 kPlayMat{-52, -36};
/// The two buildings stand side by side: their outer walls are finished for the outdoors, the wall between papered.
std::vector<Footprint> Buildings() {
    return {{kClubhouse, kRoomSize}, {kSnackBar, kRoomSize}};
}

/// Coral stripes and planks: a sofa, a bookshelf, a rug and blocks; doorways on every side, so that a chase runs
/// through the house and round it.
void BuildClubhouse(SceneObject& parent) {
    Room room(parent, "clubhouse", kClubhouse, kRoomSize);
    room.OutsideOf(Buildings());
    room.Wallpaper(Paper::CoralStripes).Floor(Flooring::Planks);
    room.Doorway(East).Doorway(West, 1).Doorway(North, -4).Doorway(South, 4).Window(North, 7).Window(South, -7);
    room.Place(Sofa, {6, 9.4f}).Facing(South);
    room.Place(Bookshelf, {-11.6f, 8}).Facing(East);
    room.Place(Rug, {0, 0});
    room.Place(ToyBlocks, {8, -6}).Turned(25);
    room.Place(RingStacker, {5, -4});
    room.Place(PottedPlant, {11.8f, -10});
    room.Build();
    RoomZones::Add(room);
}

/// Lemon dots and tiles: the counter, the fridge and the stove along the back, a table to hide under.
void BuildSnackBar(SceneObject& parent) {
    Room room(parent, "snack bar", kSnackBar, kRoomSize);
    room.OutsideOf(Buildings());
    room.Wallpaper(Paper::LemonDots).Floor(Flooring::Tiles);
    room.Doorway(West).Doorway(East, -3).Doorway(North, 5).Doorway(South, -4).Window(South, 7);
    room.Place(Fridge, {-11.2f, 9.6f}).Facing(South);
    room.Place(KitchenCounter, {-5, 9.6f}).Facing(South);
    room.Place(Stove, {0.5f, 9.8f}).Facing(South);
    room.Place(Table, {3, -4});
    room.Place(Chair, {-3, -4}).Facing(East);
    room.Place(Chair, {9, -4}).Facing(West);
    room.Place(PottedPlant, {11.8f, 10}).Scaled(0.8f);
    room.Build();
    RoomZones::Add(room);
}

/// A tiled mat round the slide, open on every side.
void BuildPlayMat(SceneObject& parent) {
    Room mat(parent, "play mat", kPlayMat, {24, 24});
    mat.Open(North).Open(South).Open(East).Open(West).Floor(Flooring::Tiles);
    mat.Place(PottedPlant, {-10.5f, 10.5f});
    mat.Place(PottedPlant, {10.5f, -10.5f});
    mat.Build();
}

/// Trees in a grove and along the fence, hedges that make corners, swings and a sand corner.
void BuildPark(SceneObject& parent) {
    SceneObject& park = parent.AddChild("park");
    for (Vec3 at : {Vec3(60, 0, 60), Vec3(70, 0, 46), Vec3(48, 0, 64), Vec3(-10, 0, 62), Vec3(12, 0, 58),
                    Vec3(-72, 0, 62), Vec3(72, 0, -62), Vec3(-72, 0, -62), Vec3(-30, 0, -62), Vec3(72, 0, 12)}) {
        Spawn(park, Tree, at, at.x * 7 + at.z, 1.4f);
    }
    for (Vec3 at : {Vec3(-32, 0, 22), Vec3(30, 0, 20), Vec3(0, 0, 30), Vec3(-36, 0, -18), Vec3(36, 0, -22),
                    Vec3(20, 0, -40), Vec3(-20, 0, -50), Vec3(0, 0, -30), Vec3(62, 0, 54), Vec3(54, 0, 48),
                    Vec3(-76, 0, 40), Vec3(76, 0, -40), Vec3(-30, 0, -14), Vec3(31, 0, 14)}) {
        Spawn(park, Bush, at, at.x * 13, 1.3f);
    }
    Spawn(park, Swing, {-66, 0, 12}, 90);
    Spawn(park, Swing, {-66, 0, -4}, 90);
    Spawn(park, Sandbox, {62, 0, -6}, 10);
    Spawn(park, Sandbox, {64, 0, 10}, -20);
    for (int i = 0; i < 16; ++i) {
        const float angle = static_cast<float>(i) / 16 * 2 * kPi;
        const Vec2 at{std::sin(angle) * 70, std::cos(angle) * 60};
        // Not through the floors laid over the lawn.
        if (std::ranges::any_of(Plan().covered, [&](const Grounds::Area& area) { return area.Holds(at, at); }))
            continue;
        Spawn(park, Grass, {at.x, 0, at.y}, static_cast<float>(i) * 23, 1.2f);
    }
}

/// Sixteen start points, the most a level asks for, on open ground in the rooms and round the park.
const CharacterPosition kCharacters[] = {
    {{-14, 0, -5}, {0, 30, 0}}, {{-6, 0, 5}, {0, 200, 0}},    {{10, 0, -8}, {0, 90, 0}},    {{8, 0, 6}, {0, 300, 0}},
    {{-42, 0, 10}, {0, 45, 0}}, {{-30, 0, -32}, {0, 180, 0}}, {{0, 0, 42}, {0, 270, 0}},    {{24, 0, 28}, {0, 10, 0}},
    {{54, 0, 16}, {0, 180, 0}}, {{50, 0, -22}, {0, 90, 0}},   {{-54, 0, 26}, {0, 270, 0}},  {{-22, 0, 54}, {0, 160, 0}},
    {{24, 0, 56}, {0, 20, 0}},  {{-8, 0, -44}, {0, 340, 0}},  {{-46, 0, -58}, {0, 250, 0}}, {{60, 0, -40}, {0, 110, 0}},
};

/// One group inside the clubhouse and one over the park round it, kept off the walls and the fence.
std::vector<std::vector<LevelSite::Volume>> Volumes() {
    return {
        {
            {"clubhouse", {-26, -10}, {-2, 10}},
            // The table's top is no place to look for anyone.
            {"snack bar by the door", {2, -10}, {10, 6}},
            {"snack bar by the counter", {10, 0.5f}, {26, 6}},
            {"snack bar by the window", {10, -10}, {26, -8}},
        },
        {
            {"west park", {-78, -68}, {-30, 68}},
            {"east park", {30, -68}, {78, 68}},
            {"north park", {-30, 14}, {30, 68}},
            {"south park", {-30, -68}, {30, -14}},
        },
    };
}

/// The user seeks alone, from the south gate or the west one, with open lawn ahead.
const LevelSite::Segment kSeekerStarts[] = {
    {"south gate", {-6, 0, -62}, 0, 12},
    {"west gate", {-74, 0, 36}, 90, 12},
};

/// From the grove the ferris wheel and the toy train stand on either side, near the view: it stands back and looks a
/// little toward the wheel, so that a screen of the kept width sees both whole.
const LevelSite::MapView kMapViews[] = {
    {"from the gate", {10, 72, -116}, {0, 0, 4}, 40, LevelSite::kHouseAcross},
    {"from the grove", {-20, 86, 140}, {-8, 0, -4}, 40, LevelSite::kHouseAcross},
    {"over the park", {-12, 124, -46}, {0, 0, -6}, 48, LevelSite::kHouseAcross},
};

const Place kPlaces[] = {
    {"ferris wheel", {-48, 0, 44}, 0}, {"toy train", {40, 0, 34}, 0},     {"slide", {-52, 0, -42}, 0},
    {"trampoline", {44, 0, -54}, 0},   {"hide box 1", {-32, 0, 32}, 135}, {"hide box 2", {56, 0, 58}, 225},
    {"hide box 3", {-24, 0, -7}, 90},  {"hide box 4", {22, 0, 6}, 270},   {"hide box 5", {-68, 0, -60}, 45},
    {"hide box 6", {68, 0, -22}, 270},
};

void PlaceUsables(MapPositionsHandler& map, SceneObject& parent) {
    LevelSite::PlaceRidesAndHideBoxes(map, parent.AddChild("usables"), kPlaces);
}

}  // namespace

/// The lobby's picture: babies at play on the lawns before and behind the clubhouse and the snack bar, which hide
/// one pair from each side's view.
const LobbyFigures::Pose kLobbyFigures[] = {
    {LobbyFigures::Who::Baby, {-4, 0, -22}, 170, "Victory", 1, 3},
    {LobbyFigures::Who::Baby, {6, 0, -26}, 200, "Victory", 2, 6},
    {LobbyFigures::Who::Baby, {-6, 0, 24}, 10, "Victory", 0, 1},
    {LobbyFigures::Who::Baby, {5, 0, 28}, 340, "Idle", 0, 7},
};

void Build(Scene& scene) {
    SceneObject& root = scene.AddRoot("playground level");
    SceneLook::AddSun(root);

    SceneObject& grounds = root.AddChild("grounds");
    Grounds::BuildLawn(grounds, Plan());
    Grounds::BuildFence(grounds, Plan());
    BuildPark(grounds);
    BuildPlayMat(grounds);
    SceneObject& house = root.AddChild("clubhouse building");
    BuildClubhouse(house);
    BuildSnackBar(house);
    // The park lies outdoors, where the rooms show through their doorways.
    RoomZones::Outdoors(house, Room::kWallHeight);
    Yard::BuildHorizon(root, Plan().lawn.min, Plan().lawn.max);
    // The grounds, the clubhouse and the snack bar, and the hills: the rides and hide boxes stand apart.
    SceneLook::KeepStill(root, {"grounds", "clubhouse building", "horizon"});

    SceneObject& object = root.AddChild("LevelManager");
    LevelManagerSpeedRun& level = object.Add<LevelManagerSpeedRun>();
    level.isLevelBonus = true;
    const std::vector<std::vector<LevelSite::Volume>> volumes = Volumes();
    MapPositionsHandler& map = LevelSite::Fill(level, root,
                                               {.characters = kCharacters,
                                                .groups = volumes,
                                                .seekerStarts = kSeekerStarts,
                                                .mapViews = kMapViews,
                                                .places = kPlaces});
    PlaceUsables(map, root);
    LobbyFigures::Build(root, kLobbyFigures);

    SceneLook::CoarsenDetail(root);
    SceneLook::BakeWalkableMesh(root, kName);
}

}  // namespace PlaygroundScene
