#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/math/Math.h"

class CollectibleParameter;

/// Where a level would place a pick-up of one kind; nothing reads the level's list of them.
class CollectiblePosition : public Tracked {
public:
    CollectiblePosition(std::shared_ptr<CollectibleParameter> parameter, Vec3 position)
        : CollectibleParameter(std::move(parameter)), Position(position) {}

    std::shared_ptr<::CollectibleParameter> CollectibleParameter;
    Vec3 Position;
};
