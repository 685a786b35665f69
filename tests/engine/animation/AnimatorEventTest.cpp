/*
 * Checks when an animator calls out to others, by stepping clips whose events sit at known times.
 * Events go to the EventLog components on the animated object, which note the name and then run an
 * optional callback; behaviours attached to states write to the shared list named calls instead.
 * The expected orders follow from simulated time, so changing a clip length, a fade or a run
 * length changes what is heard.
 */
#include <gmock/gmock.h>

#include "engine/animation/AnimatorFixture.h"

namespace {

using testing::ElementsAre;

class AnimatorEventTest : public AnimatorFixture {
protected:
    static AnimationClip::Event At(float time, std::string name) { return {.time = time, .name = std::move(name)}; }
};

TEST_F(AnimatorEventTest, FiresAnEventOncePerPass) {
    auto controller = std::make_shared<AnimatorController>();
    AnimatorLayer& layer = controller->BaseLayer();
    // The first state added is where the animator starts. Its event at 0.5 s of a 1 s loop is
    // passed three times in 3 s, and six times at double speed.
    layer.AddState("Loop", MakeClip("loop", 1, true, 0, 1, {At(0.5f, "Step")}));
    layer.AddState("Once", MakeClip("once", 1, false, 0, 1, {At(0, "Begin"), At(1, "End")}));

    Animator& animator = Spawn(controller);
    Run(3);
    EXPECT_EQ(log->heard.size(), 3u);

    log->heard.clear();
    animator.SetSpeed(2);
    Run(3);
    EXPECT_EQ(log->heard.size(), 6u);

    // More than a loop in one step still fires each pass.
    log->heard.clear();
    animator.SetSpeed(1);
    // Nine loops have been played by now, so this one update goes from about 9 to 11.25 and passes
    // the event at 9.5 and at 10.5.
    animator.Update(2.25f);
    EXPECT_EQ(log->heard.size(), 2u);

    // Events at the very start and end of a held clip, once each however long it rests.
    log->heard.clear();
    animator.Play("Once");
    Run(3);
    EXPECT_THAT(log->heard, ElementsAre("Begin", "End"));
}

TEST_F(AnimatorEventTest, FiresTheEventsOfBothStatesDuringACrossFade) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddTrigger("Attack");
    AnimatorLayer& layer = controller->BaseLayer();
    AnimatorState& run = layer.AddState("Run", MakeClip("run", 1, true, 0, 1, {At(0.5f, "Foot")}));
    const AnimatorState& attack =
        layer.AddState("Attack", MakeClip("attack", 1, false, 0, 1, {At(0.1f, "OnAttackFrame")}));
    run.AddTransition(attack).WhenTrigger("Attack").FadeSeconds(0.5f);

    Animator& animator = Spawn(controller);
    // The fade runs from 0.25 s to 0.75 s. Attack reaches its event at about 0.35 s and Run, still
    // playing beneath the fade, reaches its own at 0.5 s, so the newer state is heard first.
    Run(0.25);
    animator.SetTrigger("Attack");
    Run(0.4);
    EXPECT_TRUE(animator.IsInTransition());
    Run(0.15);
    EXPECT_THAT(log->heard, ElementsAre("OnAttackFrame", "Foot"));
    EXPECT_FALSE(animator.IsInTransition());
}

TEST_F(AnimatorEventTest, StopsDeliveringOnceAReceiverDestroysTheAnimator) {
    auto controller = std::make_shared<AnimatorController>();
    controller->BaseLayer().AddState("Catch",
                                     MakeClip("catch", 1, true, 0, 1, {At(0.2f, "First"), At(0.2f, "Second")}));
    Animator& animator = Spawn(controller);
    std::vector<std::string> heard;
    log->then = [&](const AnimationClip::Event& event) {
        heard.push_back("first heard " + event.name);
        // Destroying the animator in the middle of a delivery must stop both the second listener's
        // turn for this event and the second event, though that one is due at the same time.
        animator.Object().DestroyNow();
    };
    animator.Object().Add<EventLog>().then = [&](const AnimationClip::Event& event) {
        heard.push_back("later heard " + event.name);
    };

    Run(0.5);
    EXPECT_THAT(heard, ElementsAre("first heard First"));

    // A receiver that faults is counted, and the others still hear the event.
    Faults::Clear();
    // Spawn points log at the new body's listener, so the callback set next belongs to this
    // animator and not to the destroyed one.
    Animator& other = Spawn(controller);
    log->then = [](const AnimationClip::Event&) { throw std::runtime_error("jam in the gears"); };
    EventLog& second = other.Object().Add<EventLog>();
    Run(0.5);
    // One fault for each of the two events: the first listener is still called for the second
    // event after throwing on the first.
    EXPECT_EQ(Faults::Count(), 2);
    EXPECT_THAT(second.heard, ElementsAre("First", "Second"));
    Faults::Clear();
}

// Shared by the behaviours below, which hold no link to the fixture. It outlives a test, so each
// test that uses it clears it first.
std::vector<std::string> calls;

// Writes down each callback under its own name, and checks on entry that the state passed in is
// the one it was attached to.
class Note : public StateBehaviour {
public:
    explicit Note(std::string name) : name_(std::move(name)) {}

    void OnStateEnter(Animator&, const AnimatorStateInfo& state, int) override {
        EXPECT_TRUE(state.IsName(name_));
        calls.push_back(name_ + " enter");
        // Counting starts again on each entry, so the limit on noted updates applies to one visit
        // and not to the whole run.
        updates_ = 0;
    }
    // The first two updates of each visit are enough to show the order.
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override {
        if (++updates_ <= 2) calls.push_back(name_ + " update");
    }
    void OnStateExit(Animator&, const AnimatorStateInfo&, int) override { calls.push_back(name_ + " exit"); }

private:
    std::string name_;
    int updates_ = 0;
};

TEST_F(AnimatorEventTest, CallsStateBehavioursInOrder) {
    calls.clear();
    auto controller = std::make_shared<AnimatorController>();
    controller->AddBool("Go");
    AnimatorLayer& layer = controller->BaseLayer();
    AnimatorState& a = layer.AddState("A", Still("a", 0)).AddBehaviour<Note>("A");
    AnimatorState& b = layer.AddState("B", Still("b", 1)).AddBehaviour<Note>("B");
    layer.AddState("C", Still("c", 2)).AddBehaviour<Note>("C");
    a.AddTransition(b).When("Go", true).FadeSeconds(0.1f);

    Animator& animator = Spawn(controller);
    Step(2);
    animator.SetBool("Go", true);
    Run(0.2);
    animator.Play("C");
    Step();
    // A fade overlaps its states, so B enters before A exits 0.1 s later; A's updates meanwhile go
    // unnoted, being past its first two. Play has no overlap, so B exits before C enters, and C
    // gets its first update in that same step.
    EXPECT_THAT(calls, ElementsAre("A enter", "A update", "A update", "B enter", "B update", "B update", "A exit",
                                   "B exit", "C enter", "C update"));
    EXPECT_NE(animator.Behaviour<Note>(), nullptr);
}

/// Like a hold state that starts the carry: its callback reaches the components of the animated object.
class Carry : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
        // This must be in place before the event at time 0 is delivered, which happens only after
        // the state has been entered.
        animator.Get<EventLog>()->then = [](const AnimationClip::Event& event) { calls.push_back(event.name); };
        animator.Object().Destroy();
    }
};

TEST_F(AnimatorEventTest, LetsACallbackReachItsObject) {
    auto controller = std::make_shared<AnimatorController>();
    calls.clear();
    controller->BaseLayer()
        .AddState("Hold", MakeClip("hold", 1, true, 0, 1, {{.time = 0, .name = "Lift"}}))
        .AddBehaviour<Carry>();
    Spawn(controller);
    Step(2);
    // The object is destroyed at the end of the frame, after the event at the state's start.
    EXPECT_THAT(calls, ElementsAre("Lift"));
}

}  // namespace
