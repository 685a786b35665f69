/*
 * Spawns the cottage's hide boxes, rides and toys on the marks that the level lists by name. Each
 * thing is looked up, spawned and placed in one step, and those the AI may use are then entered in
 * the level's list and in their roaming area's. The level has to be built first, with its map
 * positions, or the areas learn of nothing.
 */
#include "content/levels/CottageUsables.h"

#include <stdexcept>
#include <string_view>

#include <fmt/core.h>

#include "content/levels/CottageLevel.h"
#include "content/world/WorldTemplates.h"
#include "core/level/LevelManager.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/map/MapPositionsHandler.h"
#include "gameplay/world/boxes/HideBox.h"
#include "gameplay/world/rides/Slide.h"
#include "gameplay/world/rides/Trampoline.h"
#include "gameplay/world/toys/Toy.h"
#include "gameplay/world/toys/ToyDestination.h"

namespace CottageUsables {

namespace {

/// The roaming areas of the level's map, as the level builds them.
enum Area { kHouse = 0, kYard = 1 };

// The whole name has to match, number included: "hide box" alone finds nothing and throws. The
// reference points into the level's static list and stays valid.
const CottageLevel::Place& PlaceNamed(std::string_view name) {
    for (const CottageLevel::Place& place : CottageLevel::Places()) {
        if (name == place.name) return place;
    }
    throw std::logic_error(fmt::format("The cottage has no place named \"{0}\"", name));
}

/// Spawns `recipe` on its place, turned as the place is.
template <class T>
T& Put(SceneObject& parent, const TemplateOf<T>& recipe, std::string_view place) {
    const CottageLevel::Place& mark = PlaceNamed(place);
    T& thing = *recipe.SpawnUnder(parent);
    SceneObject& object = thing.Object();
    object.SetName(mark.name);
    object.SetLocalPosition(mark.position);
    object.SetLocalEuler({0, mark.yaw, 0});
    return thing;
}

/// The level lists it among its usable objects, and the AI of that area may walk to it to use it.
void Offer(LevelManager& level, Area area, Effector& effector) {
    level.effectors.emplace_back(&effector);
    // The area is an index into the groups, which the level fills with the house first and the
    // yard second. Without a map or that group, the effector stays in the level's list alone.
    if (level.MapPositionsHandler && static_cast<size_t>(area) < level.MapPositionsHandler->groups.size()) {
        level.MapPositionsHandler->groups[area].effectors.emplace_back(&effector);
    }
}

}  // namespace

SceneObject& Build(SceneObject& parent, LevelManager& level) {
    using namespace WorldTemplates;
    SceneObject& usables = parent.AddChild("usables");

    Offer(level, kHouse, Put(usables, Cupboard(), "hide box 1"));
    Offer(level, kHouse, Put(usables, HideChest(), "hide box 2"));
    Offer(level, kHouse, Put(usables, HideChest(), "hide box 3"));
    Offer(level, kHouse, Put(usables, LaundryBasket(), "hide box 4"));
    Offer(level, kYard, Put(usables, LaundryBasket(), "hide box 5"));

    Offer(level, kYard, Put(usables, SlideRide(), "slide"));
    Offer(level, kYard, Put(usables, TrampolineRide(), "trampoline"));

    // The toys and their box are placed without Offer, so this code enters them in neither list.
    Put(usables, Teddy(), "toy 1");
    Put(usables, Ball(), "toy 2");
    Put(usables, Duck(), "toy 3");
    Put(usables, ToyBox(), "toy destination");
    return usables;
}

}  // namespace CottageUsables
