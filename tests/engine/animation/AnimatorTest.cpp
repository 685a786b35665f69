/*
 * Checks how the animator chooses states and what pose comes out. A test builds a controller from
 * parameters, layers, states and transitions, spawns it on the fixture's body, changes parameters
 * or asks for a state, steps some frames, then reads the state info and the arm's position. Clips
 * mostly hold the arm still at an x of their own, so a blend can be worked out by hand from the
 * weights. Parameters are declared before the conditions that name them, because an undeclared
 * name throws. Frames last 1/60 s, which the expected values count on.
 */
#include <gmock/gmock.h>

#include "engine/animation/AnimatorFixture.h"
#include "engine/base/Log.h"

namespace {

class AnimatorTest : public AnimatorFixture {};

// One kind of condition, with a value that must not satisfy it and one that must.
struct ConditionCase {
    const char* name;
    // Runs before condition, which can only name a parameter that already exists.
    std::function<void(AnimatorController&)> declare;
    std::function<void(AnimatorTransition&)> condition;
    // Brings the value as close as it can get without meeting the condition. It is empty where the
    // default value already fails.
    std::function<void(Animator&)> near;
    std::function<void(Animator&)> meet;
};

TEST_F(AnimatorTest, TakesATransitionOnlyOnceItsConditionHolds) {
    // The near values sit on the threshold itself: 1 for greater than 1, 0.5 for greater than 0.5,
    // 0.1 for less than 0.1. Equality must therefore not count as greater or less.
    const std::vector<ConditionCase> cases = {
        {"bool", [](auto& c) { c.AddBool("Run"); }, [](auto& t) { t.When("Run", true); }, [](auto&) {},
         [](auto& a) { a.SetBool("Run", true); }},
        {"bool false", [](auto& c) { c.AddBool("Alive", true); }, [](auto& t) { t.When("Alive", false); },
         [](auto& a) { a.SetBool("Alive", true); }, [](auto& a) { a.SetBool("Alive", false); }},
        {"int equals", [](auto& c) { c.AddInt("RunValue"); },
         [](auto& t) { t.When("RunValue", AnimatorCompare::Equals, 2); }, [](auto& a) { a.SetInt("RunValue", 1); },
         [](auto& a) { a.SetInt("RunValue", 2); }},
        {"int greater", [](auto& c) { c.AddInt("Lose"); }, [](auto& t) { t.When("Lose", AnimatorCompare::Greater, 1); },
         [](auto& a) { a.SetInt("Lose", 1); }, [](auto& a) { a.SetInt("Lose", 2); }},
        {"float greater", [](auto& c) { c.AddFloat("Speed"); },
         [](auto& t) { t.When("Speed", AnimatorCompare::Greater, 0.5f); }, [](auto& a) { a.SetFloat("Speed", 0.5f); },
         [](auto& a) { a.SetFloat("Speed", 0.51f); }},
        {"float less", [](auto& c) { c.AddFloat("Speed", 1); },
         [](auto& t) { t.When("Speed", AnimatorCompare::Less, 0.1f); }, [](auto& a) { a.SetFloat("Speed", 0.1f); },
         [](auto& a) { a.SetFloat("Speed", 0.05f); }},
        {"trigger", [](auto& c) { c.AddTrigger("Attack"); }, [](auto& t) { t.WhenTrigger("Attack"); }, [](auto&) {},
         [](auto& a) { a.SetTrigger("Attack"); }},
    };
    for (const ConditionCase& test : cases) {
        SCOPED_TRACE(test.name);
        auto controller = std::make_shared<AnimatorController>();
        test.declare(*controller);
        AnimatorLayer& layer = controller->BaseLayer();
        AnimatorState& idle = layer.AddState("Idle", Still("idle", 0));
        const AnimatorState& target = layer.AddState("Target", Still("target", 10));
        // With a fade of 0 s the change is complete within one step, so the pose can be checked
        // right after it.
        test.condition(idle.AddTransition(target).FadeSeconds(0));

        Animator& animator = Spawn(controller);
        test.near(animator);
        // Several frames pass, so a transition that is merely late would also be caught.
        Step(3);
        EXPECT_TRUE(animator.CurrentStateInfo().IsName("Idle"));
        EXPECT_FLOAT_EQ(ArmX(), 0);

        test.meet(animator);
        Step();
        EXPECT_TRUE(animator.CurrentStateInfo().IsName("Target"));
        EXPECT_FLOAT_EQ(ArmX(), 10);
        // Each case ends with its body gone, and the next Spawn points arm at the new one.
        animator.Object().DestroyNow();
    }
}

// The trigger is set while the animator is in a state with no use for it, kept through a fade, and
// then spent on exactly one attack.
TEST_F(AnimatorTest, KeepsATriggerSetUntilATransitionTakesItAndTakesItOnce) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddTrigger("Attack").AddBool("Ready");
    AnimatorLayer& layer = controller->BaseLayer();
    AnimatorState& idle = layer.AddState("Idle", Still("idle", 0));
    AnimatorState& wait = layer.AddState("Wait", Still("wait", 1));
    AnimatorState& attack = layer.AddState("Attack", Still("attack", 2, 0.5f, false));
    // Without this the animator would start in Idle, the first state added, and take the trigger
    // at once.
    layer.SetDefaultState(wait);
    wait.AddTransition(idle).When("Ready", true).FadeSeconds(0.2f);
    idle.AddTransition(attack).WhenTrigger("Attack").FadeSeconds(0);
    // An exit time of 1 means the whole clip has played, here 0.5 s.
    attack.AddTransition(idle).AtExitTime(1).FadeSeconds(0);

    Animator& animator = Spawn(controller);
    // Set twice where nothing takes it, and during a fade.
    animator.SetTrigger("Attack");
    animator.SetTrigger("Attack");
    Step(10);
    EXPECT_TRUE(animator.IsTriggerSet("Attack"));
    animator.SetBool("Ready", true);
    // Starts the 0.2 s fade to Idle. The trigger must still be set, since Idle's way out is not
    // taken while the fade runs.
    Step();
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_TRUE(animator.IsTriggerSet("Attack"));

    int attacks = 0;
    // These 120 frames are 2 s, long enough for several 0.5 s attacks if the trigger were not used
    // up by the first.
    for (int frame = 0; frame < 120; ++frame) {
        // Read before the step, so that only the frame that enters Attack counts and not the
        // frames spent in it.
        const bool wasAttacking = animator.CurrentStateInfo().IsName("Attack");
        Step();
        if (!wasAttacking && animator.CurrentStateInfo().IsName("Attack")) ++attacks;
    }
    EXPECT_EQ(attacks, 1);
    EXPECT_FALSE(animator.IsTriggerSet("Attack"));
    EXPECT_TRUE(animator.CurrentStateInfo().IsName("Idle"));

    // Reset before anything took it: nothing happens.
    animator.SetTrigger("Attack");
    animator.ResetTrigger("Attack");
    // Idle leaves for Attack without a fade, so a trigger left set would show after this single
    // step.
    Step();
    EXPECT_TRUE(animator.CurrentStateInfo().IsName("Idle"));
}

// A layer whose ways out all failed on their conditions tells them again only once a value or the controller has
// changed: a way out added or let through since, on values as they were, is taken at the next step all the same.
TEST_F(AnimatorTest, TakesAWayOutMadeOrLetThroughOnceTheOthersWereRuledOut) {
    const struct {
        const char* change;
        // Plain function pointers, so the edits capture nothing and work only on the layer, states
        // and transition handed to them.
        void (*edit)(AnimatorLayer& layer, AnimatorState& idle, const AnimatorState& target, AnimatorTransition& any);
        const char* after;
    } cases[] = {
        {"a way out added",
         [](AnimatorLayer&, AnimatorState& idle, const AnimatorState& target, AnimatorTransition&) {
             idle.AddTransition(target).When("Run", true).FadeSeconds(0);
         },
         "Target"},
        {"a way out from any state added",
         [](AnimatorLayer& layer, AnimatorState&, const AnimatorState& target, AnimatorTransition&) {
             layer.AddAnyStateTransition(target).When("Run", true).FadeSeconds(0);
         },
         "Target"},
        {"a way out from any state let back into the state it leaves",
         [](AnimatorLayer&, AnimatorState&, const AnimatorState&, AnimatorTransition& any) { any.ToSelf(true); },
         "Idle"},
    };
    for (const auto& c : cases) {
        auto controller = std::make_shared<AnimatorController>();
        controller->AddBool("Run", true);
        AnimatorLayer& layer = controller->BaseLayer();
        AnimatorState& idle = layer.AddState("Idle", MakeClip("idle", 1, true, 0, 1));
        const AnimatorState& target = layer.AddState("Target", Still("target", 10));
        // Never holds here, because Run is true from the start.
        idle.AddTransition(target).When("Run", false);
        // Its condition does hold, but it leads into the state already playing, which is not
        // allowed until ToSelf(true). So both ways out are ruled out while Idle plays.
        AnimatorTransition& any = layer.AddAnyStateTransition(idle).When("Run", true).FadeSeconds(0);

        Animator& animator = Spawn(controller);
        Run(0.5);
        ASSERT_TRUE(animator.CurrentStateInfo().IsName("Idle")) << c.change;
        // Time past 0.4 shows that Idle has played on undisturbed and was not entered again and
        // again.
        ASSERT_GT(animator.CurrentStateInfo().normalizedTime, 0.4f) << c.change;
        c.edit(layer, idle, target, any);
        // Sets the value it already has, so this is no change of value, and only the edit can make
        // the animator look at its ways out again.
        animator.SetBool("Run", true);
        Step();
        EXPECT_TRUE(animator.CurrentStateInfo().IsName(c.after)) << c.change;
        // In the last case the state is Idle before and after, so only the restarted time proves
        // that the transition was taken.
        EXPECT_LT(animator.CurrentStateInfo().normalizedTime, 0.1f) << c.change << ": taken at once";
        animator.Object().DestroyNow();
    }
}

TEST_F(AnimatorTest, LeavesAtTheExitTime) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddBool("Stop");
    AnimatorLayer& layer = controller->BaseLayer();
    AnimatorState& once = layer.AddState("Once", MakeClip("once", 1, false, 0, 1));
    AnimatorState& loop = layer.AddState("Loop", MakeClip("loop", 1, true, 0, 1));
    const AnimatorState& end = layer.AddState("End", Still("end", 9));
    once.AddTransition(loop).AtExitTime(0.75f).FadeSeconds(0);
    // In a loop an exit time below 1 comes round again each loop; its condition is tested there.
    loop.AddTransition(end).AtExitTime(0.5f).When("Stop", true).FadeSeconds(0);

    Animator& animator = Spawn(controller);
    // At 0.7 s the exit at 0.75 is still ahead, and 0.1 s later it has been passed, which leaves
    // Loop about 0.05 s into its first round.
    Run(0.7);
    EXPECT_TRUE(animator.CurrentStateInfo().IsName("Once"));
    Run(0.1);
    EXPECT_TRUE(animator.CurrentStateInfo().IsName("Loop"));

    // Loop is now about 0.3 of the way round. The condition becomes true before the exit time, and
    // the transition must still wait for 0.5, which the 0.3 s run further down passes.
    Run(0.25);
    animator.SetBool("Stop", true);
    Step();
    EXPECT_TRUE(animator.CurrentStateInfo().IsName("Loop")) << "before half way round";
    Run(0.3);
    EXPECT_TRUE(animator.CurrentStateInfo().IsName("End"));
    EXPECT_FLOAT_EQ(ArmX(), 9);
}

// One animator goes through a finished fade, an interrupted one and a jump, so each part starts
// from the pose the one before it left.
TEST_F(AnimatorTest, CrossFadesBlendThePosesByElapsedShare) {
    auto controller = std::make_shared<AnimatorController>();
    AnimatorLayer& layer = controller->BaseLayer();
    // The 2 s length tells seconds from shares: if the 0.5 below were a share of this clip, the
    // fade would last 1 s and the arm would stand at 2.5 after 15 frames, not at 5.
    layer.AddState("Zero", Still("zero", 0, 2));
    layer.AddState("Ten", Still("ten", 10));
    layer.AddState("Twenty", Still("twenty", 20));

    Animator& animator = Spawn(controller);
    Step();
    animator.CrossFadeInFixedTime("Ten", 0.5f);
    Step(15);
    EXPECT_TRUE(animator.IsInTransition());
    // The state being left stays the current one until the fade is over; the one fading in is
    // reported as next.
    EXPECT_TRUE(animator.CurrentStateInfo().IsName("Zero"));
    EXPECT_TRUE(animator.NextStateInfo().IsName("Ten"));
    EXPECT_NEAR(ArmX(), 5, 0.01f);
    Step(15);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_FALSE(animator.NextStateInfo().IsValid());
    EXPECT_FLOAT_EQ(ArmX(), 10);

    // A normalised duration is a share of the state being left: half of 1 s here.
    animator.CrossFade("Twenty", 0.5f);
    Step(15);
    // Half way from 10 to 20.
    EXPECT_NEAR(ArmX(), 15, 0.01f);
    EXPECT_NEAR(animator.TransitionProgress(), 0.5f, 0.01f);

    // Interrupted half way: the pose of the moment fades out, and nothing jumps.
    animator.CrossFadeInFixedTime("Zero", 1);
    Step();
    // The mixed pose at 15 is what fades out. After one frame of a 1 s fade, 1/60 of the way to 0
    // is done, which gives 14.75; starting from either state's own pose would give about 10 or 20.
    EXPECT_NEAR(ArmX(), 15 * (1 - 1 / 60.0f), 0.05f);
    Run(1);
    EXPECT_TRUE(animator.CurrentStateInfo().IsName("Zero"));
    EXPECT_FLOAT_EQ(ArmX(), 0);

    // A request waits for the next step; an update of 0 s applies it at once.
    animator.Play("Ten");
    EXPECT_TRUE(animator.CurrentStateInfo().IsName("Zero"));
    animator.Update(0);
    EXPECT_TRUE(animator.CurrentStateInfo().IsName("Ten"));
    EXPECT_FLOAT_EQ(ArmX(), 10);
}

TEST_F(AnimatorTest, ReportsWhatPlays) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddInt("RunValue").AddFloat("Speed", 1);
    AnimatorLayer& layer = controller->BaseLayer();
    // The blend's entries are out of order on purpose of the check: thresholds 2, 0, 1. RunValue
    // starts at 0, so walk plays, with its length of 2 s and the arm at 0.
    layer.AddState("Run").Tag("Move").SpeedParameter("Speed").Blend(
        "RunValue", {{Still("gun", 20, 4), 2}, {Still("walk", 0, 2), 0}, {Still("run", 10, 1), 1}});
    layer.AddState("Fall", MakeClip("fall", 2, false, 0, 4));

    Animator& animator = Spawn(controller);
    Step();
    AnimatorStateInfo info = animator.CurrentStateInfo();
    EXPECT_TRUE(info.IsName("Run"));
    EXPECT_TRUE(info.IsTag("Move"));
    // A tag can be asked for by its text or by its hash, with the same answer.
    EXPECT_TRUE(info.IsTag(AnimatorHash("Move")));
    EXPECT_FALSE(info.IsName("Fall"));
    EXPECT_FLOAT_EQ(info.length, 2);
    EXPECT_FLOAT_EQ(ArmX(), 0);

    // Run styles: each value picks its clip; between values the clips blend.
    animator.SetInt("RunValue", 2);
    Step();
    EXPECT_FLOAT_EQ(ArmX(), 20);
    EXPECT_FLOAT_EQ(animator.CurrentStateInfo().length, 4);
    animator.SetInt("RunValue", 1);
    Step();
    EXPECT_FLOAT_EQ(ArmX(), 10);

    // Speed parameter and animator speed both scale time.
    animator.SetFloat("Speed", 0.5f);
    animator.SetSpeed(2);
    // Only the difference is compared, since the state has been playing through the checks above.
    const float before = animator.CurrentStateInfo().normalizedTime;
    Run(0.5);
    // The factors multiply: 0.5 from the parameter times 2 from the animator is 1, so half a
    // second covers half of the 1 s run clip. The reported speed is that product.
    EXPECT_NEAR(animator.CurrentStateInfo().normalizedTime - before, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(animator.CurrentStateInfo().speed, 1);

    // A held state rests on its last pose while its normalised time goes on.
    animator.SetSpeed(1);
    // Starts half way through the 2 s clip, with the arm at 2. The clip moves 2 units a second, so
    // one frame adds 2/60, written as 4/120 below.
    animator.Play("Fall", 0, 0.5f);
    Step();
    EXPECT_NEAR(ArmX(), 2 + 4 / 120.0f, 1e-3f);
    Run(3);
    info = animator.CurrentStateInfo();
    // About 4 s into a 2 s clip the normalised time is near 2, while the arm stays at the last
    // key, 4.
    EXPECT_GT(info.normalizedTime, 1.5f);
    EXPECT_FALSE(info.loops);
    EXPECT_FLOAT_EQ(ArmX(), 4);
}

// Three blends are nested: Pace picks between two clips to the right, Side places that blend
// beside left and ahead, and Style mixes the result with crawl. Position and length must both
// follow the combined weights.
TEST_F(AnimatorTest, ABlendOfBlendsWeighsEachClipByTheShareOfEveryBlendAboveIt) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddFloat("Style").AddFloat("Side").AddFloat("Pace");
    const auto fast = std::make_shared<AnimatorBlend>(
        AnimatorBlend{"Pace", {{Still("right fast", 30, 3), 1}, {Still("right", 10, 1), 0}}});
    // Thresholds are again given out of order, and a blend stands where a clip would.
    const auto sideways = std::make_shared<AnimatorBlend>(AnimatorBlend{
        "Side", {{.threshold = 1, .blend = fast}, {Still("left", -10, 2), -1}, {Still("ahead", 0, 1), 0}}});
    controller->BaseLayer().AddState("Run").Blend("Style",
                                                  {{Still("crawl", 100, 1), 1}, {.threshold = 0, .blend = sideways}});
    struct Case {
        // The three parameter values, followed by the arm position and state length they must
        // give.
        float style, side, pace;
        float x, length;
    };
    // For style 0.25, side 0.5, pace 1: pace gives x 30 and 3 s; side mixes that evenly with ahead
    // into 15 and 2 s; style takes 0.75 of that and 0.25 of crawl, so 11.25 + 25 = 36.25 and 1.5 +
    // 0.25 = 1.75 s. Side -3 lies outside the thresholds and counts as -1.
    const Case cases[] = {
        {0, 0, 0, 0, 1},           {1, 0, 0, 100, 1},   {0, -0.5f, 0, -5, 1.5f},
        {0, -3, 1, -10, 2},        {0, 1, 0, 10, 1},    {0, 1, 0.5f, 20, 2},
        {0, 0.5f, 0.5f, 10, 1.5f}, {0.5f, 1, 1, 65, 2}, {0.25f, 0.5f, 1, 36.25f, 1.75f},
    };
    Animator& animator = Spawn(controller);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " side " << c.side << " pace " << c.pace);
        animator.SetFloat("Style", c.style);
        animator.SetFloat("Side", c.side);
        animator.SetFloat("Pace", c.pace);
        Step();
        EXPECT_NEAR(ArmX(), c.x, 1e-4f);
        EXPECT_NEAR(animator.CurrentStateInfo().length, c.length, 1e-5f);
    }
    // Every clip of the blends is bound, once.
    EXPECT_EQ(controller->Clips().size(), 5u);
}

TEST_F(AnimatorTest, LaysLaterLayersOverTheirMaskedBonesByWeight) {
    auto controller = std::make_shared<AnimatorController>();
    auto both = std::make_shared<AnimationClip>();
    both->tracks = {{.bone = "Arm", .positions = {{0, Vec3(10, 0, 0)}}},
                    {.bone = "Leg", .positions = {{0, Vec3(10, 0, 0)}}}};
    // Also moves the leg, although the layer that plays it is masked to the arm: the mask, not the
    // clip, must keep the leg out.
    auto raised = std::make_shared<AnimationClip>();
    raised->tracks = {{.bone = "Arm", .positions = {{0, Vec3(20, 0, 0)}}},
                      {.bone = "Leg", .positions = {{0, Vec3(20, 0, 0)}}}};
    controller->BaseLayer().AddState("Walk", both);
    controller->AddLayer("Arms", 0.5f, {"Arm"}).AddState("Shoot", raised);

    Animator& animator = Spawn(controller);
    SceneObject& leg = animator.Object().AddChild("Leg");
    // The leg was added after the animator was spawned, so the bones have to be looked up again
    // before a clip can move it.
    animator.Rebind();
    Step();
    // The arm is half way from 10 to 20 at weight 0.5, while the leg keeps the base layer's 10.
    EXPECT_FLOAT_EQ(ArmX(), 15);
    EXPECT_FLOAT_EQ(leg.LocalPosition().x, 10);
    EXPECT_EQ(animator.LayerIndex("Arms"), 1);
    animator.SetLayerWeight(1, 1);
    Step();
    EXPECT_FLOAT_EQ(ArmX(), 20);
    // What no clip keys is left alone.
    EXPECT_FLOAT_EQ(arm->LocalPosition().y, 0);
    // Positions are keyed as a whole, so the clips' y of 0 replaced the 5 the arm was spawned
    // with. Rotation has no keys and stays as it was.
    EXPECT_EQ(arm->LocalRotation(), Quat());
}

/// A layer fading from a clip to a state with none hands its bones back to the layers beneath as it goes: the arm
/// goes from the shot to the walk, never by way of its rest.
TEST_F(AnimatorTest, ALayerFadingToNothingHandsItsBonesToTheLayersBeneath) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddBool("Shoot");
    controller->BaseLayer().AddState("Walk", Still("walk", 10));
    AnimatorLayer& arms = controller->AddLayer("Arms", 1, {"Arm"});
    // A state with no clip, so while it plays the layer has no pose of its own to lay over the
    // walk.
    AnimatorState& lowered = arms.AddState("Lowered");
    AnimatorState& shoot = arms.AddState("Shoot", Still("shoot", 20));
    lowered.AddTransition(shoot).When("Shoot", true).FadeSeconds(1);
    shoot.AddTransition(lowered).When("Shoot", false).FadeSeconds(1);

    Animator& animator = Spawn(controller);
    Step();
    EXPECT_FLOAT_EQ(ArmX(), 10);
    animator.SetBool("Shoot", true);
    Run(0.5);
    // The tolerance leaves room for the frame in which the fade starts: one frame of this 1 s fade
    // moves the arm about 0.17.
    EXPECT_NEAR(ArmX(), 15, 0.5f) << "half way from the walk to the shot";
    Run(1);
    EXPECT_FLOAT_EQ(ArmX(), 20);
    animator.SetBool("Shoot", false);
    Run(0.5);
    EXPECT_NEAR(ArmX(), 15, 0.5f) << "half way back to the walk, not to the rest at 0";
    // Turned back half way: the fade starts from what showed, and still ends on the walk.
    animator.SetBool("Shoot", true);
    Run(0.3);
    animator.SetBool("Shoot", false);
    Run(0.1);
    // Only bounds are checked in the middle of the reversal: the arm must stay between the walk at
    // 10 and the shot at 20. The exact value is checked once everything has settled.
    EXPECT_GT(ArmX(), 10);
    EXPECT_LT(ArmX(), 20);
    Run(1.5);
    EXPECT_FLOAT_EQ(ArmX(), 10);
}

/// A layer that jumps between a clip and a state with none lays the clip over the bones only while it plays it.
TEST_F(AnimatorTest, ALayerJumpingToAStateWithNoClipHandsItsBonesBackAtOnce) {
    auto controller = std::make_shared<AnimatorController>();
    controller->BaseLayer().AddState("Walk", Still("walk", 10));
    AnimatorLayer& arms = controller->AddLayer("Arms", 1, {"Arm"});
    arms.AddState("Lowered");
    arms.AddState("Shoot", Still("shoot", 20));

    Animator& animator = Spawn(controller);
    Step();
    EXPECT_FLOAT_EQ(ArmX(), 10);
    // The second round would show anything the first left behind in the layer.
    for (int round = 0; round < 2; ++round) {
        // The second argument is the layer: 0 is the base layer and 1 is Arms.
        animator.Play("Shoot", 1);
        Step(2);
        EXPECT_FLOAT_EQ(ArmX(), 20) << "round " << round;
        animator.Play("Lowered", 1);
        Step();
        EXPECT_FLOAT_EQ(ArmX(), 10) << "round " << round;
        // Looks again two frames later, so that a pose coming back late would be seen too.
        Step(2);
        EXPECT_FLOAT_EQ(ArmX(), 10) << "round " << round;
    }
    animator.SetLayerWeight(1, 0);
    animator.Play("Shoot", 1);
    Step();
    EXPECT_FLOAT_EQ(ArmX(), 10) << "a layer weighing nothing lays nothing";
}

TEST_F(AnimatorTest, StartsAfreshWhenActivatedAgainUnlessToldToKeepItsState) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddBool("Run");
    AnimatorLayer& layer = controller->BaseLayer();
    AnimatorState& idle = layer.AddState("Idle", Still("idle", 0));
    idle.AddTransition(layer.AddState("Run", Still("run", 10))).When("Run", true).FadeSeconds(0);

    // The same steps run with both settings. Without keeping, the parameter and the state are back
    // at their defaults; with keeping, both survive.
    for (const bool keep : {false, true}) {
        Animator& animator = Spawn(controller);
        animator.keepStateOnDisable = keep;
        animator.SetBool("Run", true);
        Step();
        animator.Object().SetActive(false);
        Step();
        animator.Object().SetActive(true);
        // Checked with no step after activation, since a step would let a kept parameter lead back
        // to Run and hide a state that had been lost.
        EXPECT_EQ(animator.GetBool("Run"), keep);
        EXPECT_EQ(animator.CurrentStateInfo().IsName("Run"), keep);
        animator.Object().DestroyNow();
    }

    // Rebinding puts the bones back as they were found and starts over.
    Animator& animator = Spawn(controller);
    animator.SetBool("Run", true);
    Step();
    EXPECT_FLOAT_EQ(ArmX(), 10);
    animator.Rebind();
    // The height is the telling value: the clips had moved it to 0, and Idle also holds x at 0, so
    // only y = 5 shows that the bone went back to where it was found.
    EXPECT_FLOAT_EQ(arm->LocalPosition().y, 5);
    EXPECT_FLOAT_EQ(ArmX(), 0);
    EXPECT_TRUE(animator.CurrentStateInfo().IsName("Idle"));
    EXPECT_FALSE(animator.GetBool("Run"));
}

// A new controller's states stand where the old one's did, by index: what plays is the new one's.
TEST_F(AnimatorTest, PlaysTheStatesOfTheControllerItWasLastGiven) {
    // The controllers differ only in where the arm is held. State name and index are the same, so
    // the position alone tells which one plays.
    const auto holding = [](float x) {
        auto controller = std::make_shared<AnimatorController>();
        controller->BaseLayer().AddState("Hold", Still("hold", x));
        return controller;
    };
    Animator& animator = Spawn(holding(1));
    Step();
    EXPECT_FLOAT_EQ(ArmX(), 1);
    animator.SetController(holding(2));
    Step();
    EXPECT_FLOAT_EQ(ArmX(), 2);
}

// Mistakes made while playing are logged and skipped, and mistakes made while building a
// controller throw.
TEST_F(AnimatorTest, IgnoresUnknownNamesAndWrongKindsWithOneWarningEach) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddBool("Run");
    controller->BaseLayer().AddState("Idle", Still("idle", 0));
    Animator& animator = Spawn(controller);

    animator.SetFloat("Run", 3);
    // Repeats the same mistake, which must not add a second warning.
    animator.SetFloat("Run", 3);
    animator.SetTrigger("Jump");
    animator.Play("Nowhere");
    Step();
    // The rejected float left the bool at its default.
    EXPECT_FALSE(animator.GetBool("Run"));
    EXPECT_EQ(Log::CountRecent("\"Run\" is a bool, not a float"), 1);
    EXPECT_EQ(Log::CountRecent("no trigger parameter"), 1);
    EXPECT_EQ(Log::CountRecent("no state"), 1);
    EXPECT_TRUE(animator.CurrentStateInfo().IsName("Idle"));

    // Content errors surface while the controller is built.
    EXPECT_THROW(
        AnimatorController().BaseLayer().AddState("Idle").AddTransition(AnimatorController().BaseLayer().AddState("B")),
        std::invalid_argument);
    AnimatorController broken;
    AnimatorState& a = broken.BaseLayer().AddState("A");
    // The transition may lead back to its own state; what throws is the condition on a parameter
    // that was never declared.
    EXPECT_THROW(a.AddTransition(a).When("Missing", true), std::invalid_argument);
    broken.AddFloat("Speed");
    // Equals is accepted for an int parameter earlier in these tests but refused for a float.
    EXPECT_THROW(a.AddTransition(a).When("Speed", AnimatorCompare::Equals, 1), std::invalid_argument);
    // The name already belongs to the float, and a second parameter cannot take it, even with
    // another kind.
    EXPECT_THROW(broken.AddBool("Speed"), std::invalid_argument);
}

}  // namespace
