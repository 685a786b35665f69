#include "content/levels/CottageLevel.h"

#include "content/scenes/CottagePlan.h"
#include "content/scenes/LevelSite.h"
#include "content/templates/CharacterTemplates.h"
#include "content/templates/ContentTemplates.h"
#include "core/level/LevelManager.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/map/MapPositionsHandler.h"
#include "gameplay/map/PositionSeekeerManager.h"

namespace CottageLevel {

namespace {

using namespace CottagePlan;
using LevelSite::MapView;
using LevelSite::Segment;

/// Volumes keep off the walls and the fence by this much.
constexpr float kVolumeInset = 2;
/// The slide's corner of the back yard, which no volume covers: west of its chute's end, north of its side.
constexpr float kSlideWest = 42;
constexpr float kSlideNorth = 53;

/// Sixteen start points, the most a level asks for: two in each room, the rest round the yard, each well away from
/// where the seekers start and walk out, and out of their sight unless much further.
const CharacterPosition kCharacterPositions[] = {
    {{-20, 0, -6}, {0, 30, 0}},  {{-8, 0, 6}, {0, 200, 0}},  {{12, 0, 4}, {0, 90, 0}},   {{24, 0, -10}, {0, 300, 0}},
    {{-22, 0, 24}, {0, 45, 0}},  {{-8, 0, 30}, {0, 180, 0}}, {{10, 0, 22}, {0, 270, 0}}, {{20, 0, 20}, {0, 10, 0}},
    {{-20, 0, 70}, {0, 180, 0}}, {{-20, 0, 50}, {0, 90, 0}}, {{45, 0, 40}, {0, 270, 0}}, {{0, 0, 60}, {0, 160, 0}},
    {{-45, 0, 62}, {0, 120, 0}}, {{28, 0, 68}, {0, 200, 0}}, {{22, 0, 50}, {0, 250, 0}}, {{-5, 0, 52}, {0, 110, 0}},
};

/// The seekers' start segments: two by the south fence facing the house, one in the west yard. Each has open lawn
/// for `kSeekerClearAhead` before it.
const Segment kSeekerSegments[] = {
    {"south-west start", {-50, 0, -52}, 0, 12},
    {"south-east start", {38, 0, -52}, 0, 12},
    {"west start", {-52, 0, -10}, 0, 9},
};

/// Lobby views: each frames the house from above, lit by the sun, the hills behind.
const MapView kMapViews[] = {
    {"front view", {55, 62, -92}, {0, 0, 12}, 34, LevelSite::kHouseAcross},
    {"back view", {-62, 66, 104}, {0, 0, 14}, 34, LevelSite::kHouseAcross},
    {"over the house", {-6, 96, -46}, {0, 0, 16}, 42, LevelSite::kHouseAcross},
};

MapPositionsHandler& BuildMapPositions(SceneObject& parent) {
    SceneObject& object = parent.AddChild("map positions");
    MapPositionsHandler& map = object.Add<MapPositionsHandler>();
    const float in = kVolumeInset;

    MapPositionsHandler::Group house;
    const Vec2 half = Vec2(kRoomWidth, kRoomDepth) / 2.0f - Vec2(in);
    LevelSite::AddVolume(object, house, {"living room", kLivingRoom - half, kLivingRoom + half});
    // The kitchen's table, chairs and counters stand out of its volumes: their tops are no place to look for anyone.
    LevelSite::AddVolume(object, house,
                         {"kitchen by the counter", {kKitchen.x - half.x, 0.5f}, {kKitchen.x + half.x, 8}});
    LevelSite::AddVolume(object, house, {"kitchen by the doorway", {5.5f, kKitchen.y - half.y}, {10, 0.5f}});
    // The floor round the table is in, or a point there would be nearer the yard across the wall.
    LevelSite::AddVolume(object, house,
                         {"kitchen by the window", {10, kKitchen.y - half.y}, {kKitchen.x + half.x, -10.5f}});
    LevelSite::AddVolume(object, house, {"kitchen by the back door", {25.5f, -10.5f}, {kKitchen.x + half.x, 0.5f}});
    LevelSite::AddVolume(object, house, {"nursery", kNursery - half, kNursery + half});
    // The bed's top is out of the bedroom's volumes too.
    LevelSite::AddVolume(object, house, {"bedroom by the doorways", kBedroom - half, {kBedroom.x + half.x, 29}});
    LevelSite::AddVolume(object, house, {"bedroom by the wardrobe", {7, 29}, {14, 36}});
    LevelSite::AddVolume(object, house, {"bedroom by the window", {23, 29}, kBedroom + half});
    map.groups.push_back(house);

    MapPositionsHandler::Group yard;
    const Vec2 fenceMin = kFenceMin + Vec2(in), fenceMax = kFenceMax - Vec2(in);
    LevelSite::AddVolume(object, yard, {"front yard", fenceMin, {fenceMax.x, kHouseSouth - in}});
    // The slide stands in the back yard's east end: its chute is no place to look for anyone.
    LevelSite::AddVolume(object, yard, {"back yard", {fenceMin.x, kHouseNorth + in}, {kSlideWest, fenceMax.y}});
    LevelSite::AddVolume(object, yard, {"back yard behind the slide", {kSlideWest, kSlideNorth}, fenceMax});
    LevelSite::AddVolume(object, yard,
                         {"west yard", {fenceMin.x, kHouseSouth - in}, {kHouseWest - in, kHouseNorth + in}});
    LevelSite::AddVolume(object, yard,
                         {"east yard", {kHouseEast + in, kHouseSouth - in}, {fenceMax.x, kHouseNorth + in}});
    map.groups.push_back(yard);
    return map;
}

void BuildPlaces(SceneObject& parent) {
    SceneObject& places = parent.AddChild("places");
    for (const Place& place : Places()) {
        SceneObject& mark = places.AddChild(place.name);
        mark.SetPosition(place.position);
        mark.SetEuler({0, place.yaw, 0});
    }
}

}  // namespace

const std::vector<Place>& Places() {
    static const std::vector<Place> places = {
        // Hide boxes: one against a wall of each room, facing into it, and one by the swing.
        {"hide box 1", {-27.5f, 0, 7}, 90},
        {"hide box 2", {27.5f, 0, 6.5f}, 270},
        {"hide box 3", {-27.5f, 0, 31.5f}, 90},
        {"hide box 4", {22.5f, 0, 16.8f}, 0},
        {"hide box 5", {-56, 0, 52}, 90},
        // Rides in the yard, each on open lawn: the slide runs west, the trampoline throws east along the back.
        {"slide", {54, 0, 47}, 270},
        {"trampoline", {24, 0, 60}, 90},
        {"puddle", {-44, 0, -24}, 0},
        // Toys lie about; they go back to the chest in the nursery.
        {"toy 1", {-10, 0, -4}, 0},
        {"toy 2", {-50, 0, 20}, 0},
        {"toy 3", {40, 0, -14}, 0},
        {"toy destination", {-8, 0, 36}, 180},
        {"safe zone 1", {-14, 0, -19}, 0},
        {"safe zone 2", {-36, 0, 66}, 0},
        {"build spot 1", {-28, 0, -40}, 0},
        {"build spot 2", {28, 0, -30}, 0},
        {"build spot 3", {-22, 0, 60}, 0},
        {"build spot 4", {44, 0, 54}, 0},
        {"pick-up spot 1", {0, 0, -40}, 0},
        {"pick-up spot 2", {-58, 0, 28}, 0},
        {"pick-up spot 3", {60, 0, -2}, 0},
    };
    return places;
}

LevelManager& Build(SceneObject& parent) {
    SceneObject& object = parent.AddChild("LevelManager");
    LevelManager& level = object.Add<LevelManager>();
    level.MapPositionsHandler = &BuildMapPositions(object);
    level.PositionSeekeerManager = &LevelSite::BuildSeekerStarts(object, kSeekerSegments);
    level.characterPositions.assign(std::begin(kCharacterPositions), std::end(kCharacterPositions));
    level.charactersContainer = CharacterTemplates::Container();
    level.characterProperties = ContentTemplates::CharacterTunings();
    LevelSite::BuildMapCameras(object, level, kMapViews);
    BuildPlaces(parent);
    return level;
}

}  // namespace CottageLevel
