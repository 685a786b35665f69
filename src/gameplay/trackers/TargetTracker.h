#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/navigation/NavData.h"
#include "engine/scene/Component.h"

class ITrackable;
class LineRenderer;
class Warning;

/// Points the user at the nearest thing worth going to: an arrow that hovers round the character and turns towards
/// it, or a line along the walkable path to it. A target is kept while it can be tracked, even when another comes
/// nearer.
class TargetTracker : public Component {
public:
    /// The arrow's pivot; its first child is the arrow's picture.
    Ref<SceneObject> arrow;
    /// From the pivot to the picture, in units.
    float radius = 3;
    Ref<LineRenderer> lineRenderer;
    /// Handed over by the level; kept only.
    Ref<::Warning> Warning;

    /// The most corners a drawn path keeps.
    static constexpr int kMaxCorners = 1000;

    void AddTrackable(Ref<ITrackable> trackable);
    /// The object's trackable, when it has one.
    void AddTrackable(SceneObject& object);
    void AddTrackables(std::span<const Ref<ITrackable>> trackables);
    const std::vector<Ref<ITrackable>>& Targets() const { return targets; }
    Ref<ITrackable> TrackingTarget() const { return _trackingTarget; }

    /// True draws the path line, false turns the arrow; setting it shows the one and hides the other at once.
    bool IsExactPosition() const { return isExactPosition; }
    void SetIsExactPosition(bool exact);

    /// Points at the centre of the level's roaming volume nearest to the trackable. Nothing calls it.
    void PointToAreaWith(Ref<ITrackable> trackable);

protected:
    void OnLateFrame() override;

private:
    Ref<ITrackable> Nearest();
    void PointAt(Vec3 target);
    void DrawPath(Vec3 target);
    void TurnArrow(Vec3 target);
    void ShowArrow(bool shown);
    void ShowLine(bool shown);

    std::vector<Ref<ITrackable>> targets;
    Ref<ITrackable> _trackingTarget;
    bool isExactPosition = true;
    NavPath path;
    /// Shared by every tracker: paths are drawn one at a time.
    static std::array<Vec3, kMaxCorners> corners;
};
