#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "gameplay/map/CharacterPosition.h"

/// A start segment for seekers: they stand side by side along its X axis, later rows behind it, facing its forward.
class PositionSeekerStartGame : public Component {
public:
    Ref<SceneObject> StartPos;
    Ref<SceneObject> EndPos;
    /// The segment's length in units, and its share of the seekers.
    float Size = 10;

    std::vector<CharacterPosition> GetPositions(int quantity, float spacing) const;
};
