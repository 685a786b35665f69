#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "gameplay/map/MapPositionsHandler.h"

class IInteractable;

/// Picks where an AI character roams: points of the map group nearest to a pivot that moves now and then, and
/// follows the character when it strays too far.
class AIPositionHandler : public Component {
public:
    /// Seconds a pivot lasts: a whole number drawn from 2 to 6.
    static constexpr int kMinPivotSeconds = 2;
    static constexpr int kMaxPivotSeconds = 6;

    Vec3 GetRandomPosition();
    /// None when the group lists no usable object.
    Ref<IInteractable> GetRandomInteractable();
    /// With no point, a random walkable point of the map.
    void UpdatePivot(std::optional<Vec3> point);

    Vec3 Pivot() const { return _pivot; }

protected:
    void OnCreated() override;
    void OnActivated() override;

private:
    void Refresh();
    /// Looked up each time: the map's list of groups may change under it.
    const MapPositionsHandler::Group* Group() const;

    Vec3 _pivot;
    /// The level's map and the index of the group nearest to the pivot, -1 for none.
    Ref<MapPositionsHandler> _map;
    int _group = -1;
    /// Game time.
    double _nextPivotChangeTime = 0;
};
