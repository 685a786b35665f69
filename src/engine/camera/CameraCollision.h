#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/scene/LayerMask.h"

/// Keeps an orbit camera out of walls and floors: a ball swept from the target to where the camera wants to be
/// stops at the first solid collider on the masked layers, and the camera is pulled in front of it at once. When
/// that leaves it nearer the target than `minDistance`, as in a small room or with a wall at the back, the line is
/// turned to the first of a few ways that leaves room enough: tipped a little up, else swung round to a side (along
/// the wall), else tipped steeply up over the target, else (under a low roof) tipped down; with none, the way that
/// leaves the most. Once the way is clear again it eases
/// back onto the orbit. Triggers, colliders whose objects carry
/// `ignoreTag`, and colliders no bigger than `ignoreSmallerThan` across let it through.
///
/// Bodies on the `keepOutOf` layers (people walking about) may cross the line without moving the camera, which would
/// jerk it in and out each time someone passes; but the camera never stands inside one: it is drawn in to just in
/// front of it, and eases back out once it has gone.
class SceneObject;

class CameraCollision {
public:
    bool enabled = true;
    LayerMask collideAgainst = LayerMask::All();
    LayerMask keepOutOf = {};
    /// Units the camera keeps from a body on those layers: wider than its ball, so that nobody fills half the view.
    float bodyMargin = 1;
    /// Whom the camera follows: the bodies it belongs to, or that hold it, never keep the camera out.
    Ref<SceneObject> followed;
    std::string ignoreTag = "IgnoreCameraCollider";
    /// Of the swept ball, in units: room enough that the near plane stays out of the wall.
    float radius = 0.5f;
    /// Seconds for the way back out to close most of the gap.
    float easeOutTime = 0.4f;
    /// Units the camera keeps from the target wherever some slope allows it (or the wanted distance, if shorter).
    float minDistance = 3.5f;
    /// Degrees the line may be tipped up (or down) at most from the wanted slope, and the step it is tried in.
    /// Swings round to the sides are tried at 30, 60 and 90 degrees.
    float maxRaise = 70;
    float raiseStep = 10;
    /// Degrees of tip beyond which a way counts as steep: it is tried after the swings round to the sides, and one
    /// that keeps the camera near where it stood goes after every shallower way with room enough, for from up there
    /// the view looks down on the target's head.
    float steepRaise = 30;
    /// Units: colliders whose world bounds are no wider than this along every axis do not block (cups, toys).
    float ignoreSmallerThan = 0.8f;
    /// Units over the target: a solid over the camera lower than that is furniture it stands under (a table's top),
    /// where all it shows is the underside. The camera is kept out from under it unless the target is under it too.
    /// Well below lintels, balconies and ceilings; 0 lets it under.
    float headroom = 2;
    /// Degrees from straight up or down the line never comes nearer, so the view never looks straight down.
    static constexpr float kTopMargin = 8;

    /// Where the camera goes this frame, near the line from `target` to `wanted`. `snap` takes the clear distance
    /// and slope at once, with no easing.
    Vec3 Resolve(Vec3 target, Vec3 wanted, float seconds, bool snap);

    /// How far along the line from the target the camera may stand, or `length` when nothing blocks it.
    float ClearDistance(Vec3 target, Vec3 direction, float length) const;

    /// Whether a line from one point to the other passes through no wall that keeps the camera out. Tops and
    /// undersides do not count: a camera tipped up over furniture comes straight back down onto its orbit.
    bool Reaches(Vec3 from, Vec3 to) const;

    /// How much nearer the target the camera stands than it wants to, in units: 0 when nothing is in the way.
    float PullIn() const { return pullIn_; }
    /// How many degrees the line is tipped up over the wanted one (below 0: down): 0 when nothing is in the way.
    float Raise() const { return turn_.y; }
    /// How many degrees the line is swung round the vertical from the wanted one: 0 when nothing is in the way.
    float Swing() const { return turn_.x; }

private:
    /// The turn to take when the wanted line leaves too little room, and in `clearance` the room it leaves.
    /// `steady` when the camera stood somewhere last frame, which the turn then keeps it near.
    Vec2 ChooseTurn(Vec3 target, Vec3 straight, float length, bool steady, float& clearance) const;
    /// Whether the camera keeps to where it stood rather than take `needed`, which leaves `clearance`: so it does
    /// while the way there leaves room enough and is reached, where `needed` leaves too little or the camera would
    /// cut to it, unless the cut takes it down to a way tipped less. A camera that jumps for a turn a little off its
    /// own (the orbit rocked to and fro, as by a hand aiming) jumps back the next frame, and shakes.
    /// When it keeps, `needed` and `clearance` are the way there and the room it leaves.
    bool Holds(Vec3 target, Vec3 straight, float length, float seconds, Vec2& needed, float& clearance) const;
    /// The turn that takes `straight` along `toward`, if either leans off the vertical.
    static std::optional<Vec2> TurnTowards(Vec3 straight, Vec3 toward);
    /// Whether some point from `from` to `to` along `direction` from the target may lie nearer than `gap` to where the
    /// camera stood last frame: when it does not, no place along that stretch does.
    bool MayStandNearer(Vec3 target, Vec3 direction, float from, float to, float gap) const;
    /// Whether the camera gets from where it stood last frame to `clear` along `direction` from the target without
    /// passing through a wall.
    bool ReachesAlong(Vec3 target, Vec3 direction, float clear, float length) const;
    /// Whether the hit collider keeps the camera out.
    bool Blocks(const RaycastHit& hit) const;
    /// Whether a solid stands over the point, lower than `top`.
    bool Roofed(Vec3 point, float top) const;
    /// How far along the line the camera may stand, at most `distance`, with its ball out of every body it would
    /// otherwise stand in.
    float OutOfBodies(Vec3 target, Vec3 direction, float distance) const;
    /// Whether `body` is the followed object or one of those it hangs from.
    bool HoldsFollowed(const SceneObject& body) const;
    /// The ways tried, in order: each a swing round the vertical and a tip up, in degrees.
    std::vector<Vec2> Turns() const;
    /// `direction` swung by `turn.x` and tipped up by `turn.y` degrees, short of straight up or down.
    static Vec3 Turned(Vec3 direction, Vec2 turn);
    /// `ClearDistance` and `Reaches`, each cast once a resolve: the world stands still while it chooses, and the
    /// same lines come up again (the straight one among the turns, the way chosen once more at the end).
    float ClearOnce(Vec3 target, Vec3 direction, float length) const;
    bool ReachesOnce(Vec3 from, Vec3 to) const;

    float pullIn_ = 0;
    Vec2 turn_{0};
    /// Where the camera and its target stood last frame, once the camera has stood anywhere.
    Vec3 last_{0};
    Vec3 lastTarget_{0};
    bool placed_ = false;
    /// What the latest resolve has cast, emptied as each begins.
    struct Cleared {
        Vec3 target;
        Vec3 direction;
        float length;
        float clear;
    };
    struct Reached {
        Vec3 from;
        Vec3 to;
        bool reaches;
    };
    mutable std::vector<Cleared> cleared_;
    mutable std::vector<Reached> reached_;
};
