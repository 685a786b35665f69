/*
 * Checks the state machine by the order in which its actions hear their hooks. Noter actions write
 * every hook into one list shared by the whole fixture, and the tests compare that list with the
 * expected order. Some noters also change the state or add an action from inside a hook, which
 * shows how a nested change cuts short the dispatch it came from. Misuse is checked through the
 * log, since the machine reports it there.
 */
#include "core/fsm/FSM.h"

#include <gmock/gmock.h>

#include "core/fsm/FSMAction.h"
#include "core/fsm/FSMState.h"
#include "engine/base/Log.h"
#include "support/EngineTest.h"

namespace {

using namespace Common::FSM;
using testing::ElementsAre;
using testing::IsEmpty;

enum State { kIdle = 1, kWalk = 2, kRun = 3 };

/// Notes every hook it hears, and may act on one.
class Noter : public FSMAction {
public:
    // The list is held by reference, so all noters of a test write to the same one and the order
    // across actions and states can be compared.
    Noter(FSMState* owner, std::string name, std::vector<std::string>& heard)
        : FSMAction(owner), name(std::move(name)), heard(heard) {}

    std::function<void()> onEnter;
    std::function<void()> onUpdate;
    std::function<void()> onExit;

    void OnEnter() override { Note("enter", onEnter); }
    void OnUpdate() override { Note("update", onUpdate); }
    void OnLateUpdate() override { Note("late"); }
    void OnFixedUpdate() override { Note("fixed"); }
    void OnExit() override { Note("exit", onExit); }

private:
    // The hook is noted before the callback runs, so whatever a nested change causes comes after
    // it in the list.
    void Note(const char* hook, const std::function<void()>& then = {}) {
        heard.push_back(name + " " + hook);
        if (then) then();
    }

    std::string name;
    std::vector<std::string>& heard;
};

// Holds a machine with three states and the actions given to them. Members are destroyed in
// reverse order, so the machine goes before the actions its states refer to, and the actions go
// before the list they write to.
class FSMTest : public EngineTest {
protected:
    // AddState returns a pointer, null for an id already taken, so the three ids must differ. The
    // machine is declared before the references because members are initialised in the order of
    // declaration.
    FSMTest() : idle(*machine.AddState(kIdle)), walk(*machine.AddState(kWalk)), run(*machine.AddState(kRun)) {}

    // Each action lives in its own allocation, so the returned reference stays valid when the
    // vector grows.
    Noter& Add(FSMState& state, std::string name) {
        Noter& action = *actions.emplace_back(std::make_unique<Noter>(&state, std::move(name), heard));
        state.AddAction(action);
        return action;
    }

    // Empties the list as it hands it over, so each check sees just what was heard since the last
    // call.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
    std::vector<std::unique_ptr<Noter>> actions;
    FSM machine{"mover"};
    FSMState& idle;
    FSMState& walk;
    FSMState& run;
};

TEST_F(FSMTest, StepsTheCurrentStatesActionsInOrderAndReentersOnAChangeToItself) {
    Add(idle, "a");
    Add(idle, "b");
    Add(walk, "c");
    // The machine hasn't been started, so there is no current state whose actions could hear this.
    machine.Update();
    EXPECT_THAT(Heard(), IsEmpty());

    machine.Start(kIdle);
    machine.Update();
    machine.LateUpdate();
    machine.FixedUpdate();
    EXPECT_THAT(Heard(),
                ElementsAre("a enter", "b enter", "a update", "b update", "a late", "b late", "a fixed", "b fixed"));
    machine.ChangeToState(idle);
    machine.ChangeToState(walk);
    EXPECT_THAT(Heard(), ElementsAre("a exit", "b exit", "a enter", "b enter", "a exit", "b exit", "c enter"));

    // A state with no actions can be passed through.
    machine.ChangeToState(run);
    machine.Update();
    machine.ChangeToState(walk);
    EXPECT_THAT(Heard(), ElementsAre("c exit", "c enter"));
    EXPECT_EQ(machine.GetCurrentState(), kWalk);
}

TEST_F(FSMTest, AChangeFromAnUpdateEndsTheOldStatesDispatch) {
    Add(idle, "a");
    Add(idle, "b").onUpdate = [&] { machine.ChangeToState(walk); };
    Add(idle, "c");
    Add(walk, "d");
    machine.Start(kIdle);
    // Drops the notes of the entry, so the check below starts at the update.
    Heard();
    machine.Update();
    // The change runs inside b's update, so c never hears the update but still hears the exit with
    // the rest of its state.
    EXPECT_THAT(Heard(), ElementsAre("a update", "b update", "a exit", "b exit", "c exit", "d enter"));
}

TEST_F(FSMTest, AChangeFromAnEnterNestsAWholeChangeAndSkipsTheRestOfThatEntry) {
    Add(idle, "a").onEnter = [&] { machine.ChangeToState(walk); };
    Add(idle, "b");
    Add(walk, "c");
    machine.Start(kIdle);
    // The change runs inside a's enter, before b has had its turn, so b hears an exit without an
    // enter before it.
    EXPECT_THAT(Heard(), ElementsAre("a enter", "a exit", "b exit", "c enter"));
    EXPECT_EQ(machine.GetCurrentState(), kWalk);
}

TEST_F(FSMTest, ReachesActionsAddedDuringADispatch) {
    Noter late(&idle, "late", heard);
    Add(idle, "a").onUpdate = [&] { idle.AddAction(late); };
    machine.Start(kIdle);
    Heard();
    machine.Update();
    EXPECT_THAT(Heard(), ElementsAre("a update", "late update"));
}

TEST_F(FSMTest, FollowsEventsAndWarnsOfThoseThatLeadNowhere) {
    idle.AddTransition(7, &walk);
    // The first transition for an event stands: the second is logged, and event 7 still leads to
    // walk further down.
    idle.AddTransition(7, &run);
    EXPECT_EQ(Log::CountRecent("state 1 already contains transition for 7"), 1);

    // Before Start an event is only logged, with "none" for the state, while asking for the
    // current state throws.
    machine.SendEvent(7);
    EXPECT_EQ(Log::CountRecent("The current state none of FSM mover has no transition for event 7"), 1);
    EXPECT_THROW(machine.GetCurrentState(), std::logic_error);

    machine.Start(kIdle);
    // An event sent to the state itself moves the machine just as one sent to the machine does.
    idle.SendEvent(7);
    EXPECT_EQ(machine.GetCurrentState(), kWalk);
    machine.SendEvent(8);
    EXPECT_EQ(Log::CountRecent("The current state 2 of FSM mover has no transition for event 8"), 1);
    EXPECT_EQ(machine.GetCurrentState(), kWalk);
}

TEST_F(FSMTest, MisuseIsLoggedAndOtherwiseIgnored) {
    EXPECT_EQ(machine.AddState(kIdle), nullptr);
    EXPECT_EQ(Log::CountRecent("The FSM already contains: 1"), 1);
    machine.Start(9);
    EXPECT_EQ(Log::CountRecent("The FSM doesn't contain: 9"), 1);

    Noter& a = Add(idle, "a");
    idle.AddAction(a);
    EXPECT_EQ(Log::CountRecent("This state already contains"), 1);
    // The action belongs to walk. Adding it to idle is logged, yet it ends up in idle's list,
    // unlike the second add of an action already there.
    Noter& foreign = Add(walk, "foreign");
    idle.AddAction(foreign);
    EXPECT_EQ(Log::CountRecent("This state doesn't own"), 1);
    EXPECT_THAT(idle.GetActions(), ElementsAre(&a, &foreign));

    // An exit that changes the state nests a change of its own and ends the exit it was called from.
    machine.Start(kIdle);
    Heard();
    a.onExit = [&] {
        a.onExit = nullptr;
        machine.ChangeToState(run);
    };
    machine.ChangeToState(walk);
    // The first "a exit" is the outer change's. The nested change then exits both actions of idle
    // and enters run, which has none. The outer change skips the rest of its own exit and goes on
    // to walk, whose action is foreign, so walk is the final state.
    EXPECT_THAT(Heard(), ElementsAre("a exit", "a exit", "foreign exit", "foreign enter"));
    EXPECT_EQ(machine.GetCurrentState(), kWalk);
}

TEST_F(FSMTest, RemovingARunningActionLetsItExitFirst) {
    Noter& a = Add(idle, "a");
    Noter& b = Add(walk, "b");
    // Nothing runs yet, so this removal calls no exit. The action is put back to be removed again
    // while its state is current.
    EXPECT_TRUE(idle.RemoveAction(a));
    idle.AddAction(a);
    machine.Start(kIdle);
    Heard();

    // Walk isn't the current state, so b leaves without an exit, and a second removal finds
    // nothing and returns false.
    EXPECT_TRUE(walk.RemoveAction(b));
    EXPECT_FALSE(walk.RemoveAction(b));
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_TRUE(idle.RemoveAction(a));
    EXPECT_THAT(Heard(), ElementsAre("a exit"));
    EXPECT_THAT(idle.GetActions(), IsEmpty());
}

}  // namespace
