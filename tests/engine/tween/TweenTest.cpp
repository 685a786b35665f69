/*
 * Runs single tweens on a scene object frame by frame and compares its transform, the tween's
 * state and the order of callbacks with what is expected. Traced hooks all five callbacks of a
 * tween to a shared string, so a whole life reads as "sulck". The tests go from timing, loops and
 * ending, through callbacks and setters that kill or destroy things in mid-update, to the
 * particular kinds: rotations, jumps, shakes, paths and curves. Most run slightly past a tween's
 * end, so that the final value can be compared exactly.
 */
#include "engine/math/Curve.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace {

class TweenTest : public EngineTest {
protected:
    SceneObject& box = SceneObject::Create("box");
    std::string trail;

    /// Notes each callback of the tween in `trail`: s(tart), u(pdate) once, l(oop), c(omplete), k(ill).
    Tween Traced(Tween tween) {
        return tween.OnStart([this] { trail += 's'; })
            .OnUpdate([this] {
                // Updates come once a frame, so a run of them is folded into one letter to keep
                // the trail independent of the frame count.
                if (trail.empty() || trail.back() != 'u') trail += 'u';
            })
            .OnLoop([this] { trail += 'l'; })
            .OnComplete([this] { trail += 'c'; })
            .OnKill([this] { trail += 'k'; });
    }
};

// Halfway, OutQuad has covered 1 - 0.5 * 0.5 = 0.75 of the way, so x is 7.5 where the linear y is
// 5.
TEST_F(TweenTest, EasesOutQuadUnlessToldOtherwise) {
    Tweens::MoveX(box, 10, 1);
    Tween linear = Tweens::MoveY(box, 10, 1).SetEase(Ease::Linear);
    Run(0.5);
    EXPECT_NEAR(box.Position().x, 7.5f, 0.1f);
    EXPECT_NEAR(box.Position().y, 5, 0.1f);
    Run(0.55);
    EXPECT_EQ(box.Position(), Vec3(10, 10, 0));
    EXPECT_FALSE(linear.IsActive());
}

TEST_F(TweenTest, ReadsItsStartValueWhenItStartsAfterItsDelay) {
    Tween tween = Traced(Tweens::Move(box, {10, 0, 0}, 1).SetDelay(1).SetEase(Ease::Linear));
    Run(0.5);
    // Moved during the delay, so the tween must set off from 4: half a second after its start x is
    // 4 + 6 * 0.5 = 7. A start value read at creation would give 5.
    box.SetPosition({4, 0, 0});
    Run(0.4);
    EXPECT_EQ(trail, "");
    EXPECT_EQ(box.Position().x, 4);
    Run(0.6);
    EXPECT_EQ(trail, "su");
    EXPECT_NEAR(box.Position().x, 7, 0.15f);
    Run(0.5);
    // The loop callback comes at the end of the last pass too, even for a tween that has just one.
    EXPECT_EQ(trail, "sulck");
    EXPECT_EQ(box.Position().x, 10);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, OneOfZeroLengthStillCallsBack) {
    Traced(Tweens::Scale(box, 3, 0));
    // Endless passes of no length would never use up a frame's time, so such a tween has to finish
    // after one pass instead of looping for ever.
    Traced(Tweens::Delay(&box, 0).SetLoops(-1));
    EXPECT_EQ(box.LocalScale(), Vec3(1));
    Step();
    EXPECT_EQ(trail, "sulcksulck");
    EXPECT_EQ(box.LocalScale(), Vec3(3));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, LoopsEndExactlyWhereTheyShould) {
    struct Case {
        int loops;
        LoopType type;
        float end;
    };
    // From 1 to 4 each pass covers 3. Two yoyo passes end back at 1 and three end at 4, while
    // three incremental ones add up to 1 + 3 * 3 = 10.
    for (const Case c : {Case{2, LoopType::Restart, 4}, Case{2, LoopType::Yoyo, 1}, Case{3, LoopType::Yoyo, 4},
                         Case{3, LoopType::Incremental, 10}}) {
        box.SetPosition({1, 0, 0});
        trail.clear();
        Traced(Tweens::MoveX(box, 4, 0.25f).SetLoops(c.loops, c.type).SetEase(Ease::InOutSine));
        Run(0.25 * c.loops - 0.05);
        // Just before the end the box must still be elsewhere; otherwise the exact check below
        // would prove nothing about when the tween arrived.
        EXPECT_NE(box.Position().x, c.end);
        Run(0.1);
        EXPECT_EQ(box.Position().x, c.end) << c.loops << " " << static_cast<int>(c.type);
        EXPECT_EQ(std::ranges::count(trail, 'l'), c.loops);
        EXPECT_EQ(trail.substr(trail.size() - 3), "lck");
    }
}

TEST_F(TweenTest, LoopsForEverUntilKilled) {
    Tween spin = Traced(Tweens::LocalMoveX(box, 1, 0.1f).SetLoops(-1, LoopType::Yoyo));
    Run(10);
    EXPECT_TRUE(spin.IsPlaying());
    // Ten seconds of 0.1 s passes make 100 loop calls.
    EXPECT_EQ(std::ranges::count(trail, 'l'), 100);
    spin.Kill();
    EXPECT_EQ(trail.back(), 'k');
    EXPECT_EQ(trail.find('c'), std::string::npos);
}

TEST_F(TweenTest, KillsWithOrWithoutCompleting) {
    Tween stop = Traced(Tweens::MoveX(box, 10, 1).SetEase(Ease::Linear));
    Run(0.5);
    stop.Kill();
    EXPECT_EQ(trail, "suk");
    EXPECT_NEAR(box.Position().x, 5, 0.1f);
    Run(1);
    EXPECT_NEAR(box.Position().x, 5, 0.1f);

    trail.clear();
    Tween finish = Traced(Tweens::MoveX(box, 20, 1));
    Step();
    // Kill with true first carries the tween to its end value and makes the loop and complete
    // calls. The later calls on the ended handle must change nothing.
    finish.Kill(true);
    EXPECT_EQ(box.Position().x, 20);
    EXPECT_EQ(trail, "sulck");
    finish.Kill(true);
    finish.Complete();
    EXPECT_EQ(trail, "sulck");
}

TEST_F(TweenTest, CompletingOneThatHasFinishedOrIsFinishingDoesNothing) {
    Tween kept = Traced(Tweens::MoveX(box, 10, 1).SetAutoKill(false));
    // Takes the place of the complete callback that Traced set, so the trail gains one "c" and not
    // two. Both calls inside ask for completion while it is under way, and would recurse without
    // end if they were obeyed.
    kept.OnComplete([&] {
        trail += 'c';
        kept.Complete();
        Tweens::Complete(&box);
    });
    // Completes before any step has run: the tween still starts and updates first, giving "sulc".
    // There is no "k", since without auto-kill it stays active after its end.
    kept.Complete();
    EXPECT_EQ(trail, "sulc");
    Run(0.5);
    kept.Complete();
    EXPECT_EQ(trail, "sulc");
    EXPECT_TRUE(kept.IsComplete());
    EXPECT_TRUE(kept.IsActive());
    EXPECT_FALSE(kept.IsPlaying());

    // One kept after completing can run again.
    box.SetPosition({});
    kept.Restart();
    Run(1.05);
    EXPECT_EQ(box.Position().x, 10);
    // The second run adds "ulc" without an "s": a restart does not repeat the start callback.
    EXPECT_EQ(trail, "sulculc");
}

TEST_F(TweenTest, RunsOnWhileItsTargetIsInactiveAndEndsWhenItIsDestroyed) {
    SceneObject& child = box.AddChild("child");
    Tween move = Traced(Tweens::LocalMoveX(child, 10, 1));
    Tweens::Delay(&child, 0.5f).OnComplete([&] { trail += "!"; });
    // Deactivating the parent leaves the child's tweens running, whereas destroying the parent
    // takes the child and both its tweens with it, with no complete or kill call.
    box.SetActive(false);
    Run(0.25);
    EXPECT_GT(child.LocalPosition().x, 0);
    box.DestroyNow();
    Run(1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(trail, "su");
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// Tries each action from each of the five callbacks, 40 pairs in all, because a callback runs
// while the tweens are being updated. Whatever it kills, restarts, destroys or adds, the update
// must carry on, and both tweens must be over by the end of the round.
TEST_F(TweenTest, ACallbackMayEndAnythingItLikes) {
    using Action = std::function<void(SceneObject&, Tween&, Tween&)>;
    const Action actions[] = {
        [](SceneObject&, Tween& self, Tween&) { self.Kill(); },
        [](SceneObject&, Tween& self, Tween&) { self.Kill(true); },
        [](SceneObject&, Tween& self, Tween&) { self.Complete(); },
        [](SceneObject&, Tween& self, Tween&) { self.Restart(); },
        [](SceneObject&, Tween&, Tween& other) { other.Kill(true); },
        [](SceneObject& target, Tween&, Tween&) { Tweens::Kill(&target, true); },
        [](SceneObject& target, Tween&, Tween&) { target.DestroyNow(); },
        [](SceneObject& target, Tween& self, Tween&) {
            self.Kill();
            Tweens::MoveY(target, 1, 0.1f);
        },
    };
    using Hook = Tween& (Tween::*)(std::function<void()>);
    const Hook hooks[] = {&Tween::OnStart, &Tween::OnUpdate, &Tween::OnLoop, &Tween::OnComplete, &Tween::OnKill};
    for (const Action& action : actions) {
        for (const Hook hook : hooks) {
            SceneObject& target = SceneObject::Create("target");
            // Becomes empty when the target is destroyed, so the clean-up below touches it only if
            // the action left it standing.
            const Ref<SceneObject> alive = target;
            Tween other = Tweens::MoveZ(target, 5, 1);
            // Two passes of half a second, so that the loop callback also comes in mid-life, with
            // a whole pass still to go.
            Tween self = Tweens::MoveX(target, 5, 0.5f).SetLoops(2);
            bool acted = false;
            (self.*hook)([&] {
                // Acts once only: restarting from the complete callback each time would go on for
                // ever, and completing or killing may call the same hook again from within.
                if (acted) return;
                acted = true;
                action(target, self, other);
            });
            Run(1.1);
            EXPECT_TRUE(acted);
            // A restarted tween has one more go.
            Run(1.1);
            EXPECT_FALSE(self.IsActive());
            EXPECT_FALSE(other.IsActive());
            if (alive) alive->DestroyNow();
        }
    }
}

// A setter that destroys what the tween moves ends the tween in that very step, whether or not it calls back on
// each update.
TEST_F(TweenTest, ASetterThatDestroysItsTargetEndsItsTweenInThatStep) {
    // The second round adds an update callback, which would come right after the setter has
    // destroyed the target.
    for (const bool updates : {false, true}) {
        SceneObject& target = SceneObject::Create("target");
        Tween tween = Tweens::To(
            &target, [] { return 0.0f; }, [&target](float) { target.DestroyNow(); }, 1.0f, 1);
        if (updates) tween.OnUpdate([] {});
        Step(1);
        EXPECT_FALSE(tween.IsActive()) << (updates ? "with" : "without") << " an update callback";
    }
}

TEST_F(TweenTest, ASetterThatThrowsIsAFaultAndEndsItsTween) {
    // An empty reference, so the setter fails on its first call. One fault in over half a second
    // of frames shows that the tween ended there and was not tried again, while the move beside it
    // still arrives.
    const Ref<SceneObject> gone;
    const Tween tween = Tweens::To(
        &box, [] { return 0.0f; }, [gone](float) { gone->SetActive(false); }, 1.0f, 1);
    Tweens::MoveX(box, 1, 0.5f);
    Run(0.55);
    EXPECT_EQ(Faults::Count(), 1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(box.Position().x, 1);
    // The fault was provoked on purpose, so it is cleared once it has been counted.
    Faults::Clear();
}

TEST_F(TweenTest, UnscaledOnesRunOnAtTimeScaleZero) {
    Time::SetScale(0);
    Tweens::MoveX(box, 1, 0.5f);
    Tweens::MoveY(box, 1, 0.5f).SetUnscaled();
    Run(1);
    EXPECT_EQ(box.Position(), Vec3(0, 1, 0));
    // At double speed the half second of game time passes in 0.25 s, within the 0.3 s run.
    Time::SetScale(2);
    Run(0.3);
    EXPECT_EQ(box.Position().x, 1);
}

TEST_F(TweenTest, AreFoundAndKilledByTheirTarget) {
    SceneObject& other = SceneObject::Create("other");
    Tweens::MoveX(box, 1, 1);
    Tweens::Scale(box, 2, 1);
    Tweens::Scale(other, 2, 1);
    // Target and owner are different things here: the delay still counts as a tween of `other`, so
    // killing by the target `box` finds two tweens and leaves this one, which ends only when its
    // owner is destroyed.
    const Tween owned = Tweens::Delay(&other, 1).SetOwner(&box);
    EXPECT_TRUE(Tweens::IsTweening(&box));
    EXPECT_EQ(Tweens::Kill(&box, true), 2);
    EXPECT_FALSE(Tweens::IsTweening(&box));
    EXPECT_EQ(box.LocalScale(), Vec3(2));
    EXPECT_TRUE(Tweens::IsTweening(&other));
    // One owned by another ends with that owner.
    box.DestroyNow();
    Step();
    EXPECT_FALSE(owned.IsActive());
    // Just the scale of `other` is left.
    EXPECT_EQ(Tweens::ActiveCount(), 1);
}

TEST_F(TweenTest, RelativeAndFromTweens) {
    box.SetPosition({2, 0, 0});
    Tweens::MoveX(box, 3, 0.4f).SetRelative();
    // From without a value swaps the ends: the scale jumps to 0 at once and runs back to the 1 it
    // had.
    Tweens::Scale(box, 0, 0.4f).From();
    EXPECT_EQ(box.LocalScale(), Vec3(0));
    // From with a value sets the start and keeps 1 as the end. The start is applied immediately,
    // even though the tween waits half a second before moving.
    Tweens::LocalMoveY(box, 1, 0.5f).From(-4).SetDelay(0.5f);
    EXPECT_EQ(box.Position(), Vec3(2, -4, 0));
    Run(0.45);
    EXPECT_EQ(box.Position(), Vec3(5, -4, 0));
    EXPECT_EQ(box.LocalScale(), Vec3(1));
    Run(0.6);
    EXPECT_EQ(box.Position(), Vec3(5, 1, 0));
}

TEST_F(TweenTest, SpeedBasedOnesTakeTheirTimeFromTheDistance) {
    box.SetPosition({0, 0, 2});
    // With SetSpeedBased the last number is units per second: 10 units at 5 take 2 s, and 90
    // degrees at 45 take 2 s too. The distance is unknown until the start value has been read, so
    // the duration stays 0 up to the first step.
    Tween move = Tweens::MoveZ(box, 12, 5).SetSpeedBased().SetEase(Ease::Linear);
    Tween turn = Tweens::Rotate(box, {0, 90, 0}, 45).SetSpeedBased();
    EXPECT_EQ(move.Duration(), 0);
    Step();
    EXPECT_FLOAT_EQ(move.Duration(), 2);
    EXPECT_NEAR(turn.Duration(), 2, 1e-3f);
    Run(1);
    EXPECT_NEAR(box.Position().z, 7, 0.1f);
    Run(1.05);
    EXPECT_EQ(box.Position().z, 12);
}

TEST_F(TweenTest, RunsValuesThroughAGetterAndASetter) {
    // Derives from Tracked so that something other than a scene object can stand as the target of
    // a tween.
    struct Widget : Tracked {
        int count = 0;
        Color color = kWhite;
        Vec2 anchor;
    } widget;
    std::set<int> shown;
    Tweens::To(
        widget, [&] { return widget.count; },
        [&](int count) {
            widget.count = count;
            shown.insert(count);
        },
        30, 1)
        .SetEase(Ease::Linear);
    Tweens::To(
        widget, [&] { return widget.color; }, [&](Color c) { widget.color = c; }, kClear, 1);
    Tweens::To(
        widget, [&] { return widget.anchor; }, [&](Vec2 a) { widget.anchor = a; }, Vec2(10, 20), 1);
    Run(0.5);
    EXPECT_GT(widget.color.a, 0);
    EXPECT_LT(widget.color.a, 1);
    Run(0.55);
    // Every number on the way is shown; the first frame is already past 0.
    EXPECT_EQ(shown.size(), 30u);
    EXPECT_EQ(*shown.begin(), 1);
    EXPECT_EQ(widget.count, 30);
    EXPECT_EQ(widget.color, kClear);
    EXPECT_EQ(widget.anchor, Vec2(10, 20));
}

TEST_F(TweenTest, PausesPlaysAndRestartsWithItsDelay) {
    // Kept alive after its end, as the restarts below need a tween that is still active.
    Tween tween = Tweens::MoveX(box, 10, 1).SetDelay(0.5f).SetEase(Ease::Linear).SetAutoKill(false).Pause();
    Run(1);
    EXPECT_EQ(box.Position().x, 0);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    // Half of this second goes to the delay, which did not run down while the tween was paused,
    // and the other half takes x to 5.
    Run(1);
    EXPECT_NEAR(box.Position().x, 5, 0.2f);
    tween.Restart();
    // Still within the repeated delay, and already back at the start value.
    Run(0.4);
    EXPECT_EQ(box.Position().x, 0);
    Run(1.15);
    EXPECT_EQ(box.Position().x, 10);
    // Passing false skips the delay. With it, the move would be only about halfway to 30 after
    // 1.05 s.
    tween.ChangeValues(20.0f, 30.0f).Restart(false);
    Run(1.05);
    EXPECT_EQ(box.Position().x, 30);
}

TEST_F(TweenTest, TurnsTheWayItIsTold) {
    box.SetEuler({0, 350, 0});
    Tweens::Rotate(box, {0, 10, 0}, 1).SetEase(Ease::Linear);
    Run(0.5);
    // The short way from 350 to 10 leads through 0. The angle may read as just under 360 there, so
    // the difference is compared rather than the number.
    EXPECT_NEAR(AngleDifference(box.Euler().y, 0), 0, 0.5f);
    Run(0.55);
    EXPECT_NEAR(box.Euler().y, 10, 1e-3f);

    // Every degree of two whole turns back, and on to 90 more.
    std::vector<float> seen;
    Tweens::LocalRotate(box, {0, -720 - 90, 0}, 1, RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(Ease::Linear)
        .OnUpdate([&] { seen.push_back(box.LocalEuler().y); });
    Run(1.05);
    EXPECT_NEAR(box.Euler().y, 280, 1e-2f);
    // Going from 10 down to -800, which is 280, the turn passes 180 twice. The short way to the
    // same end, from 10 to -80, would not come near it.
    EXPECT_GT(std::ranges::count_if(seen, [](float y) { return y > 170 && y < 190; }), 1);

    Tweens::LookAt(box, {5, 0, 0}, 0.5f);
    Run(0.55);
    EXPECT_TRUE(IsNear(box.Forward(), kRight));
    // A relative turn about its own forward axis keeps it facing the same way.
    Tweens::RotateQuaternion(box, AroundAxis(90, kForward), 0.3f).SetRelative();
    Run(0.35);
    EXPECT_TRUE(IsNear(box.Forward(), kRight));
    EXPECT_NEAR(box.Up().y, 0, 1e-3f);
}

TEST_F(TweenTest, JumpsLandOnTheirTarget) {
    float highest = 0;
    // Two jumps of height 2 ride on a straight climb from 0 to 1. The first peak is at a quarter
    // of the time, 0.25 + 2, the landing between them at 0.5, and the second peak at about 0.75 +
    // 2.
    Tweens::Jump(box, {4, 1, 0}, 2, 2, 1).SetEase(Ease::Linear).OnUpdate([&] {
        highest = std::max(highest, box.Position().y);
    });
    Run(0.25);
    EXPECT_NEAR(box.Position().y, 0.25f + 2, 0.1f);
    Run(0.25);
    EXPECT_NEAR(box.Position().y, 0.5f, 0.1f);
    Run(0.55);
    EXPECT_EQ(box.Position(), Vec3(4, 1, 0));
    EXPECT_NEAR(highest, 2.75f, 0.1f);
}

TEST_F(TweenTest, PunchesAndShakesComeBackToWhereTheyBegan) {
    box.SetLocalPosition({1, 2, 3});
    box.SetLocalScale(2);
    box.SetLocalEuler({0, 30, 0});
    const Quat turn = box.LocalRotation();
    float furthest = 0;
    float largest = 0;
    // The punch and the shakes swing around the values the box had at the start, so all three can
    // run together on its scale, position and rotation and must each give back what they found.
    Tweens::PunchScale(box, Vec3(0.5f), 0.5f, 5, 1).OnUpdate([&] { largest = std::max(largest, box.LocalScale().x); });
    Tweens::ShakePosition(box, 0.5f, Vec3(1), 30).OnUpdate([&] {
        furthest = std::max(furthest, glm::distance(box.LocalPosition(), Vec3(1, 2, 3)));
    });
    Tweens::ShakeRotation(box, 0.5f, Vec3(90), 30, 90).SetEase(Ease::InOutQuad);
    Run(0.55);
    EXPECT_GT(largest, 2.3f);
    EXPECT_EQ(box.LocalScale(), Vec3(2));
    EXPECT_EQ(box.LocalPosition(), Vec3(1, 2, 3));
    EXPECT_LT(AngleBetween(box.LocalRotation(), turn), 1e-3f);
    EXPECT_GT(furthest, 0.4f);
    // A strength of 1 on each axis allows at most the diagonal of a unit cube.
    EXPECT_LE(furthest, std::sqrt(3.0f));
}

TEST_F(TweenTest, FollowsAPathThroughItsPointsFacingAhead) {
    const Vec3 points[] = {{5, 0, 0}, {5, 0, 5}, {0, 0, 5}};
    std::vector<float> nearest(std::size(points), kInfinity);
    bool facedAlong = true;
    Vec3 last = box.Position();
    // The path sets off from where the box stands, so the three points are all still ahead of it.
    Tweens::Path(box, points, 2).SetEase(Ease::Linear).SetLookAhead(0.01f).OnUpdate([&] {
        for (size_t i = 0; i < std::size(points); ++i) {
            nearest[i] = std::min(nearest[i], glm::distance(box.Position(), points[i]));
        }
        const Vec3 moved = box.Position() - last;
        // Compares the facing with the way just travelled; 0.9 allows about 26 degrees between
        // them in bends. Tiny moves are left out, as they have no reliable direction.
        if (glm::length(moved) > 1e-3f) facedAlong &= glm::dot(Normalized(moved), box.Forward()) > 0.9f;
        last = box.Position();
    });
    Run(2.05);
    EXPECT_EQ(box.Position(), points[2]);
    for (const float distance : nearest) EXPECT_LT(distance, 0.15f);
    EXPECT_TRUE(facedAlong);
    // The last stretch leads from x = 5 to x = 0, so the box must still face that way at the end,
    // where no path is left to look ahead to.
    EXPECT_TRUE(IsNear(box.Forward(), -kRight, 0.05f));
}

TEST_F(TweenTest, EasesByACurve) {
    // Flat up to 0.8 and then rising, so at 0.7 the box must not have moved; a curve that swung
    // around its keys would show here.
    const Curve late{{0, 0}, {0.8f, 0}, {1, 1}};
    Tweens::MoveX(box, 10, 1).SetEase(late);
    Run(0.7);
    EXPECT_NEAR(box.Position().x, 0, 1e-3f);
    Run(0.35);
    EXPECT_EQ(box.Position().x, 10);
}

}  // namespace
