#pragma once

#include <span>
#include <string_view>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

/// Figures posed in a level scene's lobby views, so that the picture over the play button has somebody in it: the
/// level's own characters come only once play starts. They stand while the game rests in its lobby and go as soon
/// as it leaves, before the level's characters take the ground. They are figures only, with nothing to bump into.
class LobbyFigures : public Component {
public:
    enum class Who { Baby, Thief };

    struct Pose {
        Who who;
        Vec3 position;
        /// Degrees about the up axis; 0 faces +z.
        float yaw;
        /// The animator state it holds, a loop.
        std::string_view state;
        /// The cheer's kind, for the "Victory" state.
        int victory = 0;
        /// For a baby, the skin it wears: skin id - 1.
        int skin = 0;
    };

    static LobbyFigures& Build(SceneObject& parent, std::span<const Pose> poses);

protected:
    void OnFrame() override;

private:
    bool shown_ = true;
};
