#pragma once

#include "engine/scene/Component.h"

/// Keeps its object 10 units above the user's character during play.
class FollowPlayer : public Component {
public:
    static constexpr float kHeight = 10;

protected:
    void OnLateFrame() override;
};
