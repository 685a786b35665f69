#pragma once

#include <vector>

#include "engine/scene/Component.h"

class FerrisBox;

/// A ferris wheel: it turns the gondola being ridden a quarter turn, or a half turn from the far side, and ends
/// square to the quarter turns. Its gondolas are the usable objects; only one rides at a time.
class Ferris : public Component {
public:
    /// Turns about its local z axis.
    Ref<SceneObject> ferrisPivot;
    std::vector<Ref<FerrisBox>> ferrisBoxes;
    /// Degrees a second.
    float speed = 30;
    /// The pivot's local angles at the end of the turn.
    Vec3 rotateEndValue{};
    Ref<FerrisBox> currentBox;
    /// Degrees that square the start of a turn to the quarter turns.
    float offsetAngle = 0;

    /// Gondolas beyond this, in the wheel's own space, take the half turn, units.
    static constexpr float kFarSide = 8.67f;

    bool IsGoing() const { return isGoing_; }
    void SetIsGoing(bool going) { isGoing_ = going; }

    void StartRotate(Ref<FerrisBox> box);
    /// Keeps every gondola hanging level.
    void OnUpdateRotate();
    void OnEndEffect();
    /// Whether the gondola takes the half turn.
    bool TypeRotate(const FerrisBox& box) const;

private:
    bool isGoing_ = false;
};
