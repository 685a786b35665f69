#pragma once

#include <span>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Template.h"
#include "gameplay/map/CharacterPosition.h"
#include "gameplay/map/MapPositionsHandler.h"

class LevelManager;
class PositionSeekeerManager;
class SceneObject;

/// What turns a built place into a level: the runtime's spawn points, the roaming volumes the AI samples with the
/// usable things in them, the seekers' start segments, the lobby cameras and the named marks where things stand.
namespace LevelSite {

/// Seekers line up on start segments this far apart, and each has this much open ground before it, in units.
inline constexpr float kSeekerSpacing = 3;
inline constexpr float kSeekerClearAhead = 20;

/// A roaming volume: a box over the floor at `height`, from `min` to `max` on the ground plane.
struct Volume {
    const char* name;
    Vec2 min;
    Vec2 max;
    float height = 0;
};

/// A seekers' start segment: it runs `size` along its own +X from `start`, and they face its +Z after `yaw`.
struct Segment {
    const char* name;
    Vec3 start;
    float yaw;
    float size;
};

/// Of a lobby view that frames a house and its yard: a screen as narrow as 5:4 sees them whole across, with room at
/// the sides for the lobby's buttons, and a narrower one keeps that.
inline constexpr float kHouseAcross = 1.25f;
/// Of a screen's width, the share at its left that the lobby's buttons stand over, with a little room: a tall
/// screen's lobby views keep their pictures clear of it.
inline constexpr float kLobbyButtonsAcross = 0.14f;

/// A lobby view.
struct MapView {
    const char* name;
    Vec3 position;
    Vec3 lookAt;
    float fieldOfView;
    /// Width over height of the narrowest screen whose picture a narrower one keeps across; 0 keeps the height.
    float keptAspect = 0;
};

/// A named mark: where a usable thing, a spot or a world prop stands. Yaw is in degrees clockwise from +Z.
struct Place {
    const char* name;
    Vec3 position;
    float yaw;
};

/// Everything a level needs besides its runtime's own tuning.
struct Plan {
    std::span<const CharacterPosition> characters;
    /// Each inner list is one roaming group.
    std::vector<std::vector<Volume>> groups;
    std::span<const Segment> seekerStarts;
    std::span<const MapView> mapViews;
    std::span<const Place> places;
};

/// A roaming volume under `parent`, in `group`.
void AddVolume(SceneObject& parent, MapPositionsHandler::Group& group, const Volume& plan);

/// The seekers' start segments under an object named "seeker starts" under `parent`.
PositionSeekeerManager& BuildSeekerStarts(SceneObject& parent, std::span<const Segment> segments);

/// The lobby views' cameras, switched off, under an object named "map cameras" under `parent`, listed in `level`.
void BuildMapCameras(SceneObject& parent, LevelManager& level, std::span<const MapView> views);

/// Fills `level` (on its object, named "LevelManager") from the plan: the map positions, the seeker starts, the
/// spawn points, the characters' templates and the map cameras; the marks go under an object named "places" beside
/// it. Answers the roaming groups' handler, for the usable things to join.
MapPositionsHandler& Fill(LevelManager& level, SceneObject& parent, const Plan& plan);

/// Spawns `made` at a mark of the plan, under `parent`, and lists its usable objects with the roaming group whose
/// volumes lie nearest. Answers the spawned root.
SceneObject& PlaceUsable(MapPositionsHandler& map, SceneObject& parent, const Template& made, const Place& place);

/// Places the four rides and the six hide boxes the open levels share at the plan's marks named "ferris wheel",
/// "toy train", "slide", "trampoline" and "hide box 1" to "hide box 6", under `parent`.
void PlaceRidesAndHideBoxes(MapPositionsHandler& map, SceneObject& parent, std::span<const Place> places);

/// The mark of that name; throws when there is none, as a recipe's mistake.
const Place& Find(std::span<const Place> places, const char* name);

}  // namespace LevelSite
