#pragma once

#include <vector>

#include "gameplay/world/usable/Effector.h"

/// What the toy train and the slide share: a seat on a carriage that drives along an authored track, boarding by
/// a hop onto the seat, and the hop off at the exit.
class TrackRide : public Effector {
public:
    /// Travel speed along the track, units a second.
    float speed = 15;
    /// The authored track: its children, in order, are the waypoints.
    Ref<::SceneObject> doPath;
    /// The carriage or sled.
    Ref<::SceneObject> train;
    /// The seat, a direct child of the carriage.
    Ref<::SceneObject> sitPos;
    /// Where the rider hops off, on the walkable mesh.
    Ref<::SceneObject> outPos;
    /// The track's waypoints, outward.
    std::vector<Vec3> listPos;
    /// Away, from boarding to the end of the trip.
    bool isGoing = false;
    Signal<Ref<IInteractable>> finishedInteraction;

    /// Points along each stretch of the track that measure it, for an even speed.
    static constexpr int kPathSubdivisions = 10;
    /// The carriage faces this share of the track ahead of it.
    static constexpr float kLookAhead = 0.01f;

    /// Copies the track's waypoints into `listPos`: an authoring step.
    virtual void GetWayPoints();

    bool CanInteract() const override { return !isGoing; }
    bool Interact(::SceneObject& caller) override { return BeginRide(caller, true); }
    Signal<Ref<IInteractable>>& FinishedInteraction() override { return finishedInteraction; }

protected:
    void OnCreated() override { SubscribeSensorNews(); }
    void OnSensedByPlayer(const InteractableEvent::Args& args, bool usable) override;
    /// The action panel's button for this ride.
    virtual InteractButtonType ButtonType() const = 0;
    /// Drives the carriage along the points at `speed`, level, and calls back at the end.
    void Drive(const std::vector<Vec3>& points, Callback<> arrived);
    void BoardRider(bool tagForCamera, Callback<> seated);
    /// The rider hops off to the exit and is let go when it lands.
    void DropRider();
};
