/*
 * Runs coroutines on scene objects and moves time on by hand, then compares a string to which each
 * step adds its mark. A sequence runs at once up to its first wait, and later steps come as frames
 * pass in Step or Run. The order and absence of marks show which clock a wait follows and what
 * ends a sequence. The last tests cover date parsing and touches that begin and end between two
 * frames.
 */
#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/time/OutsideCalls.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace {

class Actor : public Component {
public:
    // The word is taken by value, so the coroutine owns it across the wait; the trail is a bare
    // pointer and has to outlive the sequence.
    Sequence Write(std::string* trail, std::string word, Wait wait) {
        *trail += "<";
        co_await wait;
        *trail += word + ">";
    }

    Sequence Interrupt(std::string* trail, std::function<void(Actor&)> interruption) {
        // Kept in the coroutine and read after the interruption, so the test touches the
        // coroutine's own memory after its host may be gone. Position 39 is the last of 40, which
        // adds one x.
        const std::string word(40, 'x');
        co_await NextFrame();
        interruption(*this);
        *trail += Object().Name() + word.substr(39);
        co_await NextFrame();
        co_await NextFrame();
        *trail += " went on";
    }

    Sequence Nest(std::string* trail, Ref<Actor> other) {
        Sequence inner = Write(trail, "inner", Seconds(1));
        // The inner sequence is awaited directly, as part of this one. The outer one is started on
        // another actor, which then hosts it, so stopping this sequence does not stop that one.
        co_await inner;
        SequenceHandle outer = other->StartSequence(other->Write(trail, "outer", Seconds(1)));
        co_await outer;
        *trail += "end";
    }
};

class SequenceTest : public EngineTest {
protected:
    static Actor& NewActor() { return SceneObject::Create("a").Add<Actor>(); }
    std::string trail;
};

TEST_F(SequenceTest, GameTimeStandsStillWhilePausedAndRealTimeDoesNot) {
    Actor& actor = NewActor();
    Time::SetScale(0);
    actor.StartSequence(actor.Write(&trail, "game", Seconds(1)));
    actor.StartSequence(actor.Write(&trail, "real", RealSeconds(1)));
    // Disabling the component does not stop its sequences; both still finish below.
    actor.SetEnabled(false);
    EXPECT_EQ(trail, "<<");
    Run(2);
    EXPECT_EQ(trail, "<<real>");
    Time::SetScale(1);
    // The game wait counts from when the scale returns to 1: 0.95 seconds are too few, and 0.1
    // more pass the full second.
    Run(0.95);
    EXPECT_EQ(trail, "<<real>");
    Run(0.1);
    EXPECT_EQ(trail, "<<real>game>");
}

TEST_F(SequenceTest, OneThatEndsItselfFinishesItsCurrentStep) {
    const std::function<void(Actor&)> interruptions[] = {
        [](Actor& actor) { actor.StopAllSequences(); },
        [](Actor& actor) { actor.Object().SetActive(false); },
        [](Actor& actor) { actor.Object().DestroyNow(); },
        [](Actor& actor) { Scenes::Unload(actor.Object().OwningScene()); },
    };
    Scenes::Define("stage", [](Scene&) {});
    for (const auto& interruption : interruptions) {
        // Loaded anew in each round, because the last interruption unloads the whole scene.
        const Ref<Scene> stage = Scenes::Load("stage");
        Step();
        trail.clear();
        Actor& actor = stage->AddRoot("a").Add<Actor>();
        const SequenceHandle handle = actor.StartSequence(actor.Interrupt(&trail, interruption));
        // Five frames would be enough to reach " went on" if the sequence had survived.
        Step(5);
        EXPECT_EQ(trail, "ax");
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(SequenceTest, WaitsForOthersAndLeavesThemRunningWhenStopped) {
    Actor& actor = NewActor();
    actor.StartSequence(actor.Nest(&trail, NewActor()));
    Run(2.2);
    EXPECT_EQ(trail, "<inner><outer>end");

    trail.clear();
    const SequenceHandle waiter = actor.StartSequence(actor.Nest(&trail, NewActor()));
    // At 1.5 seconds the inner wait is over and the outer one half done. The outer still finishes
    // after the stop, but "end" belongs to the stopped waiter and is missing.
    Run(1.5);
    waiter.Stop();
    Run(1);
    EXPECT_EQ(trail, "<inner><outer>");
}

TEST_F(SequenceTest, NeedsAnActiveHostAndEndsWithTheObjectItIsAMemberOf) {
    Actor& host = NewActor();
    Actor& guest = NewActor();
    guest.Object().SetActive(false);
    guest.StartSequence(guest.Write(&trail, "never", NextFrame()));
    EXPECT_EQ(trail, "");

    // The coroutine is a member of the guest while the host runs it, so it must end with the
    // guest, or it would resume with a dangling this.
    host.StartSequence(guest.Write(&trail, "dangling", Seconds(1)));
    guest.Object().Destroy();
    Run(2);
    EXPECT_EQ(trail, "<");
}

TEST_F(SequenceTest, OnlyOutsideCallsAndTheCalendarGoOnWhileSuspended) {
    Actor& actor = NewActor();
    actor.StartSequence(actor.Write(&trail, "real", RealSeconds(1)));
    OutsideCalls::Post({actor, [this] { trail += "answer "; }}, 2);
    Engine::Suspend();
    Run(3.5);
    EXPECT_EQ(trail, "<answer ");
    EXPECT_EQ(Calendar::Now().Text(), "2027-01-04 10:00:03");
    Engine::Resume();
    // The 3.5 suspended seconds do not count toward the wait, which needs its full second after
    // the resume.
    Run(1.1);
    EXPECT_EQ(trail, "<answer real>");
}

TEST(MomentTest, RefusesWhatIsNoDate) {
    // 2028 is a leap year, so the day after 28 February is the 29th; 2027 has no such day.
    EXPECT_EQ((*Moment::Parse("2028-02-28") + Moment::kSecondsPerDay).DateText(), "2028-02-29");
    for (const char* text :
         {"", "2027-02-29", "2027-1-4", "2027-01-04 24:00:00", "04/01/2027", "2027-01-04T10:00:00"}) {
        EXPECT_FALSE(Moment::Parse(text)) << text;
    }
}

TEST_F(SequenceTest, ATapBetweenTwoFramesIsSeenAsAPressAndThenARelease) {
    // Both events come before a frame, so they are spread over three: the press where it began,
    // then the release with its movement of 10, then no touch.
    Input::PutTouchDown(3, {100, 20});
    Input::LiftTouch(3, {110, 20});
    Step();
    EXPECT_TRUE(Input::AnyTouchBegan());
    // The height is turned over: 20 down from the top becomes 700 up from the bottom.
    EXPECT_EQ(Input::FindTouch(3)->position, Vec2(100, 700));
    Step();
    EXPECT_TRUE(Input::FindTouch(3)->ended);
    EXPECT_EQ(Input::FindTouch(3)->delta, Vec2(10, 0));
    Step();
    EXPECT_TRUE(Input::Touches().empty());
}

}  // namespace
