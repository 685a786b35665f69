/*
 * Points at a trackable target either with an arrow that swings round or with a line along a
 * navmesh path, as isExactPosition chooses. Each late frame keeps the current target while it can
 * be tracked, looks for the nearest one otherwise, and hands its position to PointAt. With no
 * target both pictures are hidden, and the chosen one is shown again when a target turns up.
 */
#include "gameplay/trackers/TargetTracker.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/time/Time.h"
#include "gameplay/map/NavMeshHelper.h"
#include "gameplay/trackers/ITrackable.h"

// Scratch space shared by the trackers: DrawPath fills it and copies it into its own line within
// one call.
std::array<Vec3, TargetTracker::kMaxCorners> TargetTracker::corners;

namespace {

/// How fast the arrow's pivot swings round, as a step of its up axis a second.
constexpr float kPivotTurnSpeed = 20;
/// How fast the picture slides out to its radius, in units a second.
constexpr float kSlideSpeed = 10;
/// Squared lengths below this have no direction.
constexpr float kTiny = 1e-10f;

}  // namespace

void TargetTracker::AddTrackable(Ref<ITrackable> trackable) {
    targets.push_back(trackable);
}

void TargetTracker::AddTrackable(SceneObject& object) {
    if (const Ref<ITrackable> trackable = object.Get<ITrackable>()) targets.push_back(trackable);
}

void TargetTracker::AddTrackables(std::span<const Ref<ITrackable>> trackables) {
    targets.insert(targets.end(), trackables.begin(), trackables.end());
}

void TargetTracker::SetIsExactPosition(bool exact) {
    isExactPosition = exact;
    ShowArrow(!exact);
    ShowLine(exact);
}

void TargetTracker::ShowArrow(bool shown) {
    if (arrow) arrow->SetActive(shown);
}

void TargetTracker::ShowLine(bool shown) {
    if (lineRenderer) lineRenderer->Object().SetActive(shown);
}

Ref<ITrackable> TargetTracker::Nearest() {
    const Vec3 from = Object().Position();
    Ref<ITrackable> best;
    float bestDistance = 0;
    for (const Ref<ITrackable>& candidate : targets) {
        // Targets that are gone or can't be tracked now are passed over but stay in the list, so
        // one can be picked again later.
        if (!candidate || !candidate->GetCanBeTracked()) continue;
        const float distance = SqrLength(candidate->Position() - from);
        // The first of equals wins.
        if (!best || distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

void TargetTracker::OnLateFrame() {
    // The target is kept while it stays valid, even if another comes nearer, so the pointer
    // doesn't flicker between two.
    if (!_trackingTarget || !_trackingTarget->GetCanBeTracked()) _trackingTarget = Nearest();
    if (!_trackingTarget) {
        ShowArrow(false);
        ShowLine(false);
        return;
    }
    if (isExactPosition) {
        ShowLine(true);
    } else {
        ShowArrow(true);
    }
    PointAt(_trackingTarget->Position());
}

void TargetTracker::PointAt(Vec3 target) {
    if (isExactPosition) {
        DrawPath(target);
    } else {
        TurnArrow(target);
    }
}

void TargetTracker::DrawPath(Vec3 target) {
    const Vec3 from = NavMeshHelper::ClosestPointOnNavMesh(Object().Position());
    const Vec3 to = NavMeshHelper::ClosestPointOnNavMesh(target);
    NavMesh::CalculatePath(from, to, path);
    // A path with more corners than the buffer holds loses its far end.
    const size_t count = std::min(path.corners.size(), corners.size());
    std::copy_n(path.corners.begin(), count, corners.begin());
    if (!lineRenderer) return;
    lineRenderer->positions.assign(corners.begin(), corners.begin() + static_cast<std::ptrdiff_t>(count));
}

void TargetTracker::TurnArrow(Vec3 target) {
    if (!arrow) return;
    const float seconds = Time::Delta();
    const Vec3 toTarget = target - Object().Position();
    // The up axis moves toward the target by at most 20 units a second, 0.4 in a frame of 0.02 s.
    // The result isn't of unit length, so it is normalised before the angle is taken.
    const Vec3 up = MoveTowards(arrow->Up(), toTarget, kPivotTurnSpeed * seconds);
    const Vec3 axis = glm::cross(arrow->Up(), up);
    // With the axis already along the target the cross product is zero, which leaves nothing to
    // turn round.
    if (SqrLength(up) > kTiny && SqrLength(axis) > kTiny) {
        // Rounding can push the dot product just past 1, where acos gives NaN; the clamp prevents
        // that.
        const float degrees = glm::degrees(std::acos(std::clamp(glm::dot(arrow->Up(), Normalized(up)), -1.0f, 1.0f)));
        arrow->SetRotation(AroundAxis(degrees, Normalized(axis)) * arrow->Rotation());
    }
    if (arrow->ChildCount() == 0) return;
    SceneObject& picture = arrow->Child(0);
    picture.SetLocalPosition(MoveTowards(picture.LocalPosition(), Vec3(0, radius, 0), kSlideSpeed * seconds));
    // A target straight above or below gives no heading, so the picture keeps the one it had.
    if (SqrLength(glm::cross(kUp, toTarget)) > kTiny) picture.SetForward(kUp, toTarget);
    picture.SetLocalEuler({0, picture.LocalEuler().y, 0});
}

// Aims at the middle of the box collider the navmesh lookup reports for the trackable, not at the
// trackable itself. Without one it logs a warning and leaves the pointer as it was.
void TargetTracker::PointToAreaWith(Ref<ITrackable> trackable) {
    if (!trackable) return;
    Ref<BoxCollider> area;
    NavMeshHelper::ClosestPointOnNavMesh(trackable->Position(), area);
    if (!area) {
        const Vec3 at = trackable->Position();
        Log::Warning("Cant find collider for {0} at {1}", trackable->Anchor().Name(),
                     fmt::format("({}, {}, {})", at.x, at.y, at.z));
        return;
    }
    PointAt(area->Object().PointToWorld(area->center));
}
