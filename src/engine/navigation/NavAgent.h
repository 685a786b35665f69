#pragma once

#include <memory>

#include "engine/navigation/NavData.h"
#include "engine/scene/Component.h"

enum class ObstacleAvoidance { None, LowQuality, MediumQuality, GoodQuality, HighQuality };

/// The two ends of the link an agent stands on.
struct OffMeshLinkData {
    Vec3 startPosition;
    Vec3 endPosition;
    bool valid = false;
};

/// Walks its object over the mesh in use. Its position on the mesh is the object's position less `baseOffset`.
/// Enabling it or warping it puts it on the nearest mesh point and makes that its destination, so it stands still.
class NavAgent : public Component {
public:
    float speed = 3.5f;
    float angularSpeed = 120;  // degrees a second
    float acceleration = 8;    // units a second, a second
    /// Comes to rest this far short of the destination. With 0 it rests exactly on it.
    float stoppingDistance = 0;
    float radius = 0.5f;
    float height = 2;
    /// How far the object stands above the mesh.
    float baseOffset = 0;
    ObstacleAvoidance avoidance = ObstacleAvoidance::HighQuality;
    /// 0 is the most important, 99 the least: an agent steers around those as important as itself or more.
    int avoidancePriority = 50;
    int areaMask = NavArea::kAllAreas;
    /// Off, the agent stops at a link's start and waits for `CompleteOffMeshLink`.
    bool autoTraverseOffMeshLink = true;
    /// Off, the agent moves and turns only in its own record (`NextPosition`), leaving the object alone.
    bool updatePosition = true;
    bool updateRotation = true;

    NavAgent();
    ~NavAgent() override;

    /// Plans a path at once. False when the agent is not on the mesh or no mesh point is near the target.
    bool SetDestination(Vec3 target);
    /// Where the agent will come to rest, base offset included: the path's end when the target cannot be reached.
    Vec3 Destination() const;
    bool IsStopped() const { return stopped_; }
    /// Holds the agent on its path, or lets it go on.
    void SetIsStopped(bool stopped) { stopped_ = stopped; }
    /// Puts the agent and its object on the mesh point nearest to `position`, even while disabled.
    bool Warp(Vec3 position);

    /// Along the path; 0 at rest, infinity with no path.
    float RemainingDistance() const;
    bool HasPath() const;
    NavPathStatus PathStatus() const;
    /// How fast it moved in the last frame. Exactly zero at rest.
    Vec3 Velocity() const;
    /// Its own position, base offset included, whether or not it moves the object.
    Vec3 NextPosition() const;
    bool IsOnNavMesh() const;

    bool IsOnOffMeshLink() const;
    OffMeshLinkData CurrentOffMeshLinkData() const;
    /// Puts the agent on the link's end, whence it resumes its path.
    void CompleteOffMeshLink();

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend class NavMesh;
    struct Motion;

    void Step(float delta);
    /// Whether planning for `target` would leave the agent just as the same request did before it.
    bool StillAtRestFor(Vec3 target) const;
    bool Place(Vec3 meshPoint);
    bool IsPlaced() const;
    /// Only while it moves its object, unless `always`.
    void WriteTransform(bool always = false);
    Vec3 MeshPointOfObject() const;

    std::unique_ptr<Motion> motion_;
    bool stopped_ = false;
};
