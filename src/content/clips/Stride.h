#pragma once

#include "engine/math/Math.h"

/// The legs of a run whose planted foot stays still on the floor while the body goes on at `speed`: each foot is
/// down for a share of the loop, sweeping back under the body exactly as far as the body moves, and swings forward
/// through the air the rest of the time. The left foot lands at phase 0, the right at phase 0.5. Offsets are in the
/// sagittal plane, (z forward, y up), from the rest pose.
struct Stride {
    /// The loop: two steps.
    float seconds = 1;
    /// Units a second that the clip is made for, at playback speed 1.
    float speed = 10;
    /// Share of the loop each foot is down; below 0.5 both are up between steps.
    float planted = 0.3f;
    /// How high a swinging foot rises.
    float lift = 0.3f;
    /// The hips at touch-down and lift-off, from rest; low enough for the leg to reach the floor there.
    float contact = 0;
    /// How much lower the hips sink while a foot is down, and how much higher they rise between steps.
    float sink = 0.05f;
    float rise = 0.1f;

    /// How far a planted foot travels from touch-down to lift-off.
    float Reach() const { return speed * planted * seconds; }
    /// The offset of the foot that lands at phase 0.
    Vec2 Foot(float phase) const;
    float Hips(float phase) const;
};

/// Turns about X (Euler degrees, forward negative) that put the foot of a leg at a point.
struct LegTurns {
    float thigh = 0;
    float knee = 0;
    /// Keeps the foot level.
    float foot = 0;
    /// Along the leg, for a leg without a knee that stretches and tucks instead.
    float stretch = 1;
};

/// A thigh and shin, each from its joint to the next, in the rest pose. `foot` is where the foot bone should be,
/// from the hip joint; the knee stays bent the way it is at rest.
LegTurns BendLeg(Vec2 thigh, Vec2 shin, Vec2 foot);

/// A leg without a knee from its hip joint to its foot bone, which turns and stretches to reach `foot`.
LegTurns StretchLeg(Vec2 leg, Vec2 foot);

/// Turns (Euler degrees, applied Z then X) and a stretch that take a leg without a knee, from its hip joint to its
/// foot bone, to reach `foot` anywhere about the hip: out to a side as well as ahead or behind. The foot's turns undo
/// the thigh's, keeping it level.
struct LegReach {
    Vec3 thigh{0};
    Vec3 foot{0};
    float stretch = 1;
};
LegReach ReachLeg(Vec3 leg, Vec3 foot);
