/*
 * Checks how an AI character's brain moves from one behaviour node to the next, and two
 * transitions that go by time. Recorder and Switch write into one shared log, so the order of
 * calls across nodes and transitions can be compared as a list. RecordingMover wires them into a
 * small graph that the fixture gives a character as its mover, and each Move() asks the active
 * node's transitions and then updates a node. The fixture bakes the level in its constructor,
 * before any test spawns a character.
 */
#include <string>
#include <vector>

#include "gameplay/ai/AINodes.h"
#include "gameplay/ai/CharacterBehaviour.h"
#include "gameplay/ai/MoverFSM.h"
#include "gameplay/ai/Transition.h"
#include "gameplay/ai/Transitions.h"
#include "gameplay/support/AIWorld.h"

namespace {

using Log = std::vector<std::string>;

/// Writes every call it gets into the shared log.
class Recorder : public CharacterBehaviour {
public:
    Recorder(::Character& character, std::string name, Log& log)
        : CharacterBehaviour(character), name(std::move(name)), log(&log) {}
    void Update() override { log->push_back(name + ".Update"); }
    void OnEnter(CharacterBehaviour*) override { log->push_back(name + ".OnEnter"); }
    void OnExit(CharacterBehaviour*) override { log->push_back(name + ".OnExit"); }

    std::string name;
    // Not owned: the recorders and switches of a test all point at the fixture's one log.
    Log* log;
};

/// True when told to be, and counts how often it was asked.
class Switch : public Transition {
public:
    Switch(CharacterBehaviour& start, CharacterBehaviour& end, std::string name, Log& log)
        : Transition(start, end), name(std::move(name)), log(&log) {}
    bool IsConditionFullfilled() override {
        ++asked;
        return on;
    }
    void OnStateChange(CharacterBehaviour*, CharacterBehaviour*) override { log->push_back(name + ".OnStateChange"); }

    // Set by the test; the switch never changes it itself.
    bool on = false;
    int asked = 0;
    std::string name;
    Log* log;
};

/// A brain of three recording nodes: A leads to B and, after it, to C.
class RecordingMover : public MoverFSM {
public:
    // Building has to wait for this body: a virtual call from the base constructor would not reach
    // the override below, and the log pointer and the null defaults of the node fields must be in
    // place before Build fills them in.
    RecordingMover(::Character& character, Log& log) : MoverFSM(character, DeferBuild()), log(&log) {
        Build();
        // Recorders are no movers, so the entry list stays empty and A is made the start by hand.
        activeMoveBehaviour = a;
    }

    Recorder* a = nullptr;
    Recorder* b = nullptr;
    Recorder* c = nullptr;
    Switch* toB = nullptr;
    Switch* toC = nullptr;
    Switch* back = nullptr;

protected:
    std::vector<MoveBehaviour*> GetMoveBehaviours(::Character& owner) override {
        a = &Node<Recorder>(owner, "A", *log);
        b = &Node<Recorder>(owner, "B", *log);
        c = &Node<Recorder>(owner, "C", *log);
        // The order of adding is the order of asking, so B comes before C when both switches are
        // on.
        toB = &a->Add<Switch>(*a, *b, "AtoB", *log);
        toC = &a->Add<Switch>(*a, *c, "AtoC", *log);
        back = &b->Add<Switch>(*b, *a, "BtoA", *log);
        return {};
    }

private:
    Log* log;
};

class BehaviourGraphTest : public AIWorld {
protected:
    BehaviourGraphTest() { BakeAndMap(); }

    RecordingMover& Brain(Character& character) {
        auto mover = std::make_unique<RecordingMover>(character, log);
        // Taken before the move, which leaves `mover` empty; the object itself stays where it is.
        RecordingMover& made = *mover;
        character.SetMover(std::move(mover));
        return made;
    }

    Log log;
};

TEST_F(BehaviourGraphTest, ChangesNodeInOrderAndUpdatesTheNewOneAtOnce) {
    Character& hider = Spawn(kAIHider, {0, 0, 0});
    RecordingMover& brain = Brain(hider);
    brain.Move();
    EXPECT_EQ(log, (Log{"A.Update"})) << "no entry call for the start node";

    log.clear();
    brain.toB->on = true;
    brain.Move();
    // Every transition of the graph hears of the change first, even those not taken, then the old
    // node is left and the new one entered. The update of B in the same call means no frame is
    // lost on a change.
    EXPECT_EQ(log, (Log{"AtoB.OnStateChange", "AtoC.OnStateChange", "BtoA.OnStateChange", "A.OnExit", "B.OnEnter",
                        "B.Update"}));
    EXPECT_EQ(brain.ActiveBehaviour(), brain.b);
}

TEST_F(BehaviourGraphTest, FirstTrueTransitionWinsAndLaterOnesAreNotAsked) {
    Character& hider = Spawn(kAIHider, {0, 0, 0});
    RecordingMover& brain = Brain(hider);
    brain.toB->on = true;
    brain.toC->on = true;
    brain.Move();
    EXPECT_EQ(brain.ActiveBehaviour(), brain.b);
    EXPECT_EQ(brain.toB->asked, 1);
    EXPECT_EQ(brain.toC->asked, 0);
}

TEST_F(BehaviourGraphTest, AnAICharacterOffTheMeshOrFrozenHoldsItsNode) {
    Character& hider = Spawn(kAIHider, {0, 0, 0});
    RecordingMover& brain = Brain(hider);
    brain.toB->on = true;

    // Two separate reasons to hold still, tried in turn: first a disabled agent, then a character
    // not allowed to move. The calls go through DoRoleAction rather than straight to the brain,
    // and the empty log shows that not even A's update ran.
    hider.NavAgent()->SetEnabled(false);
    hider.DoRoleAction();
    hider.NavAgent()->SetEnabled(true);
    hider.SetCanMove(false);
    hider.DoRoleAction();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(brain.toB->asked, 0);

    hider.SetCanMove(true);
    // The switch was on all along, so the first free action takes it: holding only pauses the
    // brain.
    hider.DoRoleAction();
    EXPECT_EQ(brain.ActiveBehaviour(), brain.b);
}

TEST_F(BehaviourGraphTest, TimedTransitionDrawsANewDurationOnEachEntry) {
    Character& hider = Spawn(kAIHider, {0, 0, 0});
    AIStandStill still(hider);
    AIPatroller patrol(hider);
    TimedOverTransition timed(still, patrol, 1, 5);
    std::vector<float> drawn;
    for (int entry = 0; entry < 4; ++entry) {
        // The arguments are the node left and the node entered. Entering `still`, where the
        // transition starts, draws a duration and starts its clock.
        timed.OnStateChange(&patrol, &still);
        drawn.push_back(timed.randomStateTime);
        EXPECT_GE(timed.randomStateTime, 1);
        EXPECT_LE(timed.randomStateTime, 5);
        EXPECT_FALSE(timed.IsConditionFullfilled());
        // A little more than the drawn time, so the check does not hang on the exact frame where
        // it runs out.
        Run(timed.randomStateTime + 0.05);
        EXPECT_TRUE(timed.IsConditionFullfilled());
    }
    // A duration drawn once and kept would make these equal.
    EXPECT_NE(drawn[0], drawn[1]);
    // A change that leaves its node is not its business.
    const float before = timed.startTimestamp;
    timed.OnStateChange(&still, &patrol);
    EXPECT_EQ(timed.startTimestamp, before);
}

TEST_F(BehaviourGraphTest, StandStillChecksOnceEveryThreeSecondsAtOneInTen) {
    Character& hider = Spawn(kAIHider, {0, 0, 0});
    AIPatroller patrol(hider);
    AIStandStill still(hider);
    StandStillTransition standStill(patrol, still);
    Run(3);
    int fired = 0;
    int checks = 0;
    // 36000 frames at 60 a second are 600 seconds: one check every 3 seconds makes 200, and one in
    // ten of those about 20 hits. The bounds of 8 and 40 are wide because the hits are down to
    // chance.
    for (int frame = 0; frame < 60 * 600; ++frame) {
        const float lastCheck = standStill.lastCheckTime;
        if (standStill.IsConditionFullfilled()) ++fired;
        // A moved timestamp marks a check that was really made, which tells a failed draw from a
        // frame where none was due.
        if (standStill.lastCheckTime != lastCheck) ++checks;
        Step();
    }
    EXPECT_NEAR(checks, 200, 2);
    EXPECT_GT(fired, 8);
    EXPECT_LT(fired, 40);
}

TEST_F(BehaviourGraphTest, DroppedGraphsLeaveNoDeathHandlers) {
    Character& hider = Spawn(kAIHider, {0, 0, 0});
    Character& other = Spawn(kAIHider, {5, 0, 0});
    // Re-rolled roles build new graphs; the old nodes' handlers must go with them.
    for (int i = 0; i < 5; ++i) hider.SetRole(kAIHider);
    int calls = 0;
    // The event is shared by all characters, and subscribing for `other` ties this handler to one
    // that outlives the hider's death.
    Character::OnDie.Subscribe(&other, [&calls](Ref<Character>) { ++calls; });
    hider.Die({});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Faults::Count(), 0);
}

}  // namespace
