/*
 * Moves an agent across off-mesh links by hand and plays the jump meanwhile. Watch runs as an
 * endless sequence from the start: on finding the agent on a link it sets the animation, awaits
 * the crossing picked by m_Method, then completes the link and ends the animation. Each crossing
 * only places the body and must finish, or the agent would stay on its link.
 */
#include "gameplay/world/links/AgentLinkMover.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorHash.h"
#include "engine/navigation/NavAgent.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

const int AgentLinkMover::Fall = AnimatorHash("Jump");
const int AgentLinkMover::IsJumping = AnimatorHash("IsJumping");

void AgentLinkMover::OnStarted() {
    StartSequence(Watch());
}

void AgentLinkMover::SetJumping(bool jumping) const {
    if (!animator) return;
    if (jumping) animator->SetTrigger(Fall);
    animator->SetBool(IsJumping, jumping);
}

Sequence AgentLinkMover::Watch() {
    const Ref<NavAgent> agent = Get<NavAgent>();
    if (!agent) co_return;
    // With automatic crossing on, the agent would move itself over the link and compete with the
    // positions set here.
    agent->autoTraverseOffMeshLink = false;
    while (true) {
        if (agent && agent->IsOnOffMeshLink()) {
            SetJumping(true);
            if (m_Method != OffMeshLinkMoveMethod::Teleport) {
                Sequence crossing = Crossing(agent);
                co_await crossing;
            }
            // Tested again because the agent may have been destroyed during the awaited crossing.
            // A teleport has no crossing and leaves the whole move to this call.
            if (agent) agent->CompleteOffMeshLink();
            SetJumping(false);
        }
        co_await NextFrame();
    }
}

Sequence AgentLinkMover::Crossing(Ref<NavAgent> agent) {
    if (m_Method == OffMeshLinkMoveMethod::NormalSpeed) return NormalSpeed(agent);
    if (m_Method == OffMeshLinkMoveMethod::Curve) return CurveMove(agent, kCurveSeconds);
    return Parabola(agent, kParabolaHeight);
}

Sequence AgentLinkMover::NormalSpeed(Ref<NavAgent> agent) {
    const OffMeshLinkData link = agent->CurrentOffMeshLinkData();
    const Vec3 target = link.endPosition + kUp * agent->baseOffset;
    ::SceneObject& body = agent->Object();
    // An agent that cannot move is put across at once rather than left on the link for ever.
    if (agent->speed <= 0) body.SetPosition(target);
    // The limit is a squared distance, so it stands for 0.00001 units. MoveTowards does not
    // overshoot, so a moving agent cannot swing back and forth round the target.
    while (agent && SqrLength(body.Position() - target) >= 1e-10f) {
        body.SetPosition(MoveTowards(body.Position(), target, agent->speed * Time::Delta()));
        co_await NextFrame();
    }
}

Sequence AgentLinkMover::Parabola(Ref<NavAgent> agent, float height) {
    const OffMeshLinkData link = agent->CurrentOffMeshLinkData();
    ::SceneObject& body = agent->Object();
    const Vec3 start = body.Position();
    const Vec3 end = link.endPosition;
    // The straight distance sets the time: 6 units at speed 4 take 6 / (4 * 1.5) = 1 s. A speed of
    // 0 gives infinity or NaN, which the test below catches.
    const float duration = glm::distance(start, end) / (agent->speed * kParabolaSpeedFactor);
    // A link of no length, or an agent of no speed, has nothing to animate: the crossing still ends.
    if (!std::isfinite(duration) || duration <= 0) {
        body.SetPosition(end);
        co_return;
    }
    const Vec3 flatStart{start.x, 0, start.z};
    const Vec3 flatEnd{end.x, 0, end.z};
    // A straight climb or drop has no level direction to face, so the turn is skipped. Height is
    // left out of the direction to keep the body from tilting.
    if (SqrLength(flatEnd - flatStart) > 1e-8f) {
        Tweens::LookAt(body, body.Position() + (flatEnd - flatStart), std::min(duration, kMaxTurnSeconds))
            .SetOwner(this);
    }
    float t = 0;
    while (t < 1) {
        // Zero at both ends and highest halfway: with height 2, t = 0.5 gives 4 * 2 * 0.25 = 2
        // units above the straight line.
        const float offset = 4 * height * (t - t * t);
        body.SetPosition(glm::mix(start, end, std::clamp(t, 0.0f, 1.0f)) + kUp * offset);
        t += Time::Delta() / duration;
        co_await NextFrame();
    }
}

// The time is fixed, so longer links are crossed faster: at 0.5 s, 3 units go by at 6 units a
// second. The curve's height is added as it is, so a curve that does not start at zero lifts the
// body at once.
Sequence AgentLinkMover::CurveMove(Ref<NavAgent> agent, float duration) {
    const OffMeshLinkData link = agent->CurrentOffMeshLinkData();
    ::SceneObject& body = agent->Object();
    const Vec3 start = body.Position();
    const Vec3 end = link.endPosition + kUp * agent->baseOffset;
    float t = 0;
    while (t < 1) {
        body.SetPosition(glm::mix(start, end, std::clamp(t, 0.0f, 1.0f)) + kUp * m_Curve.Evaluate(t));
        t += Time::Delta() / duration;
        co_await NextFrame();
    }
}
