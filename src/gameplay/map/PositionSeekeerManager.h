#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "gameplay/map/CharacterPosition.h"

class PositionSeekerStartGame;

/// Lays the seekers' start places out over the level's start segments, each taking a share by its size.
class PositionSeekeerManager : public Component {
public:
    std::vector<Ref<PositionSeekerStartGame>> rootPositions;
    /// Between neighbouring seekers, in units.
    float spacing = 3;
    float totalWeigth = 0;
    std::vector<CharacterPosition> characterPostions;
    std::vector<int> quantityByGroup;
    /// A marker for laying the places out to look at them.
    Template markerTemplate;
    std::vector<Ref<SceneObject>> charPosDebugObject;

    std::vector<CharacterPosition> GetCharacterPositions(int quantity);
    /// Puts a marker on each place; nothing in play calls it.
    void SpawnTest(int quantity);
    void ClearTest();
};
