#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

class Animator;
class NavAgent;

/// How an agent crosses an off-mesh link.
enum class OffMeshLinkMoveMethod { Teleport, NormalSpeed, Parabola, Curve };

/// Carries an AI character's agent over off-mesh links itself, so that the jump can be animated: straight at the
/// agent's speed, in a parabola, or along a designer curve, and then completes the link.
class AgentLinkMover : public Component {
public:
    OffMeshLinkMoveMethod m_Method = OffMeshLinkMoveMethod::Parabola;
    /// Height over the normalized time of the crossing, for the curve method.
    ::Curve m_Curve;
    Ref<::Animator> animator;

    static const int Fall;
    static const int IsJumping;

    /// The parabola's peak above the straight line, units.
    static constexpr float kParabolaHeight = 2;
    /// Seconds of a curve crossing.
    static constexpr float kCurveSeconds = 0.5f;
    /// A parabola goes this many times the agent's speed.
    static constexpr float kParabolaSpeedFactor = 1.5f;
    /// The longest facing turn at the start of a parabola, seconds.
    static constexpr float kMaxTurnSeconds = 0.2f;

protected:
    void OnStarted() override;

private:
    Sequence Watch();
    /// The crossing of the chosen method; not for teleports.
    Sequence Crossing(Ref<NavAgent> agent);
    Sequence NormalSpeed(Ref<NavAgent> agent);
    Sequence Parabola(Ref<NavAgent> agent, float height);
    Sequence CurveMove(Ref<NavAgent> agent, float duration);
    void SetJumping(bool jumping) const;
};
