/*
 * Sends an agent from the ground to a shed roof over an off-mesh link and watches how the mover
 * carries it across. The fixture bakes the house together with that link, and Spawn puts the agent
 * and its mover on one object. Each test runs one frame, sets the destination, then steps while
 * sampling whether the agent is on the link and how high it is.
 */
#include "gameplay/world/links/AgentLinkMover.h"

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/TestHouse.h"
#include "support/EngineTest.h"

namespace {

// The only link given to the bake, so a frame spent on a link is a frame of the climb to the roof.
const NavLink kLinks[] = {TestHouse::kShedLink};

class AgentLinkMoverTest : public EngineTest {
protected:
    AgentLinkMoverTest() { EXPECT_TRUE(NavMesh::Bake(TestHouse::Build(), kLinks, "house")); }

    static AgentLinkMover& Spawn(OffMeshLinkMoveMethod method) {
        SceneObject& object = SceneObject::Create("thief");
        object.SetPosition({-20, 0, -30});
        NavAgent& agent = object.Add<NavAgent>();
        agent.speed = 7;
        // Leaves no run-up to the speed of 7.
        agent.acceleration = std::numeric_limits<float>::max();
        agent.radius = 1;
        agent.height = 3;
        AgentLinkMover& mover = object.Add<AgentLinkMover>();
        mover.m_Method = method;
        // Rises from 0 to 1.5 halfway and returns to 0, so the curve adds no height at either end.
        mover.m_Curve = {{0, 0}, {0.5f, 1.5f}, {1, 0}};
        return mover;
    }
};

TEST_F(AgentLinkMoverTest, AnAgentCrossesALinkByEachMethod) {
    for (const OffMeshLinkMoveMethod method : {OffMeshLinkMoveMethod::Teleport, OffMeshLinkMoveMethod::NormalSpeed,
                                               OffMeshLinkMoveMethod::Parabola, OffMeshLinkMoveMethod::Curve}) {
        SCOPED_TRACE(static_cast<int>(method));
        AgentLinkMover& mover = Spawn(method);
        NavAgent& agent = *mover.Get<NavAgent>();
        Step();
        ASSERT_TRUE(agent.SetDestination(TestHouse::kShedRoof));
        int linkFrames = 0;
        // Stays at minus infinity if no link frame is seen, which fails the arc check below.
        float highest = -kInfinity;
        // The cap of 600 frames ends the loop for an agent that never arrives; the position check
        // after it then fails.
        for (int frame = 0; frame < 600 && glm::distance(agent.Object().Position(), agent.Destination()) > 1e-3f;
             ++frame) {
            Step();
            if (agent.IsOnOffMeshLink()) {
                ++linkFrames;
                highest = std::max(highest, agent.Object().Position().y);
            }
        }
        EXPECT_TRUE(IsNear(agent.Object().Position(), agent.Destination()));
        EXPECT_NEAR(agent.Object().Position().y, TestHouse::kShedRoof.y, 0.2f);
        if (method == OffMeshLinkMoveMethod::Teleport) {
            // Sampling follows the step, so a teleport may be over before it is seen at all.
            EXPECT_LE(linkFrames, 1);
        } else {
            EXPECT_GT(linkFrames, 3);
        }
        // Only the arcs rise above the roof they land on.
        if (method == OffMeshLinkMoveMethod::Parabola || method == OffMeshLinkMoveMethod::Curve) {
            // The margin equals the landing tolerance above, so a slightly high landing can't pass
            // for an arc.
            EXPECT_GT(highest, TestHouse::kShedRoof.y + 0.2f);
        }
        mover.Object().DestroyNow();
    }
}

TEST_F(AgentLinkMoverTest, AParabolaAtNoSpeedStillEnds) {
    AgentLinkMover& mover = Spawn(OffMeshLinkMoveMethod::Parabola);
    NavAgent& agent = *mover.Get<NavAgent>();
    Step();
    ASSERT_TRUE(agent.SetDestination(TestHouse::kShedRoof));
    bool stopped = false;
    bool crossed = false;
    for (int frame = 0; frame < 600 && !crossed; ++frame) {
        // Stopped dead at the link's foot, the way a stunned thief is.
        if (!stopped && agent.IsOnOffMeshLink()) {
            // Progress driven by the agent's speed alone would stand still from here on.
            agent.speed = 0;
            stopped = true;
        }
        Step();
        // Before the climb the agent is off the link as well, so without the stopped flag the
        // first frame would count as a crossing.
        crossed = stopped && !agent.IsOnOffMeshLink();
    }
    EXPECT_TRUE(crossed);
    // Leaving the link isn't enough: the height tells a landing on the roof from a drop back to
    // the foot.
    EXPECT_NEAR(agent.Object().Position().y, TestHouse::kShedRoof.y, 0.2f);
}

}  // namespace
