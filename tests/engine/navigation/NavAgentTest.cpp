/*
 * Walks agents through a baked test house, frame by frame, and checks where they stand, what they
 * report and when they arrive. The fixture bakes the mesh, spawns agents on it and steps time; a
 * small component stands in for a character that carries its agent over links. Destinations are
 * planned when they are set, while movement happens in the steps that follow, so many checks come
 * in pairs before and after a step. Positions and destinations are the object's, base offset
 * included, and rest is judged by exact equality.
 */
#include "engine/navigation/NavAgent.h"

#include <fmt/format.h>

#include <chrono>
#include <functional>

#include "engine/math/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/TestHouse.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace {

const NavLink kLinks[] = {TestHouse::kShedLink};

/// Carries its agent over links as a character's own jump would: straight to the end at the agent's speed.
class LinkCrosser : public Component {
public:
    int crossings = 0;

protected:
    // Does nothing until the agent reports that it is on a link, then moves the object a frame's
    // worth at a time and hands control back at the far end.
    void OnFrame() override {
        NavAgent& agent = *Get<NavAgent>();
        if (!agent.IsOnOffMeshLink()) return;
        // The link ends on the mesh, while the object stands the base offset off it. Without the
        // offset the object would finish at the wrong height.
        const Vec3 end = agent.CurrentOffMeshLinkData().endPosition + kUp * agent.baseOffset;
        Object().SetPosition(MoveTowards(Object().Position(), end, agent.speed * Time::Delta()));
        // An exact comparison will do as long as the last step lands on the end itself and not
        // just near it.
        if (Object().Position() == end) {
            // Until this is called the agent stays on the link and waits.
            agent.CompleteOffMeshLink();
            ++crossings;
        }
    }
};

class NavAgentTest : public EngineTest {
protected:
    // GoogleTest makes a new fixture for each test, so each bakes its own mesh. The check is an
    // EXPECT because an ASSERT returns from its function, which a constructor does not allow.
    NavAgentTest() { EXPECT_TRUE(NavMesh::Bake(TestHouse::Build(), kLinks, "house")); }

    /// Tuned as the game tunes a baby's agent.
    static NavAgent& Spawn(Vec3 position, const std::string& name = "agent") {
        SceneObject& object = SceneObject::Create(name);
        // Set before the agent is added, as the agent takes its place on the mesh from where its
        // object is when it is enabled.
        object.SetPosition(position);
        NavAgent& agent = object.Add<NavAgent>();
        agent.speed = 7;
        // Full speed from the first step, so that a trip's time can be judged as its length over
        // the speed.
        agent.acceleration = std::numeric_limits<float>::max();
        agent.angularSpeed = 360;
        agent.radius = 1;
        agent.height = 3;
        agent.avoidance = ObstacleAvoidance::LowQuality;
        // Negative, so the object stands 0.2 below its point on the mesh.
        agent.baseOffset = -0.2f;
        // Enabled again with the offset set, as a character's recipe would have it from the start.
        agent.SetEnabled(false);
        agent.SetEnabled(true);
        return agent;
    }

    // Also true of an agent that was placed and never sent anywhere, since its destination is then
    // its own place. The velocity keeps an agent that is still moving from counting as arrived.
    static bool AtRest(const NavAgent& agent) {
        return agent.Object().Position() == agent.Destination() && agent.Velocity() == Vec3(0);
    }

    /// Steps until the agent rests, for at most `seconds`.
    bool RunUntilAtRest(const NavAgent& agent, double seconds) {
        // A step is a sixtieth of a second, so 10 seconds are 600 steps. The step comes before the
        // look, so even an agent already at rest takes one.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            Step();
            if (AtRest(agent)) return true;
        }
        return false;
    }
};

TEST_F(NavAgentTest, ComesToRestExactlyOnItsDestination) {
    NavAgent& agent = Spawn({-10, 1, -10.5f});
    // Enabling puts it on the mesh, its object standing the base offset above, and it goes nowhere.
    const Vec3 placed = agent.Object().Position();
    EXPECT_NEAR(placed.y, -0.2f, 0.15f);
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_EQ(agent.Destination(), placed);
    EXPECT_FALSE(agent.HasPath());
    Step();
    EXPECT_EQ(agent.Object().Position(), placed);

    // The plan is there on return: the destination, status and path are read before any step is
    // taken.
    ASSERT_TRUE(agent.SetDestination({10, 0, -10}));
    EXPECT_NEAR(agent.Destination().x, 10, 1e-3f);
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Complete);
    EXPECT_TRUE(agent.HasPath());
    Step();
    EXPECT_NE(agent.Velocity(), Vec3(0));
    // The way is at least 20 long and one step at speed 7 covers about 0.12.
    EXPECT_GT(agent.RemainingDistance(), 15);
    // Half a second gives the agent time to finish turning the way it walks.
    Step(30);
    EXPECT_TRUE(IsNear(agent.Object().Forward(), Normalized(Flat(agent.Velocity())), 1e-3f));

    ASSERT_TRUE(RunUntilAtRest(agent, 10));
    EXPECT_EQ(agent.RemainingDistance(), 0);
    EXPECT_FALSE(agent.HasPath());

    // Sent to where it stands, it is there at once.
    agent.SetDestination(agent.Object().Position());
    // Checked before a step as well, so rest does not wait for the next frame.
    EXPECT_TRUE(AtRest(agent));
    Step();
    EXPECT_TRUE(AtRest(agent));
}

// The mesh lies on the floors it was baked from: an agent's object stands its base offset off the floor it is on,
// placed and on the move.
TEST_F(NavAgentTest, StandsItsBaseOffsetOffTheFloorUnderIt) {
    const struct {
        const char* name;
        Vec3 floor;
    } floors[] = {
        {"the yard", {-30, 0, 30}},
        {"a room below", {-10, 0, -10}},
        {"a room above", {10, TestHouse::kStorey, 10}},
        {"the shed's roof", TestHouse::kShedRoof},
    };
    for (const float offset : {0.0f, -0.2f}) {
        for (const auto& f : floors) {
            SCOPED_TRACE(fmt::format("{0} with an offset of {1}", f.name, offset));
            NavAgent& agent = Spawn(f.floor + Vec3(0, 1, 0));
            // Spawn has already placed the agent by its own offset of -0.2, so it is switched off
            // and on to be placed by this one.
            agent.baseOffset = offset;
            agent.SetEnabled(false);
            agent.SetEnabled(true);
            EXPECT_NEAR(agent.Object().Position().y, f.floor.y + offset, 0.02f);
            ASSERT_TRUE(agent.SetDestination(f.floor + Vec3(1.5f, 0, 1.5f)));
            Step(10);
            // Ten steps cover about 1.17 of a way some 2.1 long, so the height below is that of an
            // agent on the move.
            EXPECT_NE(agent.Velocity(), Vec3(0));
            EXPECT_NEAR(agent.Object().Position().y, f.floor.y + offset, 0.02f);
            // Gone at once, so the next agent has no neighbour to give way to.
            agent.Object().DestroyNow();
        }
    }
}

// Asked again to stay where it rests, an agent keeps its plan; anything changed since plans afresh.
TEST_F(NavAgentTest, PlansAnewWhenAskedAgainAfterAnythingChanged) {
    const struct {
        const char* name;
        // Makes the change and returns the target to ask for next.
        std::function<Vec3(NavAgent&, Vec3 rest)> change;
        bool moves;
    } cases[] = {
        {"nothing", [](NavAgent&, Vec3 rest) { return rest; }, false},
        {"the target", [](NavAgent&, Vec3 rest) { return rest + Vec3(3, 0, 0); }, true},
        {"pushed by others",
         [this](NavAgent& agent, Vec3 rest) {
             agent.Object().SetPosition(rest + Vec3(0, 0, 3));
             // The agent learns of the push in this step; asked for the old place again, it then
             // has 3 units to walk back.
             Step();
             return rest;
         },
         true},
        {"its base offset",
         [](NavAgent& agent, Vec3 rest) {
             agent.baseOffset = 0.3f;
             return rest;
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NavAgent& agent = Spawn({-10, 0, -10});
        const Vec3 rest = agent.NextPosition();
        ASSERT_TRUE(agent.SetDestination(rest));
        // Asked twice before the change, so that the agent has a settled plan it could wrongly
        // keep.
        ASSERT_TRUE(agent.SetDestination(rest));
        EXPECT_TRUE(AtRest(agent));
        const Vec3 target = c.change(agent, rest);
        ASSERT_TRUE(agent.SetDestination(target));
        // Read before any step: a new plan shows at once as a path, and staying put shows as none.
        EXPECT_EQ(agent.HasPath(), c.moves);
        if (c.moves) {
            ASSERT_TRUE(RunUntilAtRest(agent, 5));
            EXPECT_TRUE(IsNear(Flat(agent.Object().Position()), Flat(target), 1e-3f));
        } else {
            // With a new offset the destination must be read back by that offset, though there is
            // nowhere to walk.
            EXPECT_EQ(agent.Destination(), agent.NextPosition());
        }
        agent.Object().DestroyNow();
    }
}

TEST_F(NavAgentTest, ReadsBackTheEndOfThePathWhenTheTargetCannotBeReached) {
    NavAgent& agent = Spawn({-10, 0, 18});
    ASSERT_TRUE(agent.SetDestination(TestHouse::kWardrobe + Vec3(0, 6, 0)));
    // A target out of reach is still accepted; the status tells that the path stops short of it.
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Partial);
    const Vec3 destination = agent.Destination();
    NavHit hit;
    // Taking the offset away gives the point on the mesh. The search reaches just 0.01, so the
    // destination must lie on the mesh and not merely near it.
    ASSERT_TRUE(NavMesh::SamplePosition(destination - kUp * agent.baseOffset, 0.01f, hit));
    // The nearest reachable point lies on the floor above the wardrobe.
    EXPECT_NEAR(destination.y, TestHouse::kStorey - 0.1f, 0.15f);
    ASSERT_TRUE(RunUntilAtRest(agent, 30));
    EXPECT_EQ(agent.Object().Position(), destination);

    // Far off the mesh altogether, the nearest walkable point is taken.
    ASSERT_TRUE(agent.SetDestination({60, 0, 0}));
    EXPECT_NEAR(agent.Destination().x, 39, 0.5f);
}

TEST_F(NavAgentTest, WarpsWhileDisabledAndStaysThereWhenEnabled) {
    NavAgent& agent = Spawn({-10, 0, -10});
    // Leaves a trip half done, which must not be taken up again once the agent has been warped and
    // enabled.
    agent.SetDestination({10, 0, -10});
    Step(10);
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.IsOnNavMesh());
    // A disabled agent takes no destination, though it can be warped.
    EXPECT_FALSE(agent.SetDestination({0, 0, 0}));

    ASSERT_TRUE(agent.Warp({30, 1, 30}));
    const Vec3 warped = agent.Object().Position();
    EXPECT_TRUE(IsNear(warped, {30, -0.2f, 30}, 0.15f));
    Step(5);
    EXPECT_EQ(agent.Object().Position(), warped);

    agent.SetEnabled(true);
    EXPECT_EQ(agent.Object().Position(), warped);
    // The trip from before the warp is forgotten: the destination is where the agent now stands.
    EXPECT_EQ(agent.Destination(), warped);
    Step(5);
    EXPECT_TRUE(AtRest(agent));

    // Nothing walkable is near that height, so the warp fails and must leave the object alone.
    EXPECT_FALSE(agent.Warp({0, 50, 0}));
    EXPECT_EQ(agent.Object().Position(), warped);
}

TEST_F(NavAgentTest, HoldsStillWhileStoppedAndWhenMovedByOthersFollowsAlongTheMesh) {
    NavAgent& agent = Spawn({-10, 0, -10});
    agent.SetDestination({10, 0, -10});
    Step(5);
    agent.SetIsStopped(true);
    // The place is read after one step, which lets the stop take hold.
    Step();
    const Vec3 held = agent.Object().Position();
    Step(30);
    EXPECT_EQ(agent.Object().Position(), held);
    EXPECT_EQ(agent.Velocity(), Vec3(0));
    // No new destination is set here: the agent has to finish with the one it had.
    agent.SetIsStopped(false);
    ASSERT_TRUE(RunUntilAtRest(agent, 10));

    // Pushed into a wall, it stays on the mesh.
    agent.Object().SetPosition({30, 0, -10});
    Step();
    // The agent is not carried to where its object was put; it follows along the mesh as far as it
    // can, and its object is brought back to it.
    EXPECT_LT(agent.Object().Position().x, 20);
    EXPECT_EQ(agent.NextPosition(), agent.Object().Position());
}

TEST_F(NavAgentTest, CrossesALinkByItselfOrWaitsForItsOwnerToCarryIt) {
    for (const bool automatic : {true, false}) {
        SCOPED_TRACE(automatic ? "by itself" : "carried");
        NavAgent& agent = Spawn({-20, 0, -30});
        agent.autoTraverseOffMeshLink = automatic;
        // Added only when the agent leaves links to its owner; otherwise the two would both move
        // the object.
        LinkCrosser* crosser = automatic ? nullptr : &agent.Object().Add<LinkCrosser>();
        ASSERT_TRUE(agent.SetDestination(TestHouse::kShedRoof));
        ASSERT_EQ(agent.PathStatus(), NavPathStatus::Complete);
        bool sawLink = false;
        for (int frame = 0; frame < 600 && !AtRest(agent); ++frame) {
            Step();
            if (agent.IsOnOffMeshLink()) {
                sawLink = true;
                // The roof is near 2.5, so with the offset of -0.2 the object comes to rest near
                // 2.3.
                EXPECT_NEAR(agent.CurrentOffMeshLinkData().endPosition.y, 2.5f, 0.2f);
            }
        }
        EXPECT_TRUE(sawLink);
        EXPECT_TRUE(AtRest(agent));
        EXPECT_NEAR(agent.Object().Position().y, 2.3f, 0.2f);
        if (crosser) {
            // Once and no more: a link that was not let go of would be counted again the next
            // frame.
            EXPECT_EQ(crosser->crossings, 1);
        }
        agent.Object().DestroyNow();
    }
}

TEST_F(NavAgentTest, ChaserReachesAMovingObstacle) {
    SceneObject& runner = SceneObject::Create("runner");
    runner.SetPosition({-30, 0, 10});
    NavObstacle& obstacle = runner.Add<NavObstacle>();
    obstacle.radius = 1;
    NavAgent& chaser = Spawn({30, 0, 30}, "chaser");
    bool reached = false;
    for (int frame = 0; frame < 60 * 30 && !reached; ++frame) {
        // The runner paces the yard at half the chaser's speed.
        const float t = static_cast<float>(frame) / 60;
        // The speed of this swing is at most 15 * 3.5 / 15 = 3.5, and z stays between -5 and 25.
        runner.SetPosition({-30, 0, 10 + 15 * std::sin(t * 3.5f / 15)});
        // Asked for anew each frame, so planning again and again must not hold the chaser up.
        chaser.SetDestination(runner.Position());
        Step();
        // Closer than the two radii: steering around the obstacle alone would keep it out there.
        reached = glm::distance(Flat(chaser.Object().Position()), Flat(runner.Position())) < 1.5f;
    }
    EXPECT_TRUE(reached);
}

TEST_F(NavAgentTest, AgentsWalkingAtEachOtherStepAside) {
    // Head on across the yard, each sees the other from the edge of its neighbourhood and gives way.
    NavAgent& east = Spawn({-30, 0, 30}, "east");
    NavAgent& west = Spawn({30, 0, 30}, "west");
    // Equal, so neither has the right of way over the other.
    east.avoidancePriority = west.avoidancePriority = 50;
    ASSERT_TRUE(east.SetDestination({30, 0, 30}));
    ASSERT_TRUE(west.SetDestination({-30, 0, 30}));
    float nearest = kInfinity;
    float apartWhenGivingWay = 0;
    // The straight way of 60 takes about 8.6 seconds at speed 7, which leaves over 3 for stepping
    // aside.
    for (int frame = 0; frame < 60 * 12 && !(AtRest(east) && AtRest(west)); ++frame) {
        Step();
        const float apart = glm::distance(Flat(east.NextPosition()), Flat(west.NextPosition()));
        nearest = std::min(nearest, apart);
        // Both walk along z = 30, so any drift from it is giving way.
        const bool offTheLine =
            std::abs(east.NextPosition().z - 30) > 0.05f || std::abs(west.NextPosition().z - 30) > 0.05f;
        // Kept from the first frame off the line; 0 means that neither has left it yet.
        if (offTheLine && apartWhenGivingWay == 0) apartWhenGivingWay = apart;
    }
    std::cout << "gave way " << apartWhenGivingWay << " apart, passed " << nearest << " apart\n";
    EXPECT_TRUE(AtRest(east) && AtRest(west));
    // The radii add up to 2, so a slight overlap, down to 1.75 apart, is let pass.
    EXPECT_GT(nearest, east.radius + west.radius - 0.25f);
    EXPECT_GT(apartWhenGivingWay, 5);
}

TEST_F(NavAgentTest, SixteenAgentsRoamTheHouseForTenMinutesAndAllArrive) {
    constexpr int kAgents = 16;
    constexpr double kMinutes = 10;
    std::vector<NavAgent*> agents;
    std::vector<double> tripStart(kAgents, 0);
    std::vector<float> tripLength(kAgents, 0);
    int trips = 0;
    int linkCrossings = 0;
    double longestTrip = 0;
    // Also starts the trip's clock and notes the length of its path, from which the time allowed
    // is worked out. An ASSERT that fails in here leaves the lambda, not the test.
    auto sendOff = [&](int i) {
        Vec3 target;
        ASSERT_TRUE(NavMesh::RandomPoint(target));
        NavPath path;
        NavMesh::CalculatePath(agents[i]->Object().Position(), target, path);
        ASSERT_TRUE(agents[i]->SetDestination(target));
        tripStart[i] = Time::Now();
        tripLength[i] = path.Length();
    };
    for (int i = 0; i < kAgents; ++i) {
        Vec3 start;
        ASSERT_TRUE(NavMesh::RandomPoint(start));
        NavAgent& agent = Spawn(start, fmt::format("agent {0}", i));
        agent.avoidancePriority = Random::Range(0, 100);
        // Half cross links as the game's characters do, by their own hand.
        if (i % 2 == 1) {
            agent.autoTraverseOffMeshLink = false;
            agent.Object().Add<LinkCrosser>();
        }
        agents.push_back(&agent);
    }
    // The shed's roof draws some of them over the link.
    for (int i = 0; i < kAgents; ++i) sendOff(i);
    // Agent 0 crosses links by itself and agent 1 by its own hand, so both ways are used from the
    // start.
    agents[0]->SetDestination(TestHouse::kShedRoof);
    agents[1]->SetDestination(TestHouse::kShedRoof);

    double navigating = 0;
    // 10 minutes at 60 frames a second are 36000 frames.
    const int frames = static_cast<int>(kMinutes * 60 * 60);
    for (int frame = 0; frame < frames; ++frame) {
        const auto began = std::chrono::steady_clock::now();
        Step();
        // Just the step is timed, in microseconds, not the checks after it.
        navigating += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - began).count();
        for (int i = 0; i < kAgents; ++i) {
            // A path of 35 at speed 7 may take 2 * 35 / 7 + 10 = 20 seconds before its agent
            // counts as stuck.
            const double took = Time::Now() - tripStart[i];
            // Twice the time the path takes at full speed, and some for the link and for giving way.
            ASSERT_LT(took, 2 * tripLength[i] / agents[i]->speed + 10)
                << agents[i]->Object().Name() << " is stuck at (" << agents[i]->Object().Position().x << ", "
                << agents[i]->Object().Position().y << ", " << agents[i]->Object().Position().z << ")";
            // An agent at rest has arrived and is sent off again in the same frame, so none stands
            // idle.
            if (!AtRest(*agents[i])) continue;
            ++trips;
            longestTrip = std::max(longestTrip, took);
            sendOff(i);
        }
    }
    for (const NavAgent* agent : agents) {
        // Agents that cross by themselves have no such component and are passed over.
        if (const Ref<LinkCrosser> crosser = agent->Get<LinkCrosser>()) linkCrossings += crosser->crossings;
    }
    std::cout << trips << " trips, the longest " << longestTrip << " s, " << linkCrossings << " links crossed by hand; "
              << navigating / frames << " us a frame for " << kAgents << " agents\n";
    // About 31 trips for each agent, or one every 19 seconds.
    EXPECT_GT(trips, 500);
    EXPECT_GT(linkCrossings, 0);
}

}  // namespace
