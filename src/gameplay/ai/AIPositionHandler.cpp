/*
 * Gives a character random points and usable objects from one group of map positions, the one
 * closest to its pivot. Both getters call Refresh first, which moves the pivot when the character
 * has strayed or its time is up, so the area changes only when something is asked for.
 */
#include "gameplay/ai/AIPositionHandler.h"

#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "gameplay/characters/LevelCast.h"
#include "gameplay/map/IInteractable.h"
#include "gameplay/map/NavMeshHelper.h"

void AIPositionHandler::OnCreated() {
    _pivot = Object().Position();
}

void AIPositionHandler::OnActivated() {
    UpdatePivot(std::nullopt);
}

void AIPositionHandler::UpdatePivot(std::optional<Vec3> point) {
    // No point given means a random place on the map, which sends the character to a new area.
    _pivot = point ? *point : NavMeshHelper::RandomPositionInMap();
    _map = LevelCast::Current().mapPositionsHandler;
    _group = -1;
    float distance;
    if (const MapPositionsHandler* map = _map.Get()) {
        if (const MapPositionsHandler::Group* group = map->FindClosestGroupFrom(_pivot, distance)) {
            // Kept as an index, so the third group is 2; -1 stands for none.
            _group = static_cast<int>(group - map->groups.data());
        }
    }
    _nextPivotChangeTime = Time::Now() + ::Random::Range(kMinPivotSeconds, kMaxPivotSeconds + 1);
}

void AIPositionHandler::Refresh() {
    const Vec3 position = Object().Position();
    const Vec3 offset = position - _pivot;
    const float range = NavMeshHelper::GetRange();
    // Beyond the range the area is picked again around the character itself, and that also
    // restarts the time.
    if (glm::dot(offset, offset) > range * range) {
        UpdatePivot(position);
    } else if (Time::Now() >= _nextPivotChangeTime) {
        UpdatePivot(std::nullopt);
    }
    // With no valid group, each request searches again from where the character stands.
    if (!Group()) UpdatePivot(position);
}

const MapPositionsHandler::Group* AIPositionHandler::Group() const {
    const MapPositionsHandler* map = _map.Get();
    if (!map || _group < 0 || _group >= static_cast<int>(map->groups.size())) return nullptr;
    return &map->groups[static_cast<size_t>(_group)];
}

Vec3 AIPositionHandler::GetRandomPosition() {
    Refresh();
    const MapPositionsHandler::Group* group = Group();
    // Without a group the answer is the character's own position, so a roaming node stays where it
    // is.
    return group ? group->GetRandomPosition() : Object().Position();
}

Ref<IInteractable> AIPositionHandler::GetRandomInteractable() {
    Refresh();
    const MapPositionsHandler::Group* group = Group();
    return group ? group->GetRandomInteractable() : Ref<IInteractable>();
}
